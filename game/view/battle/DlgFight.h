// The replay of a fight between the hero and one to three opponents, step by step from the fight record of
// `FightProxy`, then the result of its kind; closing hands control back to whoever asked for the fight. Boss, elite,
// arena, raid and world-boss fights all play here.
#pragma once

#include <array>
#include <memory>

#include "engine/Forward.h"
#include "engine/action/Action.h"
#include "engine/render/TextureCache.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/user/UserVO.h"
#include "game/view/battle/FightItemInfo.h"

namespace velmora {

class EquipIcon;
class ItemIcon;
class ProgressText;

class DlgFight : public Dialog {
public:
    // The block's flare, the critical's light and its burst: one of each a fight, moved to the slot that needs it.
    // Each fight has its own, so that one that closes takes nothing from another that still plays.
    Ref<Sprite> mBlockImage, mCriticleImage, mCriticleImage1;
    Ref<Action> mBlockAction, mCriticleAction, mCriticleAction1;

    DlgFight();
    ~DlgFight() override;

    // Whom a fight is against, as far as it is known before its record: a figure, who strikes with the frames of its
    // sex, or a picture (a boss's, a goblin's) drawn at `scale`; neither where it is not known. `background` is the
    // fight's own, where it has one rather than one rolled as it opens.
    struct Foe {
        bool figure = false;
        Sex sex = Sex::None;
        std::string picture;
        float scale = 1;
        std::string background;
    };
    // A boss of the boss table (0 for none), as a fight of that kind draws it.
    static Foe boss(FightKind kind, int bossId);
    // The world boss of the day, before its fight.
    static Foe worldBoss();
    // What a fight draws that is known before its record: the hero's frames at the size he swells to as
    // he strikes, the words, numbers, slash and flares at their largest, the bars, and the foe's frames or picture at
    // the size it swells to.
    static std::vector<engine::TextureCache::Ahead> picturesAhead(const Foe& foe);
    // Asked for as the fight is asked of the server, so that the frames while its reply is on its way decode and
    // place them, and its first frame draws them at once.
    static void readyAhead(const Foe& foe);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void _parseJson();
    void _createItem();
    const FightTarget& _getTarget(bool mine) const;
    void _start();
    void _nextRound();
    void _nextStep();
    void _stepFinish();
    void _showResult();
    void _readyForClose() { mReady = true; }
    void _showChunJieLiBaoTip();
    void onBtnClose();
    void onBtnSkip();

    bool isFinished() const { return mFinished; }
    bool isReady() const { return mReady; }
    const std::vector<FightRound>& getRounds() const { return mRounds; }
    const TeamFightLineup& getLineup() const { return mLineup; }
    FightItemInfo& getHero() { return *mHero; }
    FightItemInfo& getEnemy(int slot) { return *mEnemies[slot]; }
    int getWin() const { return mWin; }

private:
    FightKind kind() const;
    void showWon();
    void showLost();
    void showBossReward();
    void showArenaResult(bool won);
    void closeFor(FightKind fightKind);

    std::unique_ptr<FightItemInfo> mHero;
    std::array<std::unique_ptr<FightItemInfo>, team_fight::kSlots> mEnemies;
    std::vector<FightRound> mRounds;
    TeamFightLineup mLineup;
    int mRound = 0, mStep = 0;
    int mPhase = 0; // 0 the attack, 1 the defence
    FightAttackInfo mCurStep;
    bool mFinished = false, mSkipped = false, mRaidOpened = false, mReady = false;
    int mWin = 1;
    BattleInfo* mBattle = nullptr;
    float mSavedSpeed = 0.5f;
    UserVO mBefore; // the player before the fight, whose rise shows when an elite fight closes

    Node *mNodeHero = nullptr, *mNodeEnemy1 = nullptr, *mNodeEnemy2 = nullptr, *mNodeEnemy3 = nullptr;
    Label *mLabelRound = nullptr, *mLabelRound1 = nullptr;
    Sprite* mBg = nullptr;
    Button *mBtnSkip = nullptr, *mBtnClose = nullptr;
    Sprite *mImgSelf = nullptr, *mImgOther = nullptr, *mImgBgSelf = nullptr, *mImgBgOther = nullptr;
    Label *mNameSelf = nullptr, *mNameOther = nullptr;
    Sprite *mVipSelf = nullptr, *mVipOther = nullptr;
    Node* mSuccessLayer = nullptr;
    ColorLayer* mSuccessMask = nullptr;
    Sprite* mSuccessLight = nullptr;
    Node* mNodeSuccessBg = nullptr;
    Sprite* mWinLine = nullptr;
    Node* mRewardLayer = nullptr;
    Label *mSuccessReward = nullptr, *mSuccessEquipName = nullptr;
    NineSlice* mSuccessRewardBg = nullptr;
    EquipIcon* mSuccessEquip = nullptr;
    Node* mSpriteRect = nullptr;
    ItemIcon* mPropIcon = nullptr;
    Label *mSucceedCoinTitle = nullptr, *mSucceedCoin = nullptr, *mSucceedExpTitle = nullptr, *mSucceedExp = nullptr;
    Node* mPvpLayer = nullptr;
    NineSlice* mPvpBg = nullptr;
    Label *mRankTitle = nullptr, *mRank = nullptr, *mCoinTitle = nullptr, *mCoin = nullptr;
    Sprite* mCoinIcon = nullptr;
    Label *mCreditTitle = nullptr, *mCredit = nullptr;
    Node* mFailedLayer = nullptr;
    ColorLayer* mFailedMask = nullptr;
    Node* mNodeFailedBg = nullptr;
    Node* mCompareLayer = nullptr;
    Label *mFailedNamePlayer = nullptr, *mFailedNameOther = nullptr;
    Label *mFailedAtkPlayer = nullptr, *mFailedDefPlayer = nullptr, *mFailedLifePlayer = nullptr;
    Label *mFailedAtkOther = nullptr, *mFailedDefOther = nullptr, *mFailedLifeOther = nullptr;
};

} // namespace velmora
