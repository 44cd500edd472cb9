#include "game/view/shop/BuyMoneyDialog.h"

#include "engine/layout/Layout.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/view/shop/BuyMoneyContent.h"
#include "game/view/shop/WelfareContent.h"

namespace velmora {

LAYOUT_CLASS(BuyMoneyDialog);

void BuyMoneyDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mTab1", mTab1).text("150");
    b.member("mTab2", mTab2).text("Welfare");
    b.action("onCloseBtnClick", &BuyMoneyDialog::onBtnClose);
    b.action("onTab1", &BuyMoneyDialog::onTab);
    b.action("onTab2", &BuyMoneyDialog::onTab);
}

void BuyMoneyDialog::onLoaded() {
    // A confirmed purchase ends the visit; the card's activate button leads to the packs.
    observe(this, {"BuyMoney"}, [this] { close(); });
    observe(this, {"VActiveWelfare"}, [this] {
        msCurTab = BuyMoneyTab::Packs;
        refresh();
    });
}

void BuyMoneyDialog::onCleanup() {
    msCurTab = BuyMoneyTab::Packs;
    Dialog::onCleanup();
}

void BuyMoneyDialog::refresh() {
    if (mContent) mContent->removeFromParent();
    const bool packs = msCurTab == BuyMoneyTab::Packs;
    Ref<Node> content = packs ? Ref<Node>(BuyMoneyContent::create()) : Ref<Node>(WelfareContent::create());
    mContent = content ? addChild(content) : nullptr;
    if (mContent) mContent->setPositionY(packs ? kPacksY : kWelfareY);
    // The chosen tab's button is disabled, which is how a tab shows that it is selected.
    mTab1->setEnabled(!packs);
    mTab2->setEnabled(packs);
}

void BuyMoneyDialog::onTab(Button& tab) {
    playClick();
    msCurTab = &tab == mTab2 ? BuyMoneyTab::Welfare : BuyMoneyTab::Packs;
    refresh();
}

} // namespace velmora
