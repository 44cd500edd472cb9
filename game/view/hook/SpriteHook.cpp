/*
 * Plays the farming events into a scrolling log as their times come. Each frame `update` takes the
 * due events from the front of `HookProxy::events`, writes them, adds their finds to the bag and
 * moves them to `playedEvents`, from which a newly opened dialog rebuilds its log. After a written
 * event the log ends in a waiting line, which `_showWait` keeps counting down and the next event
 * overwrites with its time stamp. The offer of lucky hours also lives here, for this dialog and
 * the bag to share.
 */
#include "game/view/hook/SpriteHook.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/hook/HookCommands.h"
#include "game/view/common/AlertGemsDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/hook/HookLog.h"
#include "game/widgets/RichText.h"

namespace velmora {

LAYOUT_CLASS(SpriteHook);

namespace {

constexpr int kBagFrames = 6;
constexpr float kBagFrameSeconds = 0.2f;
constexpr Color kRunning{0, 255, 0}, kStopped{255, 0, 0};
constexpr float kTitleGap = 5;

void buyLuckyDrop(HookDropOffer offer) {
    // The price is read when the choice is made, with the offer's enum value as index. `TwoHours`
    // must stay 0 and `OneDay` 1, or the price checked here would differ from the `cost[0]` and
    // `cost[1]` shown in the popup.
    const int price = StaticGlobal::shared().plugin.dropCost[static_cast<int>(offer)];
    if (gCheckMoney(price)) hookBuyDrop(offer);
}

} // namespace

void offerLuckyDrop(const Node& owner) {
    const NumberList& cost = StaticGlobal::shared().plugin.dropCost;
    Framework::shared().popup(
        "AlertGemsDialog", AlertGemsDialog::Content{.title = " ",
                                                    .text = tr("hook_buylucky"),
                                                    .onBtn1 = {&owner, [] { buyLuckyDrop(HookDropOffer::TwoHours); }},
                                                    .label1 = tr("2Hour"),
                                                    .cost1 = cost[0],
                                                    .onBtn2 = {&owner, [] { buyLuckyDrop(HookDropOffer::OneDay); }},
                                                    .label2 = tr("24Hour"),
                                                    .cost2 = cost[1]});
}

void SpriteHook::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnBag", mBtnBag).text("HookBag");
    b.member("mBtnLucky", mBtnLucky);
    b.member("mLuckyTitle", mLuckyTitle).text("hook_lucky");
    b.member("mLuckyTime", mLuckyTime);
    b.member("mBagFull", mBagFull);
    // `onBtnClose` is inherited through `Dialog`; this class declares no handler of that name.
    b.action("onBtnClose", &SpriteHook::onBtnClose);
    b.action("onBtnHelp", &SpriteHook::onBtnHelp);
    b.action("onBtnBag", &SpriteHook::onBtnBag);
    b.action("onBtnLucky", &SpriteHook::onBtnLucky);
}

void SpriteHook::onLoaded() {
    const auto log = RichTextField::create(kLogSize, kDefaultFont, kLogFontSize);
    log->setAnchorPoint({0, 0});
    log->setPosition(kLogAt);
    mLog = addChild(log);

    SpriteFrameCache::shared().addSheet("hookbagfull.plist");
    std::vector<std::string> frames;
    frames.reserve(kBagFrames);
    // The names run from hookbagfull_0.png to hookbagfull_5.png and belong to the sheet added
    // above, which has to be loaded first.
    for (int i = 0; i < kBagFrames; ++i) frames.push_back(fmt::format("hookbagfull_{}.png", i));
    mBagFull->runAction(act::repeatForever(act::animate(kBagFrameSeconds, frames)));

    // What was told before is told again, without adding its find a second time.
    for (const HookEventInfo& event : HookProxy::shared().playedEvents) _writeEvent(event, false);
    // Run once by hand after the old events are written, so that overdue finds follow them in
    // order and the labels are filled before the first scheduled frame.
    update(0);
    scheduleUpdate();
}

