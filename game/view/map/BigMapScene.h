// The world map, the "Pve" tab: a painted world of 1800 × 1280 with a node for each map that the stage progress has
// reached, a road between them, and around it the header, the corner reward buttons and a bottom bar into the elite,
// special, idle-farming, world-boss and daily screens.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class ColorLayer;
class Label;
class ScrollView;
class Sprite;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class Count;
class MainMenu;
class TaskContent;
class UserInfo;

// The ground of the map, under its nodes: a tap that does not drag tells the owner, and the scroll view still drags.
class MapGround : public Node {
public:
    MapGround(ScrollView& scroll, Callback<> onTap);
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    ScrollView* mScroll;
    Callback<> mOnTap;
};

class BigMapScene : public Layer {
public:
    static constexpr int kRaidTag = 101, kRaidGlowTag = 301; // plus the map's index
    static constexpr float kBarHiddenY = -100;
    static constexpr float kDoubleTapSeconds = 0.2f;
    static constexpr int kWorldBossLevel = 40;
    static constexpr float kBindBoxScale = 1.5f;

    static inline bool msUIStateOpen = true; // the bottom bar is out
    static inline bool isSmall = false;      // the map is zoomed out
    static inline double sScaleTime = 0;     // of the last tap on the map's ground

    // What the map's first frame draws, for the loader to ready while it waits for its downloads.
    static std::vector<TextureCache::Ahead> picturesAhead();

    void bind(layout::Binder& b);
    void onLoaded();
    // Builds the map, once.
    void refresh();
    void update(float seconds) override;

    void onBtnHero();
    void onBtnSpecial();
    void onBtnHook();
    void onBtnWorldBoss();
    void onBtnDaily();
    void onBtnShow();
    void onBtnFirstCharge();
    void onBtnOpenTest();
    void onBtnBindBox();
    void onBtnItem(Button& node);
    void onBtnScaleMap();

    ScrollView* getScroll() const { return mScroll; }
    const std::vector<Node*>& getNodeHolders() const { return mNodeHolders; }
    Node* getArrowHost() const { return mArrowHost; }
    Sprite* getRing() const { return mRing; }

    ScrollView* mScroll = nullptr;
    ColorLayer* mRefreshBg = nullptr;
    Label* mRefreshTime = nullptr;
    Node *mFirstChargeNode = nullptr, *mOpenTestNode = nullptr, *mBindBoxNode = nullptr, *mBtnNodes = nullptr;
    Button *mBtnFirstCharge = nullptr, *mBtnOpenTest = nullptr, *mBtnBindBox = nullptr;
    Button *mBtnHero = nullptr, *mBtnSpecial = nullptr, *mBtnHook = nullptr, *mBtnWorldBoss = nullptr,
           *mBtnDaily = nullptr, *mBtnShow = nullptr;
    Sprite* mBagFull = nullptr;
    Count* mNumDaily = nullptr;
    Label *mLHero = nullptr, *mLSpecial = nullptr, *mLHook = nullptr, *mLWorldBoss = nullptr, *mLDaily = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    TaskContent* mTaskContent = nullptr;

protected:
    void onCleanup() override;

private:
    // The map (BigMapBuild.cpp).
    void _buildBackground(Node& map);
    void _buildNodes(Node& map, int unlocked);
    void _focus(int index, Vec2 at, std::optional<Size> cover);
    void _refreshArrow();
    void _refreshRaidBoss();
    void _refreshWorldBoss();
    // The corner column (BigMapCorner.cpp).
    void _refreshCornerBtn();
    // The bottom bar.
    void _openUI();
    void _uiMoveFinish();

    void _onTaskContentExpand(bool expanded);
    void _onNewLesson(bool finished);
    void _checkNewMap();

    Node* mArrowHost = nullptr;
    Sprite* mRing = nullptr;
    MapGround* mGround = nullptr;
    std::vector<Node*> mNodeHolders;
    std::vector<Button*> mNodeButtons; // of the open maps
    Ref<Node> mFirstChargeRing, mOpenTestRing, mBindBoxAnim;
    float mBarOpenY = 0; // where the layout put the bar
    bool mSliding = false, mTaskExpanded = false;
};

} // namespace velmora
