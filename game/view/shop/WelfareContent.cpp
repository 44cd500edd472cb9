/*
 * Shows the state of the welfare card: days left, times and money received, and the button that
 * activates it. `refresh` derives all of it from `UserProxy` and runs at load and on three
 * notifications. The button changes nothing here; it only posts a notification for others to act
 * on.
 */
#include "game/view/shop/WelfareContent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {

LAYOUT_CLASS(WelfareContent);

namespace {

constexpr const char *kRunningCard = "yueka_icon.png", *kIdleCard = "yueka_icon_b.png";

} // namespace

// Whole days are rounded down, but the last part of a day still counts as one: two and a half days
// give 2 and the plural, while a few hours give 1 and the singular.
CardDays cardDays(int secondsLeft) {
    const int days = secondsLeft / WelfareContent::kSecondsADay;
    return {std::max(days, 1), days > 1};
}

Ref<WelfareContent> WelfareContent::create() {
    return layout::create<WelfareContent>();
}

void WelfareContent::bind(layout::Binder& b) {
    b.member("mWelfareFlag", mWelfareFlag);
    b.member("mLeftTitle", mLeftTitle).text("RetainCountTitle");
    b.member("mLeft", mLeft);
    b.member("mInactive", mInactive).text("UnInactive");
    b.member("mReceivedTitle", mReceivedTitle).text("Received");
    b.member("mReceivedTimes", mReceivedTimes);
    b.member("mReceivedMoney", mReceivedMoney);
    b.member("mDescTitle", mDescTitle).text("Tip");
    b.member("mDesc", mDesc).text("DredgeWelfareTip");
    b.member("mBtnActive", mBtnActive).text("Dredge");
    b.action("onBtnActive", &WelfareContent::onBtnActive);
}

void WelfareContent::onLoaded() {
    observe(this, {"VRefreshWelfare", "BuyMoney", "Async"}, &WelfareContent::refresh);
    refresh();
}

void WelfareContent::refresh() {
    const UserProxy& users = UserProxy::shared();
    const int seconds = static_cast<int>(users.vipReturnTime);
    mReceivedTimes->setString(formatText("%d %s", users.vipReturnTimes, tr("CountTitle")));
    mReceivedMoney->setString(gTQCommaPrint(users.vipReturnMoney));

    // There are three states: never paid, run out and running. A player who has never paid isn't
    // counted as running even if time is left, so the button stays enabled.
    const bool neverPaid = users.user.pay <= 0, running = !neverPaid && seconds > 0;
    mWelfareFlag->setTexture(running ? kRunningCard : kIdleCard);
    mLeftTitle->setVisible(!neverPaid);
    mLeft->setVisible(!neverPaid);
    mInactive->setVisible(neverPaid);
    mBtnActive->setEnabled(!running);
    // The days label is hidden in this state, so its text needs no update.
    if (neverPaid) return;
    if (!running) {
        mLeft->setColor(kExpired);
        mLeft->setString(formatText("0 %s", tr("Days"))); // "0 days": none is plural in English
        return;
    }
    // `seconds` is above zero here, so the minimum of one day can't make an expired card look
    // active.
    const CardDays days = cardDays(seconds);
    mLeft->setColor(kRunning);
    mLeft->setString(formatText("%d %s", days.days, tr(days.plural ? "Days" : "Day")));
}

void WelfareContent::onBtnActive() {
    playClick();
    post("VActiveWelfare");
}

} // namespace velmora
