/*
 * Shows one goblin from the dungeon proxy and lets the player fight it, see its reward and
 * challengers, or collect the reward once it is dead. `onLoaded` builds the life bar and power
 * display and subscribes to the replies; `refresh` then fills everything from the proxy's record,
 * and `update` keeps the countdown text current. Button handlers only send requests or switch
 * overlays, and `_onReply` acts on the answers. `mChallengeOpen` is the shared lock: while the
 * challenger list is open, the detail, reward and fight buttons do nothing.
 */
#include "game/view/dungeon/RaidBossInfoDialog.h"

#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/ItemSelect.h"
#include "game/view/common/UserImage.h"
#include "game/view/dungeon/RaidRules.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(RaidBossInfoDialog);
LAYOUT_CLASS(RaidChallengeItem);

namespace {

constexpr float kLifeFontSize = 18;
constexpr Vec2 kLifeTextAt{0, 22};
constexpr float kMarkAbove = 17;         // the share's mark over its item
constexpr float kNormalRewardShift = 50; // a raider's reward picture makes room for its items
constexpr int kFight = 0, kFullFight = 1;
// A full fight asks for 3 power in `_fight`, a plain one for 1.
constexpr int kFullFightPower = 3;

// Hands out the proxy's own record rather than a copy, so each call sees its current values. Both
// modes read this same record.
RaidFighter& goblin() {
    return DungeonsProxy::shared().tower.raid;
}

// An item of a raider's reward with its share's mark above it.
ItemIcon* addRewardIcon(Node& layer, int item, Vec2 at, const std::string& mark) {
    // Touch starts off because the detail layer that holds the icon starts hidden; `onBtnDetail`
    // turns it on and `onBtnDetailClose` off again. For an icon at (450, 653) the mark lands at
    // (450, 670).
    const Ref<ItemIcon> icon = ItemIcon::create(item, false);
    icon->setScale(RaidBossInfoDialog::kRewardIconScale);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(at);
    icon->setTouch(false);
    const Ref<Sprite> label = Sprite::createWithFrame(mark);
    label->setPosition(at + Vec2{0, kMarkAbove});
    layer.addChild(label, 1);
    return layer.addChild(icon);
}

} // namespace

// `onLoaded` and `refresh` use these pointers without null checks, so binding has to come first
// and each name has to match the layout.
void RaidBossInfoDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mBtnClose", mBtnClose);
    b.member("mBossIcon", mBossIcon);
    b.member("mLevel", mLevel);
    b.member("mReward", mReward);
    b.member("mRunawayTitle", mRunawayTitle).text("RunawayTimer");
    b.member("mRunaway", mRunaway);
    b.member("mRewardTitle", mRewardTitle).text("AwardTitle");
    b.member("mChallTitle", mChallTitle).text("Challenger");
    b.member("mBtnDetail", mBtnDetail).text("DetailA");
    b.member("mBtnChallenge", mBtnChallenge);
    b.member("mHPTitle", mHPTitle).text("HP");
    b.member("mPowerTitle", mPowerTitle).text("Morale");
    b.member("mReciveLayer", mReciveLayer);
    b.member("mReciveTip", mReciveTip).text("ReciveReward");
    b.member("mBtnGetReward", mBtnGetReward).text("PvpGetAward");
    b.member("mFightLayer", mFightLayer);
    b.member("mBtnFight", mBtnFight).text("Fight");
    b.member("mBtnFully", mBtnFully).text("Fully");
    b.member("mDetailLayer", mDetailLayer);
    b.member("mDetailTitle", mDetailTitle).text("GetReward");
    b.member("mBtnDetailClose", mBtnDetailClose);
    b.member("mRewardImage", mRewardImage);
    b.member("mRewardGlow", mRewardGlow);
    b.member("mDetailDesc", mDetailDesc).text("RRewardDetailDesc");
    b.member("mChallengeLayer", mChallengeLayer);
    b.member("mChallengeTitle", mChallengeTitle).text("Challenger");
    b.member("mBtnChallengeClose", mBtnChallengeClose);
    b.member("mChallengeScroll", mChallengeScroll);
    b.action("onBtnClose", &RaidBossInfoDialog::onBtnClose);
    b.action("onBtnDetail", &RaidBossInfoDialog::onBtnDetail);
    b.action("onBtnChallenge", &RaidBossInfoDialog::onBtnChallenge);
    b.action("onBtnGetReward", &RaidBossInfoDialog::onBtnGetReward);
    b.action("onBtnFight", &RaidBossInfoDialog::onBtnFight);
    b.action("onBtnFully", &RaidBossInfoDialog::onBtnFully);
    b.action("onBtnDetailClose", &RaidBossInfoDialog::onBtnDetailClose);
    b.action("onBtnChallengeClose", &RaidBossInfoDialog::onBtnChallengeClose);
}

