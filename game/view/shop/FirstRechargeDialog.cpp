/*
 * Leads a player from the first purchase to its reward, with one button for both. `onLoaded` lays
 * out the reward's parts and subscribes to two notifications: "BuyMoney" redraws the button, and
 * "GetFirstRechargeReward" starts the farewell in `_claimed`. The button's state and its handler
 * both go by `firstRecharge` and `user.pay`, and must agree on them.
 */
#include "game/view/shop/FirstRechargeDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/reward/RewardCommands.h"
#include "game/view/shop/BuyMoneyDialog.h"

namespace velmora {

LAYOUT_CLASS(FirstRechargeDialog);

namespace {

const SlotFlights kFlights{{{{50, 0}, 70, {-180, -200}},
                            {{-50, 200}, -70, {-140, 1200}},
                            {{50, 0}, 70, {200, -200}},
                            {{-180, 0}, 70, {-180, -200}}}};

} // namespace

void FirstRechargeDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnRecharge", mBtnRecharge).text("Recharge");
    b.member("mNodeAward", mNodeAward);
    b.members("mSpriteText%d", mSpriteTexts);
    b.action("onBtnClose", &FirstRechargeDialog::onBtnClose);
    b.action("onBtnRecharge", &FirstRechargeDialog::onBtnRecharge);
}

void FirstRechargeDialog::onLoaded() {
    for (int i = 0; i < 3; ++i) mSpriteTexts[i]->setImage(formatText("first_recharge_text%d.png", i + 1));
    // A purchase made while this dialog is open turns the button from "Recharge" into "Claim".
    observe(this, {"BuyMoney"}, &FirstRechargeDialog::refresh);
    observe(this, {"GetFirstRechargeReward"}, &FirstRechargeDialog::_claimed);

    const FirstRecharge& reward = StaticGlobal::shared().firstRecharge;
    // Positions count only the parts the reward has, so no gap appears, while `mSlots` keeps the
    // part's own index. With parts 0 and 2 alone, they stand at -200 and -65 and `mSlots[1]` stays
    // null.
    int shown = 0;
    for (int i = 0; i < kRewardSlots; ++i) {
        if (!hasRewardPart(reward, static_cast<RewardSlot>(i))) continue;
        mSlots[i] = addRewardSlot(*mNodeAward, reward, static_cast<RewardSlot>(i), getLayer() - kControlLead);
        mSlots[i]->setPosition({kSlotX + kSlotStep * static_cast<float>(shown++), 0});
    }
}

void FirstRechargeDialog::refresh() {
    const UserProxy& users = UserProxy::shared();
    // The claimed state is tested first because such a player has usually paid too and would
    // otherwise be offered "Claim" again.
    if (users.firstRecharge) {
        mBtnRecharge->setEnabled(false);
        mBtnRecharge->setTitle(tr("Claimed"));
        return;
    }
    mBtnRecharge->setEnabled(true);
    mBtnRecharge->setTitle(tr(users.user.pay <= 0 ? "Recharge" : "Claim"));
}

void FirstRechargeDialog::onBtnRecharge() {
    playClick();
    const UserProxy& users = UserProxy::shared();
    if (users.firstRecharge) return;
    // Claiming only sends the request. The parts fly and the dialog closes once the notification
    // arrives.
    if (users.user.pay > 0) return getFirstRechargeReward();
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

void FirstRechargeDialog::_claimed() {
    refresh();
    flySlots(mSlots, kFlights, mNodeAward->getPosition().y);
    // The delay of one second leaves time to see the parts fly before the dialog goes.
    mNodeAward->runAction(act::after(kCloseAfter, {this, [this](Node&) { close(); }}));
}

} // namespace velmora
