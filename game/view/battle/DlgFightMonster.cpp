/*
 * Plays the hero's fight with one tower monster as a chain of blows, then shows the result title
 * and, after a win, the drop. refresh takes the tile from the opener's data and either goes
 * straight to the title or turns the record into a plan and starts the chain after a pause. Each
 * blow has two halves, strike and answer, and _stepFinish has to be called after each for the
 * chain to go on. A loss closes into a failure dialog, while a win ends in _close, which reports
 * to the tower. onLoaded has to run before refresh, as it makes the title and the hero's
 * animations.
 */
#include "game/view/battle/DlgFightMonster.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/battle/DropFlight.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {

LAYOUT_CLASS(DlgFightMonster);

int DlgFightMonster::msZorder = 1;

namespace {

using namespace monster_fight;

constexpr const char* kWonTitle = "pve_success_title.png";
constexpr const char* kLostTitle = "pve_failed_title.png";
constexpr float kTitleScale = 3.0f;

// The hero's run, two strokes and critical stroke, by action.
constexpr const char* gFightActionKeys[] = {"r", "a", "b", "c"};
// The run's 4 frames are counted from kRunFirstFrame, so they are 02 to 05; the strokes use 01 to
// 08.
constexpr int gFightActionFrames[] = {4, 8, 8, 8};
constexpr float gFightActionSpeeds[] = {0.03f, 0.05f, 0.05f, 0.05f};
constexpr int kRunFirstFrame = 2; // frame 1 is the rest pose
// Stops the build if the two run times ever differ, as they are kept in separate places.
static_assert(gRunActionTime == kRunTime);

float t(float units) {
    return units * gActionSpeed;
}

} // namespace

// The values 0 and 1 both count as a man; from 2 on the woman's pictures are used.
bool DlgFightMonster::isHeroMan() {
    return static_cast<int>(UserProxy::shared().user.sex) < 2;
}

std::string DlgFightMonster::restPose() const {
    return mHeroIsMan ? "man_fight_monster_r01.png" : "women_fight_monster_r01.png";
}

DlgFightMonster::DlgFightMonster()
    : mHero(std::make_unique<FightMonsterItemInfo>(this)), mMonster(std::make_unique<FightMonsterItemInfo>(this)) {}

DlgFightMonster::~DlgFightMonster() = default;

// Asked anew each time, by picturesAhead before the fight and by refresh as it opens. With the
// skip on, an ordinary stage gives false and a special one still gives true.
bool DlgFightMonster::isPlayed() {
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    return !dungeons.isSkipAnimation() || dungeons.tower.isSpecial;
}

std::vector<TextureCache::Ahead> DlgFightMonster::picturesAhead(int monsterId) {
    // A quick battle shows only its result.
    if (!isPlayed()) return {{kWonTitle, kTitleScale}, {kLostTitle, kTitleScale}};
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    const bool man = isHeroMan();
    frames.addSheet(man ? "man_fight_monster_anim.plist" : "women_fight_monster_anim.plist");
    frames.addSheet("fight_eftext.plist");
    frames.addSheet("slash.plist");
    std::vector<TextureCache::Ahead> pictures;
    // The run goes to 4 + 2 - 1 = 5 here, because frame 01, the rest pose, is drawn too though the
    // run leaves it out. With three strokes of 8 that makes 29 frames.
    for (std::size_t action = 0; action < std::size(gFightActionKeys); ++action)
        for (int n = 1; n <= gFightActionFrames[action] + (action == 0 ? kRunFirstFrame - 1 : 0); ++n)
            frames.addAhead(pictures,
                            formatText(man ? "man_fight_monster_%s%02d.png" : "women_fight_monster_%s%02d.png",
                                       gFightActionKeys[action], n));
    for (const char* text : {"fight_criticle.png", "fight_block.png", "fight_reflect.png"})
        frames.addAhead(pictures, text);
    frames.addAhead(pictures, "slash01.png"); // built, and never played
    pictures.insert(pictures.end(),
                    {{"fight_number.png"}, {kBarImage}, {kWonTitle, kTitleScale}, {kLostTitle, kTitleScale}});
    // Monster 12 is m0012.png. An id of 0, which getMonsterId gives without a tile, adds no
    // picture.
    if (monsterId > 0) pictures.push_back({formatText("m%04d.png", monsterId)});
    return pictures;
}

void DlgFightMonster::readyAhead(int monsterId) {
    TextureCache::shared().prepare(picturesAhead(monsterId));
}