void SpriteHook::_writeEvent(const HookEventInfo& event, bool adding) {
    // Overwrites the waiting line left by the previous event, so a time stamp takes its place and
    // no old countdown stays in the log.
    mLog->editLastText(hookTimeLine(event.time), false);
    std::string line = hookEventLine(event);
    if (adding && (event.kind == HookEventKind::Prop || event.kind == HookEventKind::Equip)) {
        HookProxy& hook = HookProxy::shared();
        // With `bagMax` 50, the fiftieth find still goes in and the next one does not. That event
        // is moved to `playedEvents` all the same, so its find is not tried again when room is
        // made.
        if (hook.getAllCount() < hook.bagMax) {
            // A find already marked as in the bag is told but not added, which keeps it from
            // counting twice.
            if (!event.inBag) addHookFind(event, hook);
        } else {
            line += tr("hook_bagfull");
        }
    }
    mLog->addText(line, true);
    mLog->addText("  |255|255|255", true);
    mLog->addText(hookWaitLine(), true);
    // No real wait is negative, so -1 makes the next `_showWait` write its seconds into the fresh
    // waiting line even if the number is the same as before.
    mShownWait = -1;
}

void SpriteHook::update(float) {
    HookProxy& hook = HookProxy::shared();
    // Set before the events are played, so a bag that fills up in this frame shows as full from
    // the next one.
    mBagFull->setVisible(hook.getAllCount() >= hook.bagMax);
    const std::int64_t serverNow = GlobalProxy::shared().serverTime;
    hook.cutPlayedEvents();
    mLog->clearByMax();
    while (!hook.events.empty()) {
        // Copied, not referenced, because `pop_front` below destroys the original. When the loop
        // stops at an event still to come, the copy also tells `_showWait` that there is something
        // to wait for.
        mCurEvent = hook.events.front();
        // Stops at the first event that is not due, so the queue has to be in order of time: a due
        // event behind a later one would have to wait for it.
        if (!hookEventDue(mCurEvent, serverNow)) break;
        _writeEvent(mCurEvent, true);
        hook.playedEvents.push_back(mCurEvent);
        hook.events.pop_front();
    }
    _showWait(serverNow);
    _showLucky();
}

void SpriteHook::_showWait(std::int64_t serverNow) {
    if (mCurEvent.time == 0) return;
    const auto& events = HookProxy::shared().events;
    // With the next event at 1012 and the server at 1000, the wait is 12. An empty queue or an
    // overdue event gives 0.
    const std::int64_t wait = events.empty() ? 0 : std::max<std::int64_t>(events.front().time - serverNow, 0);
    // The frame runs many times a second, but the line is rewritten only when the whole second
    // changes.
    if (wait == mShownWait) return;
    mShownWait = wait;
    // `mFirstCountDown` is handed over and cleared in one step, so only the dialog's first
    // countdown passes true.
    mLog->editLastText(hookWaitLine(wait), std::exchange(mFirstCountDown, false));
}

// The lucky hours end by the device's clock, as they were stored.
void SpriteHook::_showLucky() {
    const std::string left = hookLuckyTimeLeft(HookProxy::shared().dropEndTime, World::shared().now());
    mLuckyTime->setString(left.empty() ? tr("NotEnable") : left);
    mLuckyTime->setColor(left.empty() ? kStopped : kRunning);
    // Placed after the text is set, since the title sits to the left of the time and moves with
    // its width: a time at x 500 that is 90 wide puts the title at 405.
    mLuckyTitle->setPositionX(mLuckyTime->getPosition().x - mLuckyTime->getContentSize().width - kTitleGap);
}

void SpriteHook::onBtnHelp() {
    playClick();
    // The popup is opened by name alone, so the topic has to be in this static before the call.
    HelpDialog::msHelpID = HelpID::Hook;
    Framework::shared().popup("HelpDialog");
}

void SpriteHook::onBtnBag() {
    playClick();
    Framework::shared().popup("SpriteHookPackage");
}

void SpriteHook::onBtnLucky() {
    playClick();
    offerLuckyDrop(*this);
}

} // namespace velmora
