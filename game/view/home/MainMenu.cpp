/*
 * Runs the tab bar: binds and titles its six buttons, marks the current one, changes the game
 * state on a tap and keeps the badges up to date. A tap writes the tab's index to the static
 * `msCurBtn` before the state changes, and the bar of the next state reads it in `onLoaded` to
 * mark the right tab. The bar stores no badge numbers: they are taken anew from the player proxies
 * on loading and after each notification in `kRefreshNames`. `bind` has to run before `onLoaded`,
 * which uses the bound members at once.
 */
#include "game/view/home/MainMenu.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(MainMenu);

namespace {

// A tab's place here is its index everywhere: in `kTabLabels`, `sSceneTitle`, `sSceneName`,
// `MainTab` and, plus 101, in the button's tag. Reordering one list means reordering them all.
constexpr std::string_view kTabButtons[] = {"mBtnHome", "mBtnEquip", "mBtnPve", "mBtnPvp", "mBtnShop", "mBtnMore"};
constexpr std::string_view kTabLabels[] = {"mHomeLabel", "mEquipLabel", "mPveLabel",
                                           "mPvpLabel",  "mShopLabel",  "mMoreLabel"};

// The replies and events after which the badges are counted again.
constexpr std::string_view kRefreshNames[] = {"DelMessage",
                                              "AddFriendResponse",
                                              "GetWishPoint",
                                              "GetAllWishPoint",
                                              "DrawLottery",
                                              "RefreshLotteryList",
                                              "GetLotteryList",
                                              "GetSelfInfo",
                                              "GetLevelReward",
                                              "GetLoginReward2",
                                              "GetRewardMsg",
                                              "RefreshCornerMark",
                                              "TitleRewardRefresh",
                                              "GetTitleReward",
                                              "BuyMoneySucceed",
                                              "Async",
                                              "BuyMoney",
                                              "DungeonUseChance",
                                              "GemFactoryIdentify",
                                              "kVCDlgLevelUpClose",
                                              "GemFactoryIdentifyAll",
                                              "UpgradeTechnology",
                                              "TrainSave",
                                              "EventUpdated",
                                              "GiveWish",
                                              "GiveAllWish",
                                              "GetDailyTaskReward",
                                              "Train",
                                              "BuyCoin",
                                              "UpgradeProficiency",
                                              "DelFriend"};

} // namespace

MainMenuBadges MainMenuBadges::current() {
    const UserProxy& account = UserProxy::shared();
    const UserVO& user = account.user;
    if (user.level < kFirstLevel) return {};
    // Despite its name, the call's result is compared with a state and not added as a number, so
    // daily tasks raise the home count by 1 at most.
    const bool claimable = GlobalProxy::shared().getUnClaimedDailyTaskCount() == DailyTaskState::Claimable;
    // With 3 rewards, an `unWishCount` of 2 and a claimable daily task, home shows 3 + 2 + 1 = 6.
    // The Pvp badge needs all three: the arena's level reached, a title above 0 and no reward time
    // left over.
    return {.home = account.getRewardCount() + FriendProxy::shared().unWishCount + (claimable ? 1 : 0),
            .shop = ShopProxy::shared().getFreeLotteryCount(),
            .pvp = user.level >= StaticChallenge::shared().level && user.title > 0 &&
                   ChallengeProxy::shared().titleRewardTime <= 0};
}

void MainMenu::bind(layout::Binder& b) {
    for (int i = 0; i < kTabCount; ++i) {
        b.member(kTabButtons[i], mTabs[i]);
        b.member(kTabLabels[i], mLabels[i]);
    }
    b.member("mNew", mNew);
    b.member("mShopNew", mShopNew);
    b.member("mPvpNew", mPvpNew);
    b.member("mBtnBg", mBtnBg);
    // A layout may lack this node, so `mGround` can stay null and `onTouchBegan` tests it before
    // use.
    b.optionalMember("mGround", mGround);
    b.action("onBtn", &MainMenu::onBtn);
}

void MainMenu::onLoaded() {
    setTouchEnabled(true);
    // The loop below then gives all six tabs -4, so this -1 does not last. A later call to
    // `setTouchPriority` moves Home to Shop again and leaves More at -4.
    setTouchPriority(kFirstFivePriority);
    for (int i = 0; i < kTabCount; ++i) {
        mTabs[i]->setTouchPriority(kTabPriority);
        mLabels[i]->setString(tr(sSceneTitle[i]));
    }
    mBtnBg->setTouchPriority(kTabPriority);
    _clearAllHighlight();
    // Counted once by hand, since the observer added next only hears of later changes.
    _refreshNew();
    NotificationCenter::shared().addObserver(this, kRefreshNames, &MainMenu::_onNotification);
}

// The bar's own registration keeps the default priority of a layer.
void MainMenu::setTouchPriority(int priority) {
    for (int i = 0; i < kTabCount - 1; ++i) mTabs[i]->setTouchPriority(priority);
}

// Touches on the bar never reach what lies under it, also where its ground reaches past the layout.
bool MainMenu::onTouchBegan(const Touch& touch) {
    return isTouchInside(touch, this) || (mGround && mGround->containsWorldPoint(touch.location));
}

void MainMenu::onBtn(Button& sender) {
    playSound("sound/snd_btn_01.mp3");
    const int arenaLevel = StaticChallenge::shared().level;
    // The level is tested before `msCurBtn` is touched, so a refused tap leaves both the current
    // tab and its highlight as they were.
    if (sender.getTag() == kPvpTag && UserProxy::shared().user.level < arenaLevel) {
        showAlert({.text = tr("NeedLevel", arenaLevel), .onlyOneButton = true});
        return;
    }
    // Tags 101 to 106 become indexes 0 to 5: Pvp's 104 gives 3, which is "ChallengeScene". `at`
    // throws for an index outside the six, so a button bound to this action needs one of these
    // tags.
    msCurBtn = sender.getTag() - kFirstTag;
    _clearAllHighlight();
    Framework::shared().changeState(std::string(sSceneName.at(msCurBtn)));
}

void MainMenu::_clearAllHighlight() {
    // All tabs are enabled first, because the one that was current before is still disabled. The
    // new current tab is then disabled, so it cannot be tapped again while its state is shown.
    for (Button* tab : mTabs) tab->setEnabled(true);
    mBtnBg->setEnabled(false);
    if (msCurBtn < 0 || msCurBtn >= kTabCount) return; // a sub-screen: no tab is current
    Button* current = mTabs[msCurBtn];
    current->setEnabled(false);
    mBtnBg->setEnabled(true);
    // Half the background's width is taken off the tab's x: a tab at 160 with a background 100
    // wide puts it at 110.
    mBtnBg->setPositionX(current->getPosition().x - mBtnBg->getContentSize().width / 2);
}

void MainMenu::_refreshNew() {
    const MainMenuBadges badges = MainMenuBadges::current();
    mNew->showNumber(badges.home);
    mShopNew->showNumber(badges.shop);
    // The Pvp badge has no count of its own, so true is shown as 1, and false as 0, which hides
    // it.
    mPvpNew->showNumber(badges.pvp ? 1 : 0);
}

} // namespace velmora
