/*
 * Runs the world map's screen around the map that refresh builds. Once the layout has bound the
 * members, onLoaded subscribes to the notifications, sets the bottom bar, builds the map and
 * starts the updates, which then read the badges and the raid countdown from the player's proxies.
 * Button handlers open a popup or change the state, some only from a certain level on. Whether the
 * bar is out is static and outlasts the scene, while the map's place goes to DungeonsProxy on
 * cleanup and is read back by the next build.
 */
#include "game/view/map/BigMapScene.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/common/Renewal.h"
#include "game/view/common/UserInfo.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"
#include "game/view/map/MapRules.h"
#include "game/view/task/TaskContent.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(BigMapScene);

namespace {

constexpr std::string_view kRaidListCmd = "GetGoblinList";
constexpr float kSlideSeconds = 0.1f;
constexpr float kBagFrameSeconds = 0.2f;
constexpr int kBagFrames = 6;

int playerLevel() {
    return UserProxy::shared().user.level;
}

// A level gate: its toast when it is shut.
bool isOpen(int level, const std::string& tip) {
    // The level itself is enough: with a gate of 40, level 40 passes and level 39 gets the toast.
    if (playerLevel() >= level) return true;
    showToast(tip);
    return false;
}

void popup(std::string name) {
    Framework::shared().popup(std::move(name));
}

} // namespace

// The names tie the layout's nodes and actions to this class, so a rename has to happen on both
// sides. onLoaded uses these members without a check. onBtnItem and onBtnScaleMap are not listed,
// because the build hands them to the nodes and the ground that it creates.
void BigMapScene::bind(layout::Binder& b) {
    b.member("mScroll", mScroll);
    b.member("mRefreshBg", mRefreshBg);
    b.member("mRefreshTime", mRefreshTime);
    b.member("mFirstChargeNode", mFirstChargeNode);
    b.member("mBtnFirstCharge", mBtnFirstCharge);
    b.member("mOpenTestNode", mOpenTestNode);
    b.member("mBtnOpenTest", mBtnOpenTest);
    b.member("mBindBoxNode", mBindBoxNode);
    b.member("mBtnBindBox", mBtnBindBox);
    b.member("mBtnHero", mBtnHero);
    b.member("mBtnSpecial", mBtnSpecial);
    b.member("mBtnHook", mBtnHook);
    b.member("mBtnWorldBoss", mBtnWorldBoss);
    b.member("mBtnDaily", mBtnDaily);
    b.member("mBtnShow", mBtnShow);
    b.member("mBtnNodes", mBtnNodes);
    b.member("mBagFull", mBagFull);
    b.member("mNumDaily", mNumDaily);
    b.member("mLHero", mLHero).text("Hero");
    b.member("mLSpecial", mLSpecial).text("SpecialStage");
    b.member("mLHook", mLHook).text("Hook");
    b.member("mLWorldBoss", mLWorldBoss).text("WorldBoss");
    b.member("mLDaily", mLDaily).text("DailyTask");
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTaskContent", mTaskContent);
    b.action("onBtnHero", &BigMapScene::onBtnHero);
    b.action("onBtnSpecial", &BigMapScene::onBtnSpecial);
    b.action("onBtnHook", &BigMapScene::onBtnHook);
    b.action("onBtnWorldBoss", &BigMapScene::onBtnWorldBoss);
    b.action("onBtnDaily", &BigMapScene::onBtnDaily);
    b.action("onBtnShow", &BigMapScene::onBtnShow);
    b.action("onBtnFirstCharge", &BigMapScene::onBtnFirstCharge);
    b.action("onBtnOpenTest", &BigMapScene::onBtnOpenTest);
    b.action("onBtnBindBox", &BigMapScene::onBtnBindBox);
}