// The controls rank by this dialog's own mask, so that none takes a touch through a dialog opened above it.
void RaidBossInfoDialog::onLoaded() {
    observe(this, {"GetGoblinHurtList", "GoblinFightBoss", "GoblinFightBossByIndex", "GetGoblinReward", "BuyPower"},
            &RaidBossInfoDialog::_onReply);
    const auto bar = ProgressText::create("progress_07.png", kDefaultFont, kLifeFontSize);
    bar->setMode(kValueOfMaximum);
    // A placeholder range; `refresh` replaces it with the goblin's full life.
    bar->setRange(0, 100);
    bar->setPosition(kLifeBarAt);
    bar->label->setPosition(kLifeTextAt);
    bar->label->setVisible(true);
    mLifeBar = addChild(bar, 100);

    const Ref<Power> power = Power::create();
    power->setAnchorPoint({0.5f, 0.5f});
    power->setPosition(kPowerAt);
    mPower = addChild(power, 101);

    // Each overlay's close button is enabled only while its overlay is open, so both start
    // disabled along with their hidden layers.
    mBtnChallengeClose->setEnabled(false);
    mBtnDetailClose->setEnabled(false);
    mDetailLayer->setVisible(false);
    mChallengeLayer->setVisible(false);
    // The life bar sits at 100 and the power display at 101, so the challenger list needs a higher
    // order to cover them.
    mChallengeLayer->setZOrder(102);
    // In tower mode the opener's choice stands. In list mode `refresh` overwrites it with whether
    // the goblin is alive.
    mBtnFight->setEnabled(msCanReach);
    mBtnFully->setEnabled(msCanReach);
    scheduleUpdate();
}

// The fight and reward layers exclude each other. Collecting needs both list mode and a dead
// goblin: with `lifeCur` at 0 the list shows the reward layer, while tower mode keeps the fight
// layer.
void RaidBossInfoDialog::refresh() {
    mPower->refresh();
    const RaidFighter& raid = goblin();
    const bool alive = raid.lifeCur > 0;
    const bool collect = _listMode() && !alive;
    mFightLayer->setVisible(!collect);
    mReciveLayer->setVisible(collect);
    mBtnGetReward->setEnabled(collect);
    if (_listMode()) {
        mBtnFight->setEnabled(alive);
        mBtnFully->setEnabled(alive);
    }
    if (alive) playSound("sound/ef_monster_021.mp3");

    // The sheet is added before any frame from it is set by name.
    SpriteFrameCache::shared().addSheet("goblin.plist");
    const bool normal = raid.type == RaidType::Normal;
    mRewardImage->setFrame(normal ? "goblin_reword_normal.png" : "goblin_reword_ad.png");
    // Only a normal goblin whose level has a reward bracket gets the two item icons; level 23, for
    // example, looks up bracket 30. In the other cases both pointers stay null, which is why the
    // detail handlers test them.
    if (const xmlGoblinReward* reward = raid::rewardOf(raid.level); normal && reward) {
        for (Sprite* moved : {mRewardImage, mRewardGlow})
            moved->setPosition(moved->getPosition() - Vec2{kNormalRewardShift, 0});
        mMvpIcon = addRewardIcon(*mDetailLayer, reward->mvp, kMvpIconAt, "goblin_35%.png");
        mKillerIcon = addRewardIcon(*mDetailLayer, reward->killer, kKillerIconAt, "goblin_20%.png");
    }
    mTitle->setString(raid::goblinName(raid.type));
    mBossIcon->setImage(raid::goblinBigPicture(raid.type));
    mBtnChallenge->setTitle(formatText("%d", raid.hurtCount));
    // With no challengers counted there is no list to open.
    mBtnChallenge->setEnabled(raid.hurtCount > 0);
    mLifeBar->setRange(0, static_cast<float>(raid.life));
    // Despite its name, `setPecent` is given life points here, on the scale set by the line above:
    // 1500 on a range of 0 to 3000 is half a bar.
    mLifeBar->setPecent(static_cast<float>(raid.lifeCur));
    mLevel->setString(formatText("LV. %d", raid.level));
    mReward->setString(gTQCommaPrint(raid::coinReward(raid.type, raid.level)));
    // Fills in the countdown at once instead of leaving it blank until the next scheduled update.
    update(0);
}

