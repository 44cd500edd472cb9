// The offer of a recipe's missing materials at one price: the items with the counts still missing, and a buy button
// that checks the price and leaves the purchase to the opener. `initContent` configures the next one.
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/tables/records/ObjectCount.h"
#include "game/widgets/Badges.h"

namespace velmora {

class GemBuyPropDialog : public Dialog {
public:
    // The handler is the opener's own buy action, which sends its command; it ends with the opener.
    static void initContent(std::string title, MoneyType moneyType, int cost, std::vector<ObjectCount> items,
                            Callback<> selector) {
        msTitle = std::move(title);
        msMoneyType = moneyType;
        msCost = cost;
        msItems = std::move(items);
        msSelector = std::move(selector);
    }

    static inline std::string msTitle;
    static inline MoneyType msMoneyType = MoneyType::Gem;
    static inline int msCost = 0;
    static inline std::vector<ObjectCount> msItems;
    static inline Callback<> msSelector;

    static constexpr float kItemStep = 130, kItemY = -56, kItemScale = 0.8f;

    void bind(layout::Binder& b);
    void onLoaded();
    void onBtn();

    Label* mTitle = nullptr;
    Button *mBtn = nullptr, *mBtnClose = nullptr;
    MoneyIcon* mMoney = nullptr;
    Node* mItemNode = nullptr;
};

// What the bag still lacks of a material: never below 0, however many it holds.
int missingCount(int needed, int held);

} // namespace velmora