void DlgFightMonster::bind(layout::Binder& b) {
    b.member("mHeroNodeBase", mHeroNodeBase);
    b.member("mEnemyNodeBase", mEnemyNodeBase);
    b.member("mHeroPicNode", mHeroPicNode);
    b.member("mEnemyPicNode", mEnemyPicNode);
    b.member("mHeroPic", mHeroPic);
    b.member("mEnemyPic", mEnemyPic);
    b.member("mHeroProgressBg", mHeroProgressBg);
    b.member("mEnemyProgressBg", mEnemyProgressBg);
    b.member("mHeroProgressEffect", mHeroProgressEffect);
    b.member("mEnemyProgressEffect", mEnemyProgressEffect);
    b.member("mNodeResult", mNodeResult);
    b.member("mEquipTitle", mEquipTitle).text("GetReward");
    b.member("mEquipName", mEquipName);
    b.member("mEquip", mEquip);
    b.member("mPropIcon", mPropIcon);
    b.member("mSpriteRect", mSpriteRect);
    b.member("mNodeDrop", mNodeDrop);
}

void DlgFightMonster::onLoaded() {
    for (Node* node : std::initializer_list<Node*>{mEquipTitle, mEquipName, mSpriteRect, mEquip, mPropIcon})
        node->setVisible(false);
    mEquip->setTouch(false);
    mPropIcon->setTouch(false);

    // Whatever the layout put in the node goes, so the title made here is its only child.
    // mResultTitle is a plain pointer to that child and holds only while it stays there.
    mNodeResult->removeAllChildren();
    const auto title = Sprite::create(kWonTitle);
    title->setScale(kTitleScale);
    mResultTitle = mNodeResult->addChild(title);
    mNodeResult->setVisible(false);
    // Either title opens at its largest at the end: both are ready from the first frame.
    TextureCache::shared().prepare({{kWonTitle, kTitleScale}, {kLostTitle, kTitleScale}});

    // Read once, so that the sheet, the animations and restPose all agree on the same set of
    // pictures.
    const bool man = mHeroIsMan = isHeroMan();
    SpriteFrameCache::shared().addSheet(man ? "man_fight_monster_anim.plist" : "women_fight_monster_anim.plist");
    for (std::size_t action = 0; action < mFightActions.size(); ++action) {
        std::vector<std::string> frames;
        const int first = action == 0 ? kRunFirstFrame : 1;
        for (int n = first; n < first + gFightActionFrames[action]; ++n)
            frames.push_back(formatText(man ? "man_fight_monster_%s%02d.png" : "women_fight_monster_%s%02d.png",
                                        gFightActionKeys[action], n));
        mFightActions[action] = act::animate(t(gFightActionSpeeds[action]), frames);
    }
    // The count is shared by all fights, and each layout that loads starts it again from 1.
    msZorder = 1;
}

void DlgFightMonster::refresh() {
    // Done first, as _parseJson asks getMonsterId for the tile's monster. Without tile data an
    // earlier tile is kept.
    if (const TowerTileParam* given = towerTileParam(getUserData())) mTile = given->tile;
    if (!isPlayed()) {
        mHeroNodeBase->setVisible(false);
        mEnemyNodeBase->setVisible(false);
        // A quick battle never builds a plan; the title and result read the win from the record
        // itself.
        _playFinishAction();
        return;
    }
    mHeroNodeBase->setVisible(true);
    mEnemyNodeBase->setVisible(true);
    _parseJson();
    runAction(act::after(t(kFirstBlow), {this, &DlgFightMonster::_nextRound}));
}

void DlgFightMonster::_parseJson() {
    const BattleInfo& battle = FightProxy::shared().battle;
    mHero->setup(FighterType::Hero, battle.getTarget(true),
                 {mHeroNodeBase, mHeroPicNode, mHeroPic, mHeroProgressBg, mHeroProgressEffect});
    mMonster->setup(FighterType::Monster, battle.getTarget(false),
                    {mEnemyNodeBase, mEnemyPicNode, mEnemyPic, mEnemyProgressBg, mEnemyProgressEffect});
    mHero->createItem(0);
    // The monster's picture comes from the touched tile, not from the record.
    mMonster->createItem(getMonsterId());
    mPlan = planMonsterFight(battle);
    mBlow = 0;
    // A record without blows counts as finished, which keeps _nextStep from indexing an empty
    // list.
    mFinished = mPlan.blows.empty();
}