// The layout pins the header, the corner column and the countdown to the top, and the map and the bar to the bottom;
// the map's view grows into the extra height.
void BigMapScene::onLoaded() {
    // A new raid list redraws only the markers; the rest of the map stays as it was built.
    observe(this, {"GetGoblinList"}, &BigMapScene::_refreshRaidBoss);
    observe(this, {"TaskContentExpand"},
            [this](const NotificationObserver& seen) { _onTaskContentExpand(seen.getObject().as<bool>()); });
    observe(
        this,
        {"BuyMoney", "BuyMoneySucceed", "Async", "LinkToFBID", "LinkToGPID", "GetFirstRechargeReward", "GetBetaReward"},
        &BigMapScene::_refreshCornerBtn);
    observe(this, {"VPopNewLesson"}, [this] { _onNewLesson(false); });
    observe(this, {"VNewLessonFinish"}, [this] { _onNewLesson(true); });

    mNumDaily->mCount->setVisible(false); // a mark, red or green, not a count
    // Has to be read before the bar is moved, as each later position is reckoned from it: the bar
    // rests here when it is out, and 100 lower when it is hidden.
    mBarOpenY = mBtnNodes->getPosition().y;
    mBtnNodes->setPositionY(mBarOpenY + (msUIStateOpen ? 0 : kBarHiddenY));
    mBtnNodes->setVisible(msUIStateOpen);
    // Goes before refresh, because it may drop the stored map place that _focus reads during the
    // build.
    _checkNewMap();

    std::vector<std::string> frames;
    frames.reserve(kBagFrames);
    for (int i = 0; i < kBagFrames; ++i) frames.push_back(fmt::format("hookbagfull_{}.png", i));
    SpriteFrameCache::shared().addSheet("hookbagfull.plist");
    mBagFull->runAction(act::repeatForever(act::animate(kBagFrameSeconds, frames)));

    refresh();
    mTaskContent->refresh();
    // Raiders whose return was lost or refused are asked for again as the map opens.
    if (mustAskAgain(kRaidListCmd)) getGoblinList();
    scheduleUpdate();
    QNPlayerGuide::onWorldMapLoaded();
    // The first lesson starts only now, after the map was built: it holds the map still under its openings.
    if (UserProxy::shared().inLesson()) _onNewLesson(false);
}

// A stage cleared since the last look that opened a new map rolls that map's caption, once.
void BigMapScene::_checkNewMap() {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    const int reached = worldmap::unlockedMaps(dungeons.dungeonMax);
    // If the last look had 3 maps open and now there are 4, the caption for map 4 rolls, provided
    // that opennode is at least 4.
    if (worldmap::unlockedMaps(dungeons.shownDungeonMax) < reached && StaticDungeon::shared().opennode >= reached) {
        Framework::shared().popup("CaptionDialog", reached);
        dungeons.resetCacheMapPoint();
    }
    // From here on both values agree, so the next visit does not roll the same caption again.
    dungeons.shownDungeonMax = dungeons.dungeonMax;
}

// The order matters: the background supplies the ring and the sheet for covers and lairs, and the
// nodes supply the holders that the raid markers are put on.
void BigMapScene::refresh() {
    Node& map = *mScroll->getContainer();
    const int unlocked = worldmap::unlockedMaps(DungeonsProxy::shared().dungeonMax);
    _buildBackground(map);
    _buildNodes(map, unlocked);
    _refreshRaidBoss();
    _refreshCornerBtn();
    _refreshWorldBoss();
}

void BigMapScene::update(float) {
    const int level = playerLevel();
    const HookProxy& hook = HookProxy::shared();
    // A bag whose size is not known yet is not full.
    if (level >= StaticGlobal::shared().plugin.level)
        mBagFull->setVisible(hook.bagMax > 0 && hook.getAllCount() >= hook.bagMax);

    // Up to level 1 the proxy is not asked at all and the mark stays hidden. Above that, red
    // stands for a reward to claim, and green for the other states that show the mark.
    const DailyTaskState daily =
        level <= 1 ? DailyTaskState::NoneOpen : GlobalProxy::shared().getUnClaimedDailyTaskCount();
    mNumDaily->setVisible(daily != DailyTaskState::NoneOpen);
    if (daily == DailyTaskState::Claimable)
        mNumDaily->setRed();
    else
        mNumDaily->setGreen();

    const std::optional<std::string> left = renewalText(DungeonsProxy::shared().goblinRefreshTime, kRaidListCmd);
    mRefreshTime->setVisible(left.has_value());
    // The text is read only when there is one, as an empty optional must not be dereferenced;
    // without one the label is hidden.
    if (left) mRefreshTime->setString(tr("RaidRefreshTime", *left));
}

// The next visit opens where the player left.
void BigMapScene::onCleanup() {
    // The stored place is in whole numbers, and the cast cuts the fraction off: -812.6 becomes
    // -812.
    const Vec2 offset = mScroll->getContentOffset();
    DungeonsProxy::shared().setCacheMapPoint(static_cast<int>(offset.x), static_cast<int>(offset.y));
}

void BigMapScene::onBtnHero() {
    playClick();
    const int level = StaticDungeon::shared().elite.level;
    if (!isOpen(level, tr("EliteOpenTip", level))) return;
    // The menu's current tab is cleared only after the level gate, so a refused tap leaves it
    // alone, and before the state changes.
    MainMenu::msCurBtn = MainMenu::kNoTab;
    Framework::shared().changeState("EliteScene");
}

