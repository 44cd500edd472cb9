// The dialog's set-up and its replay loop; the result layers and what closing does are in DlgFightResult.cpp.
#include "game/view/battle/DlgFight.h"

#include "engine/action/Actions.h"
#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Pictures.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/records/Roles.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(DlgFight);

namespace {

using namespace team_fight;

constexpr int kBlockFrames = 6, kBurstFrames = 4;
constexpr float kBurstFrame = 0.1f;
constexpr float kLightTurn = 5.0f, kLightGrow = 0.3f, kLightStay = 0.3f;
constexpr int kBattlefields = 3;

// The speed is read at the call, so an action keeps the one in force when it was built: at a
// gActionSpeed of 0.5 a burst frame of 0.1 becomes 0.05, and a later change does not reach it.
float t(float units) {
    return units * gActionSpeed;
}

// Counts from 1, as the frame names do: "block%02d.png" with a count of 6 gives block01.png to
// block06.png.
std::vector<std::string> numberedFrames(const char* pattern, int count) {
    std::vector<std::string> frames;
    for (int i = 1; i <= count; ++i) frames.push_back(formatText(pattern, i));
    return frames;
}

// A title that reads "Coins:" where the text exists, and else keeps the layout's.
void titleWithColon(Label* label, const char* key) {
    const auto& texts = LocalString::shared().texts();
    if (label && texts.contains(key)) label->setString(tr(key) + ":");
}

} // namespace

DlgFight::DlgFight() : mHero(std::make_unique<FightItemInfo>(this)) {
    mReturnClose = false;
    for (auto& enemy : mEnemies) enemy = std::make_unique<FightItemInfo>(this);
    // The sheets go in before the sprites and animations below, which ask for their frames by
    // name.
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet("fight_block_ani.plist");
    frames.addSheet("fight_eftext.plist");
    frames.addSheet("baoji.plist");

    mBlockImage = Sprite::createWithFrame("block01.png");
    mBlockImage->setVisible(false);
    // The sprite starts hidden and the sequence ends hidden, so the same action can serve for one
    // block after another.
    mBlockAction =
        act::sequence(act::show(), act::animate(t(kFrame), numberedFrames("block%02d.png", kBlockFrames)), act::hide());

    mCriticleImage = Sprite::create("fight_light.png");
    mCriticleImage->setAdditive(true);
    mCriticleImage->setVisible(false);
    // The turn and the growth run side by side. The light is hidden after 0.3 + 0.3 units, while a
    // full turn takes 5, so about 43 degrees of it are seen. The scaling to 0 in no time lets a
    // repeated light grow from nothing again, not from the full size it ended with.
    mCriticleAction = act::spawn(act::rotateBy(t(kLightTurn), 360),
                                 act::sequence(act::show(), act::scaleTo(0, 0), act::scaleTo(t(kLightGrow), 1),
                                               act::delay(t(kLightStay)), act::hide()));

    mCriticleImage1 = Sprite::createWithFrame("baoji_01.png");
    mCriticleImage1->setVisible(false);
    mCriticleAction1 = act::sequence(
        act::show(), act::animate(t(kBurstFrame), numberedFrames("baoji_%02d.png", kBurstFrames)), act::hide());
}

DlgFight::~DlgFight() = default;

// An id of 0 or less gives an empty foe, for which picturesAhead adds no picture. The larger scale
// needs both a tower boss fight and an id that isMonster accepts; the same id in another kind of
// fight stays at 1.
DlgFight::Foe DlgFight::boss(FightKind kind, int bossId) {
    if (bossId <= 0) return {};
    const bool doubled = kind == FightKind::TowerBoss && xmlBossInfo::isMonster(bossId);
    return {.picture = xmlBossInfo::getBigPic(bossId), .scale = doubled ? kDoubledBoss : 1};
}

namespace {

// Both worldBoss and onLoaded take the name from here, so the background readied ahead is the one
// the fight opens with, as long as the type stays the same: type 3 gives worldboss03_bg.jpg.
std::string worldBossBackground() {
    return formatText("worldboss%02d_bg.jpg", GlobalProxy::shared().boss.type);
}

} // namespace

DlgFight::Foe DlgFight::worldBoss() {
    return {.picture = GlobalProxy::shared().boss.getBigImage(), .background = worldBossBackground()};
}

