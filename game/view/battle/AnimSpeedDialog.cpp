/*
 * Sells quicker battle animations, either as a number of uses or for good. `refresh` shows the
 * free uses left or the price, taken from `DungeonsProxy` and `StaticDungeon`. The buttons check
 * the player's means and send the purchase; the dialog then waits for notifications, one of which
 * closes it while the other redraws it. A player without a VIP level is led from the permanent
 * offer to the shop instead.
 */
#include "game/view/battle/AnimSpeedDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/Checks.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/shop/BuyMoneyDialog.h"

namespace velmora {

LAYOUT_CLASS(AnimSpeedDialog);

namespace {

const auto& prices() {
    return StaticDungeon::shared().anim;
}

int freeUses() {
    return DungeonsProxy::shared().freeAnimTimes;
}

} // namespace

void AnimSpeedDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("QuickBattle");
    b.member("mTip", mTip).text("QuickBattleTip");
    b.member("mBuyTimesMoney", mBuyTimesMoney);
    b.member("mPermanentMoney", mPermanentMoney);
    b.member("mFreeTimes", mFreeTimes);
    b.member("mFreeTimesIcon", mFreeTimesIcon);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnBuyTimes", mBtnBuyTimes).text("OpenUp");
    b.member("mBtnPermanent", mBtnPermanent).text("ForeverOpenUp");
    b.action("onBtnClose", &AnimSpeedDialog::onBtnClose);
    b.action("onBtnBuyTimes", &AnimSpeedDialog::onBtnBuyTimes);
    b.action("onBtnPermanent", &AnimSpeedDialog::onBtnPermanent);
}

// The buttons outrank this dialog's mask by themselves (Dialog), so none needs a priority of its own.
void AnimSpeedDialog::onLoaded() {
    observe(this, {"BuySpeedUp"}, [this] {
        // The purchase is confirmed and the dialog closed here, not in the button handlers, which
        // only send the request.
        showToast(tr("164"));
        close();
    });
    observe(this, {"VRefreshFreeAnim"}, [this] { refresh(); });
}

void AnimSpeedDialog::refresh() {
    // The free label and the price with its icon exclude each other: with 2 free uses the label
    // ends in "(2) " and the price is hidden; with 0 the price returns.
    const bool free = freeUses() >= 1;
    mFreeTimes->setVisible(free);
    mFreeTimesIcon->setVisible(!free);
    mBuyTimesMoney->setVisible(!free);
    if (free)
        mFreeTimes->setString(formatText("%s (%d) ", tr("Free"), freeUses()));
    else
        mBuyTimesMoney->setString(gTQCommaPrint(prices().buytimes));
    mPermanentMoney->setString(gTQCommaPrint(prices().permanent));
}

void AnimSpeedDialog::onBtnBuyTimes() {
    playSound("sound/snd_btn_02.mp3");
    // While free uses are left the server charges nothing.
    if (freeUses() >= 1 || gCheckMoney(prices().buytimes)) buySpeedUp(SpeedUpPurchase::Uses);
}

void AnimSpeedDialog::onBtnPermanent() {
    playSound("sound/snd_btn_02.mp3");
    // The VIP test comes before the money check, so a player at level 0 sees the alert whatever
    // they own, and nothing is bought.
    if (UserProxy::shared().getVipLevel() <= 0) {
        // The alert's text and callback are set before the popup, which is given only the dialog's
        // name and type.
        AlertDialog::initContent(tr("AnimSpeedTip"), false, {this, &AnimSpeedDialog::_toBuyMoney});
        Framework::shared().popup("AlertDialog", static_cast<int>(AlertType::Plain));
        return;
    }
    if (gCheckMoney(prices().permanent)) buySpeedUp(SpeedUpPurchase::Permanent);
}

void AnimSpeedDialog::_toBuyMoney() {
    // The tab is static state of the shop dialog, chosen before the popup because the popup call
    // does not carry it.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

} // namespace velmora
