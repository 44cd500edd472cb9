// The raid list: every goblin open to the player, the dead first, each with its escape countdown. A touched row
// opens the goblin's card in its list mode.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/dungeon/Raid.h"

namespace velmora {

class MainMenu;
class NotificationObserver;
class ProgressText;
class UserInfo;

// One goblin of the list. It names its goblin by index and reads it from the player state, keeping the copy that the
// list was built from for a goblin that has left it.
class RaidAidItem : public Node {
public:
    static constexpr Size kSize{611, 110};
    static constexpr int kRowTag = 102;

    // The owner is not used.
    static Ref<RaidAidItem> create(const Node* owner = nullptr);

    void bind(layout::Binder& b);
    void onLoaded();
    void setFighter(const RaidFighter& fighter) { mFighter = fighter; }
    const RaidFighter& getFighter() const;
    void refresh();
    void refreshTime();
    void showUpLine(bool shown);
    // The divider is chosen once, for the index that the row was made for.
    bool hasUpLineChosen() const { return mUpLineChosen; }

    ProgressText* getLifeBar() const { return mLifeBar; }

    Label *mDesc = nullptr, *mState = nullptr, *mName = nullptr, *mLevel = nullptr, *mTime = nullptr,
          *mTimeTitle = nullptr;
    Sprite *mIcon = nullptr, *mLevelBg = nullptr, *mBg = nullptr;
    NineSlice *mLifeBg = nullptr, *mUpLine = nullptr;

private:
    RaidFighter mFighter;
    bool mUpLineChosen = false;
    ProgressText* mLifeBar = nullptr;
};

class TableRaidChallenge : public Layer {
public:
    static constexpr Size kViewSize{640, 700};
    static constexpr Vec2 kViewAt{0, 92};

    TableRaidChallenge();

    void update(float seconds) override;
    void tableCellTouched(Node& cell, int index);
    // The row last touched; null before any.
    RaidAidItem* getTouchedRow() const { return mTouched; }
    ListView* getTable() const { return mTable; }

private:
    void _fillRow(Node& cell, int index);

    std::vector<RaidFighter> mFighters;
    ListView* mTable = nullptr;
    RaidAidItem* mTouched = nullptr;
};

class RaidScene : public Layer {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    // The table anew from the player state.
    void refresh();
    void onBtnBack();

    TableRaidChallenge* getTable() const { return mTable; }

    Label *mTitle = nullptr, *mNoneTip = nullptr;
    Node *mContainer = nullptr, *mTopNode = nullptr;
    Button* mBtnBack = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    NineSlice* mRectBg = nullptr;

private:
    void _onReply(const NotificationObserver& seen);

    TableRaidChallenge* mTable = nullptr;
};

} // namespace velmora
