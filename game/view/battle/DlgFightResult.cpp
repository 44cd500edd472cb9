// What a team fight shows once its last step is done, by the fight's kind, and what closing it does.
#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/net/social/ArenaCommands.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/guide/QNPlayerGuide.h"

namespace velmora {
namespace {

// Presents a finished team fight as a win or a loss, fills the reward or arena panel that the
// fight's kind calls for, and on closing sends the player on to what follows that kind.
// _showResult branches on mWin into showWon or showLost; both schedule _readyForClose once the
// mask has faded in and stood a moment, and onBtnClose ignores presses until mReady is set.
// closeFor then branches on the same kind. Coins, ranks and drops come from mBattle->result, while
// item awards come from DungeonsProxy's curAward, so both must be filled before the result is
// shown.
constexpr int kMaskOpacity = 180;
constexpr float kMaskFade = 0.5f, kMaskStay = 0.5f;
constexpr float kTitleScale = 3.0f, kTitleDelay = 0.5f, kTitleGrow = 1.0f, kTitlePeriod = 0.5f;
constexpr float kLineGrow = 0.5f, kLineScale = 1.3f;
constexpr float kLightDelay = 0.5f, kLightGrow = 0.5f, kLightScale = 1.2f, kLightTurn = 1.0f, kLightDegrees = 40;
constexpr float kExtraItemDelay = 0.4f; // real time

// Where the close button and the frames stand, by what the layer shows.
constexpr float kCloseUnderBossReward = 240, kCloseUnderEliteReward = 170, kClosePlain = 322;
constexpr float kCloseUnderArena = 266;
constexpr float kCloseLost = 440, kCloseUnderLostArena = 348;
constexpr Vec2 kBossRewardAt{320, 400}, kEliteRewardAt{320, 372};
constexpr Size kBossRewardSize{284, 218}, kEliteRewardSize{284, 300};
constexpr Size kArenaWonSize{384, 204}, kArenaLostSize{384, 164};
constexpr float kArenaWonBgY = 413, kArenaLostBgY = 440, kArenaLostLayerY = 55;
constexpr float kFreeCoinIconY = 445, kFreeCoinY = 447, kFreeCreditY = 386, kFreeLostLift = 30;

// Scales a length by gActionSpeed, so a larger value means slower: 0.5 units at 0.5 last 0.25. The
// value is read when an action is built, so a later change leaves that action's length as it was.
float t(float units) {
    return units * gActionSpeed;
}

// Emptying the holder first keeps a second result from stacking its title on the first. The
// returned Ref lets showWon animate the title; showLost drops it and leaves the sprite to its
// holder.
Ref<Sprite> titleIn(Node& holder, const char* picture) {
    holder.removeAllChildren();
    auto title = Sprite::create(picture);
    holder.addChild(title);
    return title;
}

} // namespace

// The button is enabled at once although closing is not yet allowed; the guard in onBtnClose does
// the holding back. Any mWin other than 1 counts as a loss.
void DlgFight::_showResult() {
    mBtnClose->setVisible(true);
    mBtnClose->setEnabled(true);
    if (mWin == 1)
        showWon();
    else
        showLost();
}

void DlgFight::showWon() {
    playSound("sound/fight_success.mp3");
    const Ref<Sprite> title = titleIn(*mNodeSuccessBg, "pve_success_title.png");
    mSuccessLayer->setVisible(true);
    mSuccessMask->setOpacity(0);
    mSuccessMask->runAction(act::fadeTo(t(kMaskFade), kMaskOpacity));
    // The delay covers the mask's fade and its stay, 0.5 + 0.5 = 1 unit. It runs on the layer,
    // apart from the mask's own action.
    mSuccessLayer->runAction(
        act::sequence(act::delay(t(kMaskFade + kMaskStay)), act::call({this, [this] { _readyForClose(); }})));
    mWinLine->setVisible(true);
    mWinLine->setScaleX(0);
    mWinLine->runAction(act::scaleTo(t(kLineGrow), kLineScale));
    // The title waits unseen at three times its size, appears after 0.5 units and springs down to
    // 1 over one more. It settles at 1.5 units, half a unit after the _readyForClose callback.
    title->setVisible(false);
    title->setScale(kTitleScale);
    title->runAction(act::sequence(act::delay(t(kTitleDelay)), act::show(),
                                   act::easeElasticOut(act::scaleTo(t(kTitleGrow), 1), kTitlePeriod)));
    mSuccessLight->setVisible(true);
    mSuccessLight->setScale(0);
    mSuccessLight->runAction(act::sequence(act::delay(t(kLightDelay)), act::scaleTo(t(kLightGrow), kLightScale)));
    // The endless turn needs an action of its own, since nothing placed after it in a sequence
    // would ever run. At 40 degrees a unit a full circle takes 9 units; the turn also goes on
    // while the light is still at scale 0.
    mSuccessLight->runAction(act::repeatForever(act::rotateBy(t(kLightTurn), kLightDegrees)));

    switch (kind()) {
    case FightKind::TowerBoss:
    case FightKind::EliteBoss: showBossReward(); break;
    case FightKind::Arena:
    case FightKind::FreeArena: showArenaResult(true); break;
    // Kinds without a panel, the raids among them, hide both layers and use the plain button
    // height.
    default:
        mRewardLayer->setVisible(false);
        mPvpLayer->setVisible(false);
        mBtnClose->setPositionY(kClosePlain);
        mPropIcon->setTouch(false);
    }
}

// Fills the single reward place by priority: the first dropped equipment, else the award's item,
// else the word for none. Further drops are not shown here. Touch goes off first and only the item
// branch turns it on again, so the item icon does not answer touches while equipment stands in its
// place.
void DlgFight::showBossReward() {
    mRewardLayer->setVisible(true);
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    const std::vector<EquipInfo>& drops = mBattle->result.drops;
    mPropIcon->setTouch(false);
    if (!drops.empty()) {
        const EquipInfo& piece = drops.front();
        mSuccessEquipName->setString(piece.getName());
        mSuccessEquipName->setColor(piece.getNameColor());
        mSuccessEquip->setInfo(&piece, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        mSuccessEquip->setVisible(true);
        mSpriteRect->setVisible(true);
        mPropIcon->setVisible(false);
    } else if (award.propId >= 1) {
        mPropIcon->setInfo(award.propId, false);
        mPropIcon->setVisible(true);
        mPropIcon->setTouch(true);
        mSuccessEquipName->setString(xmlPropInfo::getName(award.propId));
        mSuccessEquip->setVisible(false);
        mSpriteRect->setVisible(false);
    } else {
        // Nothing was won: the equipment frame stays visible, but no piece is set on it.
        mSuccessEquipName->setString(tr("None"));
        mSuccessEquip->setVisible(true);
        mSpriteRect->setVisible(true);
        mPropIcon->setVisible(false);
    }

    // An elite boss also pays coins and experience, so its panel is 300 high instead of 218 and
    // the button moves from 240 down to 170 to clear it. A tower boss hides those four labels and
    // returns before they are filled.
    const bool elite = kind() == FightKind::EliteBoss;
    for (Label* label : {mSucceedCoinTitle, mSucceedCoin, mSucceedExpTitle, mSucceedExp}) label->setVisible(elite);
    mSuccessRewardBg->setPosition(elite ? kEliteRewardAt : kBossRewardAt);
    mSuccessRewardBg->setContentSize(elite ? kEliteRewardSize : kBossRewardSize);
    mBtnClose->setPositionY(elite ? kCloseUnderEliteReward : kCloseUnderBossReward);
    if (!elite) return;
    mSucceedCoin->setString(gTQCommaPrint(mBattle->result.coin));
    mSucceedExp->setString(gTQCommaPrint(mBattle->result.exp));
    // campaignPropId is an item on top of the one in the panel, so it gets a popup of its own. The
    // delay does not go through t(), so a faster fight does not shorten it.
    if (award.campaignPropId >= 1) runAction(act::after(kExtraItemDelay, {this, &DlgFight::_showChunJieLiBaoTip}));
}

// Serves both outcomes of both arenas. The free arena has no rank row and a loss has no credit
// row; the texts are set regardless and only visibility decides what is seen.
void DlgFight::showArenaResult(bool won) {
    const FightResult& result = mBattle->result;
    const bool free = kind() == FightKind::FreeArena;
    mRewardLayer->setVisible(false);
    mPvpLayer->setVisible(true);
    mPvpLayer->setPositionY(won ? 0 : kArenaLostLayerY);
    mRank->setString(gTQCommaPrint(result.rank));
    mCoin->setString(gTQCommaPrint(result.coin));
    mCredit->setString(gTQCommaPrint(result.credit));
    mRankTitle->setVisible(!free);
    mRank->setVisible(!free);
    mCreditTitle->setVisible(won);
    mCredit->setVisible(won);
    mBtnClose->setPositionY(won ? kCloseUnderArena : kCloseUnderLostArena);
    mPvpBg->setContentSize(won ? kArenaWonSize : kArenaLostSize);
    mPvpBg->setPositionY(won ? kArenaWonBgY : kArenaLostBgY);
    // The ranked arena keeps the rows where the layout put them; only the free arena has to close
    // the gap left by its hidden rank.
    if (!free) return;
    if (won) {
        mCoinIcon->setPositionY(kFreeCoinIconY);
        mCoinTitle->setPositionY(kFreeCoinY);
        mCoin->setPositionY(kFreeCoinY);
        mCreditTitle->setPositionY(kFreeCreditY);
        mCredit->setPositionY(kFreeCreditY);
    } else {
        // The lift is relative to where each node stands, so it counts on the layout's own
        // positions: a row at 400 goes to 430, and running this twice would take it to 460.
        for (Node* node : std::initializer_list<Node*>{mCoin, mCoinIcon, mCoinTitle})
            node->setPositionY(node->getPosition().y + kFreeLostLift);
    }
}

void DlgFight::showLost() {
    playSound("sound/fight_failed.mp3");
    titleIn(*mNodeFailedBg, "pve_failed_title.png");
    mFailedLayer->setVisible(true);
    mPropIcon->setTouch(false);
    mFailedMask->setOpacity(0);
    mFailedMask->runAction(act::fadeTo(t(kMaskFade), kMaskOpacity));
    mFailedLayer->runAction(
        act::sequence(act::delay(t(kMaskFade + kMaskStay)), act::call({this, [this] { _readyForClose(); }})));
    switch (kind()) {
    case FightKind::Arena:
    case FightKind::FreeArena: showArenaResult(false); break;
    default: mCompareLayer->setVisible(false); mBtnClose->setPositionY(kCloseLost);
    }
}

// Reads curAward when the delay has passed, not when it was scheduled, so the award must still be
// in place then. The text is handed over before popup, which takes nothing but the dialog's name.
void DlgFight::_showChunJieLiBaoTip() {
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    AlertDialog::initContent(tr("ExtraGetPropTip", xmlPropInfo::getName(award.campaignPropId), award.campaignPropCount),
                             true);
    Framework::shared().popup("AlertDialog");
}

void DlgFight::onBtnClose() {
    if (!mReady) return;
    playSound("sound/snd_btn_02.mp3");
    closeFor(kind());
}

void DlgFight::closeFor(FightKind fightKind) {
    Framework& frame = Framework::shared();
    switch (fightKind) {
    // These kinds close first, then announce the outcome and move the guide on. They return
    // instead of breaking, so the common ending below does not close the dialog a second time.
    case FightKind::TowerBoss:
    case FightKind::SpecialBoss:
        close();
        post(mWin == 1 ? "kVCTowerFightSuccess" : "kVCTowerFightFailed");
        QNPlayerGuide::shared().nextStep();
        gActionSpeed = mSavedSpeed;
        return;
    case FightKind::Arena: getPvpChallengeList(); break;
    case FightKind::FreeArena: post("VDlgFightClose"); break;
    // The elite reply left the rise for the end of its replay.
    case FightKind::EliteBoss: LevelUpDialog::popupRise(mBefore); break;
    case FightKind::RaidOnMap:
    case FightKind::RaidFromList:
        // One invitation or card per fight, however often the button is pressed.
        if (mRaidOpened) break;
        // A win on the map prepares the raid's data before the card opens, so the card finds it
        // ready. A win from the list opens nothing, and a loss of either kind opens the helper
        // dialog.
        if (mWin == 1 && fightKind == FightKind::RaidOnMap) {
            RaidBossInfoDialog::msRaidBossPos = 1;
            RaidFighter& raid = DungeonsProxy::shared().tower.raid;
            raid.hurtCount = 1;
            raid.time = 0;
            frame.popup("RaidBossInfoDialog");
        } else if (mWin != 1) {
            frame.popup("RaidHelperDialog");
        }
        mRaidOpened = true;
        break;
    default: break;
    }
    // gActionSpeed is global and also times actions outside this dialog, so the fight's own speed
    // must not outlive it.
    gActionSpeed = mSavedSpeed;
    close();
}

} // namespace velmora