// Runs at the start and again after the last blow, not between blows. The second time it finds
// mFinished set and leads to the title after a pause.
void DlgFightMonster::_nextRound() {
    if (mFinished) {
        runAction(act::after(t(kLastPause), {this, &DlgFightMonster::_playFinishAction}));
        return;
    }
    mPhase = 0;
    _nextStep();
}

// If the hero strikes, phase 0 calls his attack on the monster and phase 1 the monster's defense
// against him; for a monster's blow the two change places.
void DlgFightMonster::_nextStep() {
    const MonsterBlow& blow = mPlan.blows[mBlow];
    FightMonsterItemInfo& striker = blow.heroStrikes ? *mHero : *mMonster;
    FightMonsterItemInfo& struck = blow.heroStrikes ? *mMonster : *mHero;
    if (mPhase == 0)
        striker.attack(struck, blow);
    else
        struck.defense(striker, blow);
}

void DlgFightMonster::_stepFinish() {
    mPhase = (mPhase + 1) % 2;
    if (mPhase == 1) return _nextStep();
    // The index is raised before the test, so it is compared before _nextStep uses it: with two
    // blows it becomes 1 and the second is played, then 2, and the fight ends.
    if (++mBlow >= mPlan.blows.size()) {
        mFinished = true;
        return _nextRound();
    }
    _nextStep();
}

void DlgFightMonster::_playFinishAction() {
    post("kVCTowerFightRefreshLife");
    const bool won = FightProxy::shared().battle.win;
    // The title was made with the won picture, so a lost fight needs the change before the node is
    // shown.
    mResultTitle->setImage(won ? kWonTitle : kLostTitle);
    mNodeResult->setVisible(true);
    mResultTitle->setVisible(true);
    // Sets the size the shrinking starts from: the title drops from 3 to 1 in 0.5 units with an
    // elastic end, and only then does the result follow.
    mResultTitle->setScale(kTitleScale);
    mResultTitle->runAction(act::sequence(act::easeElasticOut(act::scaleTo(t(0.5f), 1), 0.5f),
                                          act::call({this, &DlgFightMonster::_showResult})));
}

void DlgFightMonster::_showResult() {
    if (!FightProxy::shared().battle.win) {
        close();
        Framework::shared().popup(DungeonsProxy::shared().tower.isSpecial ? "SpecialFailedDialog" : "DlgTowerFailed");
        return;
    }
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    // Equipment comes before a prop, so an award with both shows only the equipment. A prop id
    // below 1 means no prop.
    if (award.equip) {
        const EquipInfo& piece = *award.equip;
        mEquipTitle->setVisible(true);
        mEquipName->setVisible(true);
        mEquip->setVisible(true);
        mEquipName->setString(formatText("[%s]", piece.getName()));
        mEquipName->setColor(EquipInfo::getNameColor(piece.templateId));
        mEquip->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        _flyDrop();
    } else if (award.propId >= 1) {
        mPropIcon->setInfo(award.propId, false);
        mPropIcon->setTouchPriority(priorityAhead(kControlLead));
        mPropIcon->setScale(0.87f);
        mPropIcon->setVisible(true);
        mPropIcon->setTouch(true);
        mEquipTitle->setVisible(true);
        mEquipName->setVisible(true);
        mEquipName->setString(formatText("[%s]", xmlPropInfo::getName(award.propId)));
        _flyDrop();
    } else {
        // With no drop there is no flight to call _close at its end, so a delay of 0.6 units does
        // it instead.
        runAction(act::after(t(0.6f), {this, &DlgFightMonster::_close}));
        return;
    }
    // Reached only with a drop. The name hides after 0.8 units on its own, while the flight
    // decides when the dialog closes.
    mEquipName->runAction(act::sequence(act::delay(t(0.8f)), act::hide()));
}

void DlgFightMonster::_flyDrop() {
    playSound("sound/fight_drop.mp3");
    mNodeDrop->setScale(kDropStartScale);
    mNodeDrop->runAction(dropFlight({this, &DlgFightMonster::_close}));
}

// Only a won fight comes here, from the end of the drop's flight or from the delay that stands in
// for it. The tile goes along with the message if the opener gave one; otherwise the message is
// posted without it.
void DlgFightMonster::_close() { // NOLINT(bugprone-virtual-near-miss): not an override, as the header says
    close();
    if (mTile)
        post("kVCTowerFightSuccess", *mTile);
    else
        post("kVCTowerFightSuccess");
    QNPlayerGuide::shared().nextStep();
}

} // namespace velmora