std::vector<TextureCache::Ahead> DlgFight::picturesAhead(const Foe& foe) {
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    for (const char* sheet : kSheets) frames.addSheet(sheet);
    frames.addSheet("baoji.plist");
    std::vector<TextureCache::Ahead> pictures;
    const auto figureAt = [&](Sex sex, bool ownSide) {
        for (int i = 0; i < kAttackFrames; ++i)
            frames.addAhead(pictures, FightItemInfo::poseFrame(sex, ownSide, i), kSwellScale);
    };
    // The hero is always drawn as a figure of the player's own sex, whatever the foe is.
    figureAt(UserProxy::shared().user.sex, true);
    if (foe.figure) figureAt(foe.sex, false);
    for (const char* text : {"fight_criticle.png", "fight_miss.png", "fight_block.png", "fight_reflect.png"})
        frames.addAhead(pictures, text, kPopScale);
    frames.addAhead(pictures, "slash01.png", kSlashScale);
    frames.addAhead(pictures, "block01.png", kFlareScale);
    frames.addAhead(pictures, "baoji_01.png");
    pictures.insert(
        pictures.end(),
        {{"fight_number.png", kPopScale}, {"fight_light.png"}, {"progress_04.png"}, {"progress_bg_04.png"}});
    // A figure wins over a picture if a foe has both. The scales multiply: a doubled boss is
    // readied at kDoubledBoss times kSwellScale, since it swells from its already larger size.
    if (!foe.figure && !foe.picture.empty()) pictures.push_back({foe.picture, foe.scale * kSwellScale});
    // A battlefield rolled in onLoaded cannot be known yet, so only a fight with its own
    // background readies one.
    if (!foe.background.empty()) pictures.push_back({foe.background});
    return pictures;
}

void DlgFight::readyAhead(const Foe& foe) {
    TextureCache::shared().prepare(picturesAhead(foe));
}

// Each name has to match the layout's, and each field is null until its line here has run.
void DlgFight::bind(layout::Binder& b) {
    b.member("mNodeHero", mNodeHero);
    b.member("mNodeEnemy1", mNodeEnemy1);
    b.member("mNodeEnemy2", mNodeEnemy2);
    b.member("mNodeEnemy3", mNodeEnemy3);
    b.member("mLabelRound", mLabelRound);
    b.member("mLabelRound1", mLabelRound1);
    b.member("mBg", mBg);
    b.member("mBtnSkip", mBtnSkip).text("Skip");
    b.member("mBtnClose", mBtnClose).text("Close");
    b.member("mImgSelf", mImgSelf);
    b.member("mImgOther", mImgOther);
    b.member("mImgBgSelf", mImgBgSelf);
    b.member("mImgBgOther", mImgBgOther);
    b.member("mNameSelf", mNameSelf);
    b.member("mNameOther", mNameOther);
    b.member("mVipSelf", mVipSelf);
    b.member("mVipOther", mVipOther);
    b.member("mSuccessLayer", mSuccessLayer);
    b.member("mSuccessMask", mSuccessMask);
    b.member("mSuccessLight", mSuccessLight);
    b.member("mNodeSuccessBg", mNodeSuccessBg);
    b.member("mWinLine", mWinLine);
    b.member("mRewardLayer", mRewardLayer);
    b.member("mSuccessReward", mSuccessReward);
    b.member("mSuccessRewardBg", mSuccessRewardBg);
    b.member("mSuccessEquipName", mSuccessEquipName);
    b.member("mSuccessEquip", mSuccessEquip);
    b.member("mSpriteRect", mSpriteRect);
    b.member("mPropIcon", mPropIcon);
    b.member("mSucceedCoinTitle", mSucceedCoinTitle);
    b.member("mSucceedCoin", mSucceedCoin);
    b.member("mSucceedExpTitle", mSucceedExpTitle);
    b.member("mSucceedExp", mSucceedExp);
    b.member("mPvpLayer", mPvpLayer);
    b.member("mPvpBg", mPvpBg);
    b.member("mRankTitle", mRankTitle).text("CurRank");
    b.member("mRank", mRank);
    b.member("mCoinTitle", mCoinTitle);
    b.member("mCoin", mCoin);
    b.member("mCoinIcon", mCoinIcon);
    b.member("mCreditTitle", mCreditTitle);
    b.member("mCredit", mCredit);
    b.member("mFailedLayer", mFailedLayer);
    b.member("mFailedMask", mFailedMask);
    b.member("mNodeFailedBg", mNodeFailedBg);
    b.member("mCompareLayer", mCompareLayer);
    b.member("mFailedNamePlayer", mFailedNamePlayer);
    b.member("mFailedNameOther", mFailedNameOther);
    b.member("mFailedAtkPlayer", mFailedAtkPlayer);
    b.member("mFailedDefPlayer", mFailedDefPlayer);
    b.member("mFailedLifePlayer", mFailedLifePlayer);
    b.member("mFailedAtkOther", mFailedAtkOther);
    b.member("mFailedDefOther", mFailedDefOther);
    b.member("mFailedLifeOther", mFailedLifeOther);
    b.action("onBtnSkip", &DlgFight::onBtnSkip);
    b.action("onBtnClose", &DlgFight::onBtnClose);
    // These stay below the members: a label that is still null is passed over silently and would
    // keep the layout's text.
    titleWithColon(mSucceedCoinTitle, "GetCoin");
    titleWithColon(mSucceedExpTitle, "GetExp");
    titleWithColon(mCoinTitle, "AwardTitle");
    titleWithColon(mCreditTitle, "CreditPoint");
}

