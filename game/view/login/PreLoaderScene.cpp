#include "game/view/login/PreLoaderScene.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticBase.h"
#include "game/net/Download.h"
#include "game/net/NetController.h"
#include "game/view/map/BigMapScene.h"

namespace velmora {

LAYOUT_CLASS(PreLoaderScene);

namespace {

constexpr float kTurnSeconds = 1.6f;

// The refusals after which no load reply will come.
bool endsTheLoad(std::string_view command) {
    return command == "GameInitByMail" || command == "GameLoad";
}

} // namespace

int PreLoaderScene::percentOf(int done, int total) {
    return done < total ? done * 100 / total : 100;
}

void PreLoaderScene::bind(layout::Binder& b) {
    b.member("mProgress", mProgress);
    b.member("mCircle1", mCircle1);
    b.member("mCircle2", mCircle2);
    b.member("mTip", mTip).text("LoginLoading");
}

void PreLoaderScene::onLoaded() {
    observe(this,
            {FileDownload::notificationName, "GameLoad", kNetSignalError, kNetClose, kNetError, "GameInitByMail",
             DownloadModule::kDownloadFailed},
            &PreLoaderScene::_onNotification);
    for (Node* node : {static_cast<Node*>(mCircle1), static_cast<Node*>(mCircle2), static_cast<Node*>(mProgress),
                       static_cast<Node*>(mTip)})
        VisibleRect::rightBottom(node);
    // The rings turn against each other for as long as the loader is up.
    mCircle1->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, 360)));
    mCircle2->runAction(act::repeatForever(act::rotateBy(kTurnSeconds, -360)));
    mProgress->setString("0%");
    msPopup = true;
}

void PreLoaderScene::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    if (name == FileDownload::notificationName) {
        // The walk's progress callback counts the stored file too, and a file counts once.
        _refreshProgress();
    } else if (name == "GameLoad") {
        // The world map opens once the downloads are in: its pictures decode and are placed while they come.
        TextureCache::shared().prepare(BigMapScene::picturesAhead());
        DownloadModule::shared().download({this, &PreLoaderScene::_loadComplete},
                                          {this, &PreLoaderScene::_loadProgress}, false);
    } else if (name == kNetSignalError || name == kNetClose || name == DownloadModule::kDownloadFailed) {
        close();
    } else if (name == kNetError) {
        const auto* error = observer.getObject().get<NetErrorInfo>();
        if (error && endsTheLoad(error->cmd)) close();
    } else if (name == "GameInitByMail") {
        NetController::shared().gameLoad(UserProxy::shared().user.accountId);
    }
}

void PreLoaderScene::_loadProgress() {
    ++mDone;
    _refreshProgress();
}

void PreLoaderScene::_refreshProgress() {
    const int total = static_cast<int>(NetController::shared().xmlVersions.size());
    mProgress->setString(fmt::format("{}%", percentOf(mDone, total)));
}

void PreLoaderScene::_loadComplete() {
    if (isClosed()) return;
    mProgress->setString("100%");
    // On this dialog: a loader that has closed meanwhile never enters the game.
    runAction(act::after(kCompleteDelay, {this, [this](Node&) { _delayComplete(); }}));
}

void PreLoaderScene::_delayComplete() {
    if (isClosed()) return;
    LocalString::shared().parse(false);
    parseStaticTables(false);
    post("EnterGame");
    close();
}

} // namespace velmora