// Rewrites the text from its source on each call and counts nothing itself. A dead goblin shows
// zero; a living one shows its own time in list mode and the global table's `leave` value in tower
// mode.
void RaidBossInfoDialog::update(float) {
    const RaidFighter& raid = goblin();
    if (raid.lifeCur <= 0)
        mRunaway->setString(countdownText(0));
    else
        mRunaway->setString(countdownText(_listMode() ? raid.time : StaticGlobal::shared().goblin.leave));
}

// Replies are told apart by name. A fight by index or a collected reward ends the card, while the
// hurt list and bought power only redraw their own part.
void RaidBossInfoDialog::_onReply(const NotificationObserver& seen) {
    const std::string_view name = seen.getName();
    if (name == "GetGoblinHurtList") {
        _rebuildChallengers();
    } else if (name == "GoblinFightBossByIndex") {
        close();
    } else if (name == "GetGoblinReward") {
        // The reward dialog is opened and the corner marks are told to refresh before this card
        // closes.
        Framework::shared().popup("RewardDialog");
        post("RefreshCornerMark");
        close();
    } else if (name == "BuyPower") {
        mPower->refresh();
    }
}

// Swaps the card's own close button for the overlay's, so that only one of them is active at a
// time. The reward icons accept touches only from here until `onBtnDetailClose`.
void RaidBossInfoDialog::onBtnDetail() {
    playClick();
    if (mChallengeOpen) return;
    mDetailLayer->setVisible(true);
    mBtnDetailClose->setEnabled(true);
    mBtnClose->setVisible(false);
    mBtnClose->setEnabled(false);
    for (ItemIcon* icon : {mMvpIcon, mKillerIcon})
        if (icon) icon->setTouch(true);
}

void RaidBossInfoDialog::onBtnDetailClose() {
    playClick();
    mDetailLayer->setVisible(false);
    mBtnDetailClose->setEnabled(false);
    mBtnClose->setVisible(true);
    mBtnClose->setEnabled(true);
    for (ItemIcon* icon : {mMvpIcon, mKillerIcon})
        if (icon) icon->setTouch(false);
}

// Works in list mode only. Setting `mChallengeOpen` locks the other actions until
// `onBtnChallengeClose` clears it.
void RaidBossInfoDialog::onBtnChallenge() {
    playClick();
    if (mChallengeOpen || !_listMode()) return;
    // The list is requested only while the container has no rows, so reopening it shows the rows
    // already built. They arrive later, through `_rebuildChallengers`, and the layer opens without
    // waiting for them.
    if (mChallengeScroll->getContainer()->getChildren().empty()) getGoblinHurtList(goblin().index);
    mChallengeLayer->setVisible(true);
    mBtnChallengeClose->setEnabled(true);
    mBtnClose->setVisible(false);
    mBtnClose->setEnabled(false);
    mChallengeOpen = true;
}

void RaidBossInfoDialog::onBtnChallengeClose() {
    playClick();
    mChallengeOpen = false;
    mChallengeLayer->setVisible(false);
    mBtnChallengeClose->setEnabled(false);
    mBtnClose->setVisible(true);
    mBtnClose->setEnabled(true);
}

// Only sends the request; the card stays open until the "GetGoblinReward" reply closes it.
void RaidBossInfoDialog::onBtnGetReward() {
    playClick();
    if (!mChallengeOpen) getGoblinReward(goblin().index);
}