void DlgFight::onLoaded() {
    mSuccessReward->setString(tr("GetReward"));
    for (Button* button : {mBtnSkip, mBtnClose}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    mLabelRound->setVisible(false);
    mLabelRound1->setVisible(false);
    mPropIcon->setTouch(false);

    // This points at the proxy's own record, not at a copy. refresh and _getTarget read through it
    // without a null test, so it has to be set before either runs.
    mBattle = &FightProxy::shared().battle;
    mSavedSpeed = gActionSpeed;
    // The hidden label carries the delay that leads to _start, so clearing its actions would keep
    // the replay from beginning. refresh has to fill the line-up and rounds within that delay, or
    // _start finds them empty and goes straight to the result.
    mLabelRound->runAction(act::after(t(kFirstStep), {this, &DlgFight::_start}));
    mFailedLayer->setVisible(false);
    mSuccessLayer->setVisible(false);

    if (mBattle->kind == FightKind::WorldBoss)
        mBg->setImage(worldBossBackground());
    else
        mBg->setImage(formatText("battlebg_%d.jpg", 1 + World::shared().randomBelow(kBattlefields)));
    // Over the whole screen, keeping its proportions.
    mBg->setScale(std::max(VisibleRect::msScaleX, VisibleRect::msScaleY));
}

// Puts the replay back to its first step and reads the record anew. It does not start the replay;
// the delay set in onLoaded does.
void DlgFight::refresh() {
    mRound = mStep = 0;
    mPhase = 0;
    mFinished = mSkipped = false;
    mSuccessEquipName->setString(tr("None"));
    mSpriteRect->setVisible(false);
    mSpriteRect->setAnchorPoint({0, 0});
    mSuccessEquip->setVisible(false);
    mSuccessEquip->setInfo(nullptr, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mPvpLayer->setVisible(false);
    mCompareLayer->setVisible(false);
    mBefore = UserProxy::shared().savedUser;
    _parseJson();
    _createItem();
}

// Before onLoaded there is no record, and the answer is then TowerBoss.
FightKind DlgFight::kind() const {
    return mBattle ? mBattle->kind : FightKind::TowerBoss;
}

const FightTarget& DlgFight::_getTarget(bool mine) const {
    return mBattle->getTarget(mine);
}

void DlgFight::_parseJson() {
    mWin = mBattle->win ? 1 : 0;
    // The line-up comes first, because it decides below whether the hero and each enemy are placed
    // at all.
    mLineup = lineupOf(*mBattle);
    const FightTarget& mine = _getTarget(true);
    const FightTarget& other = _getTarget(false);
    // The player's side carries one unit, the hero.
    if (mLineup.hero) {
        mHero->place(mNodeHero, kFigureType, true, mine, 0);
        mHero->createItem();
    }
    Node* slots[kSlots] = {mNodeEnemy1, mNodeEnemy2, mNodeEnemy3};
    const auto& units = other.units.elements();
    for (int i = 0; i < std::ssize(units); ++i) {
        // A unit's place in the list and its slot are separate: if the second unit has pos 2, it
        // stands on mNodeEnemy3 as mEnemies[2], while i, here 1, still finds its data. The
        // occupied test comes before the slot is used as an index.
        const int slot = units[i]["pos"].asInt();
        if (!mLineup.occupied(slot)) continue;
        mEnemies[slot]->place(slots[slot], mLineup.enemyTypes[slot], false, other, i);
        mEnemies[slot]->createItem();
    }
    mRounds = readRounds(mBattle->rounds);
}

void DlgFight::_createItem() {
    const FightTarget& mine = _getTarget(true);
    const FightTarget& other = _getTarget(false);
    gReplacePic(other.avatarPic, mImgOther, ReplacePic::Swap);
    mNameOther->setString(other.name);
    mVipOther->setVisible(other.vipLevel > 0);
    gReplacePic(mine.avatarPic, mImgSelf, ReplacePic::Swap);
    mNameSelf->setString(mine.name);
    mVipSelf->setVisible(mine.vipLevel > 0);
}

void DlgFight::_start() {
    mLabelRound->setVisible(true);
    mLabelRound1->setVisible(true);
    // With no hero there is nobody to animate, and with no rounds nothing to play.
    if (!mLineup.hero || mRounds.empty()) mFinished = true;
    // An unplayable fight takes this way too: with mFinished set, _nextRound writes the finish
    // text and shows the result.
    _nextRound();
}

// Entered at the start and after the last step of each round. A skipped fight stops here without a
// result, since onBtnSkip has already shown it.
void DlgFight::_nextRound() {
    if (mFinished || mSkipped) {
        mLabelRound->setString(tr("Finish"));
        mLabelRound1->setString(tr("Finish"));
        if (mFinished && !mSkipped) _showResult();
        return;
    }
    // mRound counts from 0, so the first round reads "1/10" after its title. The 10 is part of the
    // text and does not follow the number of rounds.
    const std::string text = formatText("%s: %d/10", tr("Round"), mRound + 1);
    mLabelRound->setString(text);
    mLabelRound1->setString(text);
    mPhase = 0;
    _nextStep();
}

// Starts one half of a step and returns. The replay goes on only when _stepFinish is called, so an
// attack or defence that never led there would leave it standing.
void DlgFight::_nextStep() {
    const FightRound& round = mRounds[mRound];
    // A round without steps is passed over, and so is a step that names an empty slot.
    if (mStep >= std::ssize(round) || !isPlayable(round[mStep], mLineup)) {
        // With the phase at 1, _stepFinish turns it to 0 and takes the step as played in full.
        // Left at 0, it would become 1 and lead back to this same step without end.
        mPhase = 1;
        return _stepFinish();
    }
    mCurStep = round[mStep];
    // The opponent is the enemy in the step whichever side strikes, as the hero is always the
    // other party.
    FightItemInfo& opponent = *mEnemies[opponentSlot(mCurStep, mLineup)];
    if (heroAttacks(mCurStep, mLineup)) {
        if (mPhase == 0)
            mHero->attack(opponent, mCurStep);
        else
            opponent.defense(*mHero, mCurStep);
    } else {
        if (mPhase == 0)
            opponent.attack(*mHero, mCurStep);
        else
            mHero->defense(opponent, mCurStep);
    }
}

// Called after each half of a step. The first call turns phase 0 to 1 and plays the defence of the
// same step; the second turns it back to 0 and moves on. In a round of two steps, the fourth call
// starts the next round or ends the fight.
void DlgFight::_stepFinish() {
    mPhase = (mPhase + 1) % 2;
    if (mPhase == 1) return _nextStep();
    if (mStep + 1 >= std::ssize(mRounds[mRound])) {
        if (mRound + 1 < std::ssize(mRounds)) {
            ++mRound;
            mStep = 0;
        } else {
            // mRound and mStep stay on the last step, so they remain valid indices into mRounds
            // after the end.
            mFinished = true;
        }
        return _nextRound();
    }
    ++mStep;
    _nextStep();
}

void DlgFight::onBtnSkip() {
    playSound("sound/snd_btn_02.mp3");
    // Set before the result is shown, so that a replay still under way that comes to _nextRound
    // does not show it a second time.
    mSkipped = true;
    _showResult();
}

} // namespace velmora
