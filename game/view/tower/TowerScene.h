// The state in which one tower stage is played: the map of 11 × 17 tiles with its pictures, the hero, the header of
// attack, defence and life, and the side panel. The play itself, touches, walks and replies, is in TowerPlay.cpp.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "game/core/Engine.h"
#include "game/core/NotificationCenter.h"
#include "game/data/tables/records/StageRoad.h"
#include "game/view/tower/TowerTile.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class ProgressText;
class TowerRole;
class UserImage;
struct xmlStageInfo;

// Gives a button one picture for its normal and pressed looks.
void setPicture(Button* button, const std::string& image);

class TowerScene : public Layer {
public:
    // The art set of each map, by node − 1: the floor, the walls' sheet and their pictures.
    static int artSet(int node);
    // Whether a story conversation of a foe shows now: never in a lesson, and with captions skipped only on the
    // newest stage.
    static bool showsConversation();

    void bind(layout::Binder& b);
    void onLoaded();

    void loadMap();
    void _refresh();
    void _refreshAtk();
    void _refreshLife();
    void _refreshAnimFreeCount();
    void _openUI();
    void _closeUI();

    void onBtnQuit();
    void onBtnSpeed();
    void onBtnAddLife();
    void onBtnView();
    void onBtnShow();
    void onBtnArrow();

    // For the play, its tests and the driver.
    TowerGrid& grid() { return mGrid; }
    TowerRole* role() const { return mRole; }
    Node* mapBase() const { return mNodeBase; }
    bool inputOn() const { return mInputOn; }
    TowerTileInfo* touchedTile() const { return mTouched; }
    const TilePath& path() const { return mPath; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onCleanup() override;

private:
    enum class Corner { LeftTop, RightTop, LeftBottom, RightBottom, Bottom };

    // The map's pictures (TowerPictures.cpp).
    bool _readMap();
    void _randBlock(bool side);
    void placeWall(Vec2 centre, int kind, int zOrder);
    void drawTile(TowerTileInfo& tile);
    Node* animated(Node* layer, std::vector<std::string> frames, Vec2 at, int zOrder);
    Node* glowingPair(const std::vector<std::string>& frames, float fadeIn, float hold, float fadeOut);
    void buildTapEffect();
    void playTapEffect();

    // The play (TowerPlay.cpp).
    void observeRun();
    void _onNotification(const NotificationObserver& note);
    void _touchTile(TowerTileInfo& tile);
    bool computePath(const TowerTileInfo& tile);
    void walkTo(TowerTileInfo& tile, int choice);
    void _fight();
    void clearTile(TowerTileInfo& tile);
    void _getHP();
    void _getGem();
    void _getKey();
    void flyAway(TowerTileInfo& tile, Vec2 to);
    void _buyLifeTip();
    void _buyLife();
    void _quit();
    // Stores the quick-battle switch and shows it on its button.
    void showSpeed(bool on);
    void onStepBack(TowerTileInfo& tile);

    // The side panel (TowerScene.cpp).
    Vec2 corner(Corner corner) const;
    void placePanel(bool open);
    void enableInput();

    Node *mNodeBase = nullptr, *mNodeLife = nullptr, *mNodeDetail = nullptr;
    Label* mTitle = nullptr;
    Sprite* mTitleBg = nullptr;
    Sprite *mIconAtk = nullptr, *mIconDef = nullptr;
    Label *mAtk = nullptr, *mAtkPlus = nullptr, *mDef = nullptr, *mDefPlus = nullptr;
    Button *mBtnQuit = nullptr, *mBtnAddLife = nullptr, *mBtnView = nullptr, *mBtnSpeed = nullptr;
    Button *mBtnShow = nullptr, *mBtnArrow = nullptr;
    Node *mNodeQuit = nullptr, *mNodeAddLife = nullptr, *mNodeEquip = nullptr, *mNodeSpeed = nullptr;
    Label *mLabelExit = nullptr, *mLabelAddLife = nullptr, *mLabelEquip = nullptr;
    Count* mAnimFreeCount = nullptr;
    UserImage* mAvatar = nullptr;
    Sprite* mAvatarBg = nullptr;
    Node* mNodeItemInfo = nullptr;
    Label *mGemAtk = nullptr, *mGemDef = nullptr, *mGemHP = nullptr;
    Label *mGemAtkTitle = nullptr, *mGemDefTitle = nullptr, *mGemHPTitle = nullptr;

    TowerRole* mRole = nullptr;
    ProgressText* mLife = nullptr;
    SpriteBatch *mWalls = nullptr, *mItems = nullptr, *mMonsters = nullptr;
    Sprite* mTapEffect = nullptr;
    Ref<Action> mTapAction;
    int mArtSet = 1;
    const xmlStageInfo* mStage = nullptr;

    TowerGrid mGrid;
    TowerTileInfo* mTouched = nullptr;
    Vec2 mTouchPoint;
    TilePath mPath;
    bool mInputOn = false, mTouchBusy = false, mPanelOpen = false, mPanelMoving = false;
};

} // namespace velmora