void RaidBossInfoDialog::onBtnFight() {
    playClick();
    _fight(kFight);
}

void RaidBossInfoDialog::onBtnFully() {
    playClick();
    _fight(kFullFight);
}

// Both fight buttons end here. The open challenger list is tested first, so the power check does
// not run while the list blocks the fight.
void RaidBossInfoDialog::_fight(int kind) {
    if (mChallengeOpen || !gCheckPower(kind == kFullFight ? kFullFightPower : 1)) return;
    // Tower mode sends nothing to the server: it posts the chosen kind and closes.
    if (!_listMode()) {
        post("kVCTowerMoveTo", kind);
        return close();
    }
    // The stage and the fight's picture are set before the request goes out, so they are in place
    // when its reply arrives. The card closes on that reply, not here.
    DungeonsProxy::shared().tower.stageId = goblin().stageId;
    DlgFight::readyAhead({.picture = raid::goblinBigPicture(goblin().type)});
    goblinFightBossByIndex(goblin().index, kind);
}

// Replaces all rows with the proxy's current history, so a repeated reply leaves no duplicates.
void RaidBossInfoDialog::_rebuildChallengers() {
    Node& container = *mChallengeScroll->getContainer();
    container.removeAllChildren();
    const std::vector<RaidHistory>& rows = DungeonsProxy::shared().raidHistory;
    const auto n = static_cast<float>(rows.size());
    // Without rows the height formula would give -10, so an empty history stops after the
    // clearing.
    if (rows.empty()) return;
    // Gaps lie only between rows: three rows take 3 × 77 + 2 × 10 = 251.
    const float height = n * kRowHeight + (n - 1) * kRowGap;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Ref<RaidChallengeItem> row = RaidChallengeItem::create();
        // The history has to be set before `refresh`, which reads the row's stored copy.
        row->setHistory(rows[i]);
        row->mAvatar->parentScrollView = mChallengeScroll;
        row->refresh();
        // Positions count up from the bottom, so the first row gets the largest y. With three rows
        // and a height of 251 they stand at 174, 87 and 0.
        row->setPosition({kRowX, height - (static_cast<float>(i) * (kRowHeight + kRowGap) + kRowHeight)});
        container.addChild(row);
    }
    mChallengeScroll->setContainerSize({640, height});
    // Scrolls only after the container has its new height, since the top depends on it.
    mChallengeScroll->scrollToTop();
}

Ref<RaidChallengeItem> RaidChallengeItem::create() {
    return layout::create<RaidChallengeItem>();
}

void RaidChallengeItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mLife", mLife);
    b.member("mAvatar", mAvatar);
    b.member("mLifeTitle", mLifeTitle).text("KillerHP");
    b.member("mRewardTitle", mRewardTitle).text("AwardTitle");
    b.member("mReward", mReward);
    b.member("mKiller", mKiller);
}

// Draws from the row's own copy of the history, except for the reward, which also needs the goblin
// in the proxy.
void RaidChallengeItem::refresh() {
    mName->setString(mHistory.name);
    mLevel->setString(formatText("LV. %d", mHistory.level));
    mAvatar->setVipLevel(UserProxy::getVipLevel(mHistory.pay));
    mAvatar->setAvatar(mHistory.avatar);
    mAvatar->setGid(mHistory.gid);
    mLife->setString(gTQCommaPrint(mHistory.hurt));
    mKiller->setVisible(mHistory.mark != RaidMark::None);
    if (mHistory.mark != RaidMark::None) {
        SpriteFrameCache::shared().addSheet("goblin.plist");
        // Any mark other than `Killer` and `None` gets the top damage dealer's picture.
        mKiller->setFrame(mHistory.mark == RaidMark::Killer ? "jingying_killer.png" : "jingying_mvp.png");
    }
    // The share is worked out from the proxy's present goblin, so that has to be the one this
    // history belongs to.
    mReward->setString(
        gTQCommaPrint(raid::challengerReward(DungeonsProxy::shared().tower.raid, mHistory.hurt, mHistory.mark)));
}

} // namespace velmora
