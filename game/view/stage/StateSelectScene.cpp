#include "game/view/stage/StateSelectScene.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/view/common/UserInfo.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"
#include "game/view/stage/HelperContent.h"
#include "game/view/stage/TableStage.h"

namespace velmora {

LAYOUT_CLASS(StateSelectScene);

void StateSelectScene::bind(layout::Binder& b) {
    b.member("mDungeonName", mDungeonName);
    b.member("mBtnBack", mBtnBack);
    b.member("mBtnBg", mBtnBg);
    b.member("mContainer", mContainer);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.member("mTitleNode", mTitleNode);
    b.member("mRectBg", mRectBg);
    b.action("onBtnBack", &StateSelectScene::onBtnBack);
}

// The layout pins the header and the title to the top and the content to the bottom, and grows the frame.
void StateSelectScene::onLoaded() {
    observe(this, {"DungeonStart"}, [] { Framework::shared().changeState("TowerScene"); });
    observe(this, {"SelStage"}, &StateSelectScene::_onSelStage);
    // The first lesson's floor counts as cleared on the server while the lesson goes on, with this list on screen.
    observe(this, {"UpdateGuideID"}, &StateSelectScene::_onStagesChanged);
    mMapId = DungeonsProxy::shared().tower.node;
    _changeStep();
}

void StateSelectScene::_changeStep() {
    mContainer->removeAllChildren();
    mTable = nullptr;
    mHelperContent = nullptr;
    if (msStep == kStages) {
        _showStages();
        QNPlayerGuide::shared().nextStep();
        mDungeonName->setString(fmt::format("{}. {}", mMapId, DungeonsProxy::shared().getCurNodeName()));
    } else if (msStep == kHelpers) {
        mHelperContent = mContainer->addChild(HelperContent::create());
        mDungeonName->setString(tr("SelectHelper"));
    }
}

void StateSelectScene::_showStages() {
    const Ref<TableStage> table = make<TableStage>(TowerMode::Normal, mMapId);
    table->setPosition({0, 0});
    mTable = mContainer->addChild(table);
}

// The list shows the stages that the server holds open, from the moment it shows.
void StateSelectScene::_onStagesChanged() {
    if (msStep != kStages || !mTable) return;
    mContainer->removeAllChildren();
    _showStages();
}

void StateSelectScene::onBtnBack() {
    playClick();
    if (msStep == kHelpers) {
        msStep = kStages;
        _changeStep();
        return;
    }
    MainMenu::msCurBtn = static_cast<int>(MainTab::Pve);
    Framework::shared().changeState("BigMapScene");
}

void StateSelectScene::_onSelStage() {
    QNPlayerGuide::shared().exit();
    msStep = kHelpers;
    _changeStep();
}

} // namespace velmora
