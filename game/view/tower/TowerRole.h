// The hero on the tower's map: stands on one tile, faces one way, walks a path tile by tile and, on arrival, acts on
// the tile it was sent to (a fight, a box, a pick-up, the exit).
#pragma once

#include <array>

#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/core/Engine.h"
#include "game/data/player/user/UserVO.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/tower/TowerTile.h"

namespace velmora {

class TowerScene;

// One step of a walk lasts this, times the run's animation factor.
inline constexpr float kStepSeconds = 0.2f;

class TowerRole : public Node {
public:
    static Ref<TowerRole> create(Sex sex) { return make<TowerRole>(sex); }
    explicit TowerRole(Sex sex);

    void setScene(TowerScene* scene) { mScene = scene; }
    void setDirection(TowerRoleDirection direction);
    TowerRoleDirection getDirection() const { return mDirection; }
    void enter();
    // Ignored while a walk runs.
    void moveTo(const TilePath& path, TowerTileInfo* target, int choice);
    // Undoes the last step of a walk at once, without turning.
    void goback();
    void setArrowState(bool shown);

    bool isMoving() const { return mMoving; }
    // The tile that the walk ends on; null before the first.
    const TowerTileInfo* getTarget() const { return mTarget; }
    TilePos getTile() const { return {mTileX, mTileY}; }
    void setTile(int x, int y) {
        mTileX = x;
        mTileY = y;
    }
    int getChoice() const { return mChoice; }

    // Each faces that way and plays the step's sound.
    void _turnUp() { turn(TowerRoleDirection::Up); }
    void _turnDown() { turn(TowerRoleDirection::Down); }
    void _turnLeft() { turn(TowerRoleDirection::Left); }
    void _turnRight() { turn(TowerRoleDirection::Right); }
    void _moveToFinish();

protected:
    void onCleanup() override;

private:
    void turn(TowerRoleDirection direction);
    void _act(TowerTileInfo& target);

    bool mFemale; // the "fe" pictures
    bool mMoving = false;
    int mTileX = 0, mTileY = 0;
    Sprite* mBody = nullptr;
    Sprite* mEnter = nullptr;
    Sprite* mArrow = nullptr;
    std::array<Ref<Action>, 4> mWalks;
    Ref<Action> mEnterAction, mWalk;
    TowerRoleDirection mDirection = TowerRoleDirection::Up;
    TowerScene* mScene = nullptr;
    Audio::EffectId mStepSound = Audio::kNoEffect;
    TowerTileInfo* mTarget = nullptr;
    int mChoice = 0;
};

} // namespace velmora
