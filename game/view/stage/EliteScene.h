// The elite stages: single boss fights, newest first, seven to a page. A stage beaten today is grey until the daily
// clearing, or until the player buys a refresh. A row opens the boss's card, whose fight the screen then replays.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class NotificationObserver;

class MainMenu;
class UserInfo;
class EquipImage;
class ItemIcon;

// One page of elite stages.
class TableElite : public Layer {
public:
    static constexpr Size kRowSize{640, 105};
    static constexpr int kRowTag = 102;

    explicit TableElite(std::vector<int> ids);

    int numberOfCellsInTableView() const { return static_cast<int>(mIds.size()); }
    const std::vector<int>& getIds() const { return mIds; }
    ListView* getTable() const { return mTable; }

private:
    void _touched(Node& cell, int index);

    std::vector<int> mIds;
    ListView* mTable = nullptr;
};

// One row: the boss's bust and nameplate, the energy, experience and coins, the piece and the item it drops.
class EliteItem : public Layer {
public:
    static Ref<EliteItem> create(const Node* owner = nullptr);

    void bind(layout::Binder& b);
    void setElite(int id) { mId = id; }
    int getElite() const { return mId; }
    void refresh();

    Sprite *mTitle = nullptr, *mBoss = nullptr;
    Label *mEnergy = nullptr, *mExp = nullptr, *mCoin = nullptr;
    EquipImage* mEquipImage = nullptr;
    ItemIcon* mItemIcon = nullptr;

private:
    int mId = 0;
};

class EliteScene : public Layer {
public:
    // An opener may name a stage to show; the screen then opens on its page, else on the page of the last visit.
    static inline int msCurStage = 0;
    static inline int msCurPage = 1;

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    virtual void refresh() { _changeByPage(msCurPage); }
    void refreshTime();

    void onBtnRefresh();
    void onBtnLast();
    void onBtnNext();
    void onBtnBack();
    void _resetTime();

    int getPageCount() const { return mPageCount; }
    TableElite* getTable() const { return mTable; }

    Label *mTitle = nullptr, *mRefreshTime = nullptr, *mPage = nullptr;
    Node *mContainer = nullptr, *mTopNode = nullptr, *mBottomNode = nullptr;
    Button *mBtnLast = nullptr, *mBtnNext = nullptr, *mBtnRefresh = nullptr, *mBtnBack = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;

private:
    void _changeByPage(int page);
    void _onNotification(const NotificationObserver& note);

    int mPageCount = 1;
    TableElite* mTable = nullptr;
};

} // namespace velmora
