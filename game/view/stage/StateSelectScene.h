// The stage list of one map, in two steps within one screen: the stages (step 0), then the choice of a companion
// (step 1), from which the stage starts. The server's start of the run opens the tower.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class NineSlice;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class HelperContent;
class TableStage;
class MainMenu;
class UserInfo;

class StateSelectScene : public Layer {
public:
    enum Step { kStages = 0, kHelpers = 1 };
    // The step to open on; an opener that wants the companions sets it just before its change of state.
    static inline int msStep = kStages;

    void bind(layout::Binder& b);
    void onLoaded();
    void onBtnBack();

    void _changeStep();

    TableStage* getTable() const { return mTable; }
    HelperContent* getHelperContent() const { return mHelperContent; }

    Label* mDungeonName = nullptr;
    Button *mBtnBack = nullptr, *mBtnBg = nullptr;
    Node *mContainer = nullptr, *mTitleNode = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
    NineSlice* mRectBg = nullptr;

protected:
    void onCleanup() override { msStep = kStages; }

private:
    void _onSelStage();
    void _showStages();
    void _onStagesChanged();

    int mMapId = 0;
    TableStage* mTable = nullptr;
    HelperContent* mHelperContent = nullptr;
};

} // namespace velmora
