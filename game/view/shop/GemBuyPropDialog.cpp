/*
 * Shows the items a player is short of with one price for them all, and lets an action go ahead
 * once that price can be met. Title, currency, cost, items and the follow-up are static and must
 * be set before the dialog loads. It sends no purchase itself: `onBtn` checks the balance, closes
 * and leaves the rest to `msSelector`.
 */
#include "game/view/shop/GemBuyPropDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/net/Checks.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/shop/StoreRules.h"

namespace velmora {

LAYOUT_CLASS(GemBuyPropDialog);

// Needing 5 and holding 2 gives 3; holding 8 gives 0, not -3.
int missingCount(int needed, int held) {
    return std::max(needed - held, 0);
}

void GemBuyPropDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mBtn", mBtn).text("Purchase");
    b.member("mBtnClose", mBtnClose);
    b.member("mMoney", mMoney);
    b.member("mItemNode", mItemNode);
    b.action("onBtn", &GemBuyPropDialog::onBtn);
    b.action("onBtnClose", &GemBuyPropDialog::onBtnClose);
}

void GemBuyPropDialog::onLoaded() {
    mTitle->setString(msTitle);
    mMoney->setType(msMoneyType);
    mMoney->setCount(msCost);
    mMoney->setMoneyPosX(mBtn->getPosition().x);

    const int n = static_cast<int>(msItems.size());
    // The starting position depends on the number of items, and each icon then moves it on by one
    // step.
    float x = static_cast<float>(firstItemX(n));
    for (const ObjectCount& item : msItems) {
        const int held = PropProxy::shared().getItemCountById(item.id);
        Ref<ItemCount> icon = ItemCount::create(item.id, missingCount(item.count, held), held < item.count);
        // An icon that could not be created takes no step, so the next one moves into its place.
        if (!icon) continue;
        icon->setPosition({x, kItemY});
        icon->setScale(kItemScale);
        mItemNode->addChild(icon);
        x += kItemStep;
    }
}

void GemBuyPropDialog::onBtn() {
    playClick();
    // True means only that the balance suffices; nothing is deducted here. A currency other than
    // gems or coins leaves the dialog open and does nothing.
    bool paid = false;
    if (msMoneyType == MoneyType::Gem)
        paid = gCheckMoney(msCost);
    else if (msMoneyType == MoneyType::Coin)
        paid = gCheckCoin(msCost);
    else
        return;
    // A shortage leaves the offer open; its own offer follows.
    if (!paid) return;
    close();
    // Runs after closing, so whatever it opens follows this dialog. Without a follow-up the dialog
    // just closes.
    if (msSelector) msSelector();
}

} // namespace velmora