void BigMapScene::onBtnSpecial() {
    playClick();
    const int level = StaticDungeon::shared().getSpecialOpenLevel();
    if (isOpen(level, tr("SpecialOpenLevel", level))) Framework::shared().changeState("SpecialSelectScene");
}

void BigMapScene::onBtnHook() {
    playClick();
    const int level = StaticGlobal::shared().plugin.level;
    if (isOpen(level, tr("HookOpenTip", level))) popup("SpriteHook");
}

void BigMapScene::onBtnWorldBoss() {
    playClick();
    if (isOpen(kWorldBossLevel, tr("WorldBossOpenTip"))) popup("WorldBoss");
}

void BigMapScene::onBtnDaily() {
    playClick();
    popup("DailyTaskDialog");
}

void BigMapScene::onBtnFirstCharge() {
    playClick();
    popup("FirstRechargeDialog");
}

void BigMapScene::onBtnOpenTest() {
    playClick();
    popup("OpenTestDialog");
}

void BigMapScene::onBtnBindBox() {
    playClick();
    popup("BindDialog");
}

void BigMapScene::onBtnItem(Button& node) {
    playClick();
    const int mapId = node.getTag();
    // The choice is written to the shared tower record before the state changes. A map numbered
    // above maxnode ends in an alert and the player stays here.
    TowerInfo& tower = DungeonsProxy::shared().tower;
    tower.mode = TowerMode::Normal;
    tower.node = mapId;
    if (mapId > StaticGlobal::shared().dungeon.maxnode) {
        return showAlert({.text = tr("GameEnd"), .onlyOneButton = true});
    }
    Framework::shared().changeState("StateSelectScene");
}

// Two taps on the ground within a moment zoom the whole world into the view, or back.
void BigMapScene::onBtnScaleMap() {
    if (mTaskExpanded) return;
    const double now = World::shared().preciseNow();
    // Taps at 10.00 and 10.15 seconds are 0.15 apart, under the limit of 0.2, and switch the zoom.
    // The time is stored after each tap, including the one that switched, so a third tap at 10.30
    // switches it back.
    if (now - sScaleTime < kDoubleTapSeconds) {
        Node& map = *mScroll->getContainer();
        if (isSmall) {
            map.setScale(1);
            isSmall = false;
        } else {
            // Fits the world's height to the view: a view 960 high gives 960 / 1280 = 0.75, and
            // the world is then 1350 wide.
            map.setScale(mScroll->getViewSize().height / worldmap::kWorldSize.height);
            isSmall = true;
            mScroll->setContentOffset(worldmap::zoomedOutOffset(mScroll->getContentOffset()));
        }
    }
    sScaleTime = now;
}

void BigMapScene::onBtnShow() {
    playClick();
    _openUI();
}

void BigMapScene::_openUI() {
    // A tap during the slide is dropped. The move is relative, so a second one started halfway
    // would carry the bar past its place.
    if (mSliding) return;
    mSliding = true;
    // Shown before it moves, or a hidden bar would slide in unseen.
    mBtnNodes->setVisible(true);
    mBtnNodes->runAction(act::sequence(act::moveBy(kSlideSeconds, {0, msUIStateOpen ? kBarHiddenY : -kBarHiddenY}),
                                       act::call({this, [this] { _uiMoveFinish(); }})));
}

void BigMapScene::_uiMoveFinish() {
    // The state flips first, as the lines below place and show the bar by the new state. Setting
    // the exact position also removes whatever small error the relative move left.
    msUIStateOpen = !msUIStateOpen;
    mSliding = false;
    mBtnNodes->setPositionY(mBarOpenY + (msUIStateOpen ? 0 : kBarHiddenY));
    mBtnNodes->setVisible(msUIStateOpen); // below the screen, out of every touch's way
}

// While the task panel is expanded the map neither drags nor takes taps, and the buttons around it
// are off. Collapsing it turns them on again. mTaskExpanded also stops the zoom in onBtnScaleMap.
void BigMapScene::_onTaskContentExpand(bool expanded) {
    mTaskExpanded = expanded;
    for (Button* button : mNodeButtons) button->setEnabled(!expanded);
    mScroll->setDraggable(!expanded);
    mGround->setTouchEnabled(!expanded);
    for (Button* button : {mBtnHero, mBtnFirstCharge, mBtnOpenTest, mBtnBindBox, mBtnSpecial, mBtnWorldBoss, mBtnHook,
                           mBtnDaily, mBtnShow})
        button->setEnabled(!expanded);
}

// A lesson that begins stops the dragging. One that finishes gives it back and draws the arrow,
// which _buildNodes leaves out during a lesson.
void BigMapScene::_onNewLesson(bool finished) {
    mScroll->setDraggable(finished);
    if (finished) _refreshArrow();
}

} // namespace velmora
