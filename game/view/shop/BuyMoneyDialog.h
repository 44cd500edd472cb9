// The premium-currency store: a tab of gem packs with the VIP bar and privileges, and a tab of the monthly card. Its
// openers choose the tab in `msCurTab` and open it by name with no parameter; a confirmed purchase closes it.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

enum class BuyMoneyTab { Packs = 0, Welfare = 1 };

class BuyMoneyDialog : public Dialog {
public:
    // Back to the packs whenever a store closes.
    static inline BuyMoneyTab msCurTab = BuyMoneyTab::Packs;

    static constexpr float kPacksY = -20, kWelfareY = -22;

    void bind(layout::Binder& b);
    void onLoaded();
    void onCleanup() override;
    void refresh() override;

    void onTab(Button& tab);

    // The tab's content: `BuyMoneyContent` or `WelfareContent`.
    Node* content() const { return mContent; }

    Button *mBtnClose = nullptr, *mTab1 = nullptr, *mTab2 = nullptr;

private:
    Node* mContent = nullptr;
};

} // namespace velmora
