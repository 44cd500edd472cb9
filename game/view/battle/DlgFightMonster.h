// The replay of a fight between the hero and one tower monster, from the fight record of `FightProxy`. The opener
// passes the touched tile; a won fight shows the drop flying into the bag and hands the tile back to the tower.
#pragma once

#include <array>
#include <memory>

#include "engine/Forward.h"
#include "engine/render/TextureCache.h"
#include "game/core/screen/Dialog.h"
#include "game/view/battle/FightMonsterItem.h"
#include "game/view/tower/TowerTile.h"

namespace velmora {

class EquipIcon;
class ItemIcon;

class DlgFightMonster : public Dialog {
public:
    // The run, the two strokes and the critical stroke of the hero, built when the layout loads; each fight has its
    // own, so that one closed over another takes nothing from it.
    std::array<Ref<Tween>, 4> mFightActions;
    // Grows with every move, so that the fighter who moves stands in front.
    static int msZorder;

    // By the player's gender: the hero's pictures are the man's or the woman's. A fight keeps those it loaded with, so
    // that a gender changed while it plays asks for no picture of a sheet that it has not loaded.
    static bool isHeroMan();
    std::string restPose() const;

    DlgFightMonster();
    ~DlgFightMonster() override;

    // Whether the blows are played: not in a quick battle outside a special stage, which shows only the result.
    static bool isPlayed();
    // What a fight with that monster draws, known before its record: the hero's frames, the monster, the words and
    // numbers, and both result titles at the size they open at.
    static std::vector<engine::TextureCache::Ahead> picturesAhead(int monsterId);
    // Asked for as the fight is asked of the server, so that the frames while its reply is on its way decode and
    // place them, and its first frame draws them at once.
    static void readyAhead(int monsterId);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void _parseJson();
    void _nextRound();
    void _nextStep();
    void _stepFinish();
    void _playFinishAction();
    void _showResult();
    // Closes, then reports the won fight; a step of its own, not another `close`.
    void _close(); // NOLINT(bugprone-virtual-near-miss)

    const MonsterFightPlan& getPlan() const { return mPlan; }
    bool isFinished() const { return mFinished; }
    FightMonsterItemInfo& getHero() { return *mHero; }
    FightMonsterItemInfo& getMonster() { return *mMonster; }
    int getMonsterId() const { return mTile ? mTile->param : 0; }

private:
    bool mHeroIsMan = true; // as the layout loaded
    void _flyDrop();

    std::unique_ptr<FightMonsterItemInfo> mHero, mMonster;
    MonsterFightPlan mPlan;
    std::size_t mBlow = 0;
    int mPhase = 0; // 0 the blow, 1 its answer
    bool mFinished = false;
    std::optional<TowerTileInfo> mTile;
    Sprite* mResultTitle = nullptr;

    Node *mHeroNodeBase = nullptr, *mEnemyNodeBase = nullptr;
    Node *mHeroPicNode = nullptr, *mEnemyPicNode = nullptr;
    Sprite *mHeroPic = nullptr, *mEnemyPic = nullptr;
    Sprite *mHeroProgressBg = nullptr, *mEnemyProgressBg = nullptr;
    Sprite *mHeroProgressEffect = nullptr, *mEnemyProgressEffect = nullptr;
    Node* mNodeResult = nullptr;
    Label *mEquipTitle = nullptr, *mEquipName = nullptr;
    EquipIcon* mEquip = nullptr;
    ItemIcon* mPropIcon = nullptr;
    Node* mSpriteRect = nullptr;
    Node* mNodeDrop = nullptr;
};

} // namespace velmora
