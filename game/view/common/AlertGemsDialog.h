// A dialog with one or two priced choices, in coins or gems. It checks nothing against the player's purse: the
// callbacks do. It is opened with its `Content` as its parameter, so that each open one keeps its own; the older
// form stores the content with `initContent` and opens it with none.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/widgets/Badges.h"

namespace velmora {

class AlertGemsDialog : public Dialog {
public:
    // An empty second caption leaves one centred choice.
    struct Content {
        std::string title, text;
        MoneyType moneyType = MoneyType::Gem;
        Callback<> onBtn1;
        std::string label1;
        int cost1 = 0;
        Callback<> onBtn2;
        std::string label2;
        int cost2 = 0;
    };

    // An empty second caption leaves one centred choice.
    static void initContent(std::string title, std::string content, MoneyType moneyType, Callback<> onBtn1,
                            std::string label1, int cost1, Callback<> onBtn2 = {}, std::string label2 = {},
                            int cost2 = 0);

    void bind(layout::Binder& b);
    void refresh() override;

    void onBtn1();
    void onBtn2();

private:
    void _choose(const Callback<>& callback);

    static Content msContent;

    Content mContent;
    Label *mTitle = nullptr, *mDesc = nullptr;
    Button *mBtn1 = nullptr, *mBtn2 = nullptr, *mBtnClose = nullptr;
    MoneyIcon *mMoney1 = nullptr, *mMoney2 = nullptr;
};

} // namespace velmora
