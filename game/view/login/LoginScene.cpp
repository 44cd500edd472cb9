/*
 * Logs in shortly after the screen loads, then offers the server list and the way into the game.
 * Replies and errors arrive as notifications in _onNotification, which moves the screen from
 * waiting to logged in or refused; mLoggedIn and mLoginRefused hold that state and decide in
 * onTouchBegan whether touches reach the buttons. The chosen server lives in mCurServer,
 * NetController and UserProxy together, kept in step by _setServer. Entering saves that server,
 * sends the load request and opens the loader.
 */
#include "game/view/login/LoginScene.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Bridge.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Dialog.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/support/Support.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Commands.h"
#include "game/net/Download.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/net/player/Sync.h"
#include "game/view/login/ServerItem.h"
#include "game/view/login/TableServer.h"

namespace velmora {

LAYOUT_CLASS(LoginScene);

namespace {

constexpr int kMaintainArgument = 2; // what "MaintainDialog" shows for a server in maintenance

} // namespace

void LoginScene::bind(layout::Binder& b) {
    b.member("mVersion", mVersion);
    b.member("mNodeParticle", mNodeParticle);
    b.member("mCurServer", mCurServer);
    b.member("mServerLayer", mServerLayer);
    b.member("mCurServerNode", mCurServerNode);
    b.member("mBtnReview", mBtnReview).text("Comment");
    b.member("mBtnEnter", mBtnEnter).text("QuickLogin");
    b.member("mBtnList", mBtnList);
    b.member("mConnect", mConnect);
    b.action("onBtnEnter", &LoginScene::onBtnEnter);
    b.action("onBtnList", &LoginScene::onBtnList);
    b.action("onBtnReview", &LoginScene::onBtnReview);
}

void LoginScene::onLoaded() {
    // "GameLoad" and the network error need handling of their own; the other three names are all
    // successful login replies and end in _onLoginReply.
    observe(this, {"GameLoad", "GameInitByMail", "GameInitByPid", "GameInitByUID", kNetError},
            &LoginScene::_onNotification);
    bridge::sendScreenViewEvent("LoginScene");
    mVersion->setString(tr("ver: %s", gGetVersion()));

    // No server is known before the reply, so the item starts out blank.
    mCurServer->setServer(std::nullopt);
    mCurServer->refresh();
    mNodeParticle->addChild(ParticleSystem::create("LogoParticle.plist"));

    for (Button* button : {mBtnReview, mBtnList, mBtnEnter}) button->setTouchPriority(Dialog::priorityAhead(*this, 1));
    if (Node* backing = mServerLayer->getChildByTag(kBackingTag))
        backing->setTouchPriority(Dialog::priorityAhead(*this, 5));
    setTouchEnabled(true);
    // The scene is offered a touch ahead of its own buttons, so onTouchBegan can hold it back from
    // them; the list's backing and table are given larger steps.
    setTouchPriority(Dialog::priorityAhead(*this, 2));
    setSwallowsTouches(true);

    // What depends on the reply stays hidden or disabled until then: _refreshServer brings back
    // the server node and the list button, _onLoginReply the review button.
    mCurServerNode->setVisible(false);
    mBtnList->setEnabled(false);
    mBtnReview->setVisible(false);
    mServerLayer->setVisible(false);

    NetController::shared().init();
    // On this screen, not on the framework's scene: a login for a screen that has gone is dropped.
    runAction(act::after(kLoginDelay, {this, [this](Node&) { _delayInit(); }}));
    _startConnecting();

    for (Node* node : {static_cast<Node*>(mBtnEnter), mServerLayer, mCurServerNode, static_cast<Node*>(mCurServer),
                       static_cast<Node*>(mBtnList)})
        VisibleRect::origin(node);
    VisibleRect::bottom(mConnect);
    VisibleRect::top(mBtnReview);
    VisibleRect::top(mVersion);
    if (!getChildren().empty()) VisibleRect::scale(getChildren().front().get());
}

// Runs the waiting text until stopAllActions is called on mConnect. Both the reply and the refusal
// do that, so a retry starts a single loop, not a second beside the first.
void LoginScene::_startConnecting() {
    mDots = 0;
    mConnect->setVisible(true);
    _connect(); // the first step at once
    mConnect->runAction(
        act::repeatForever(act::sequence(act::delay(kConnectStep), act::call({this, [this](Node&) { _connect(); }}))));
}

// Shows 0, 1, 2 and 3 dots in turn; the next call finds mDots at 4 and starts again from 0.
void LoginScene::_connect() {
    if (mDots > kMostDots) mDots = 0;
    // Looked up at each step: the texts are read again after a download.
    mConnect->setString(tr("ConnectTip") + std::string(mDots, '.'));
    ++mDots;
}

// A login uid takes precedence over a stored user name, and without either the device logs in as a
// guest.
void LoginScene::_login() {
    const UserProxy& account = UserProxy::shared();
    NetController& net = NetController::shared();
    if (!account.loginUid.empty())
        net.gameInitByUID();
    else if (account.userName.empty())
        net.gameInitByPid();
    else
        net.gameInitByMail(account.userName, account.password);
}

// Returning true keeps the touch from the buttons, false lets it through. While a login is pending
// everything is held; after a refusal touches pass, so that Enter can try again. With the list
// open, a touch outside its table only closes the list.
bool LoginScene::onTouchBegan(const Touch& touch) {
    if (mBtnReview->isShown() && isTouchInside(touch, mBtnReview)) return false;
    if (!mLoggedIn) return !mLoginRefused;
    if (!mListOpen) return false;
    if (mTableServer && isTouchInside(touch, mTableServer->getTableView())) return false;
    _openServerList(false);
    return true;
}

void LoginScene::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    if (name == "GameLoad") return clearDownloadedCopies(NetController::shared().getVersion());
    if (name == kNetError) {
        const auto* error = observer.getObject().get<NetErrorInfo>();
        // Errors of other commands, or any that come once logged in, do not concern the login.
        if (!error || mLoggedIn || !_isGameInitCmd(error->cmd)) return;
        // A refused mail login falls back to a guest login. If that is refused too, the error
        // carries another command and ends in _onLoginRefused, so this cannot loop.
        if (error->cmd == "GameInitByMail") return NetController::shared().gameInitByPid();
        return _onLoginRefused(*error);
    }
    _onLoginReply();
}

void LoginScene::_onLoginReply() {
    // Must come before _currentServer below, which depends on the server that this puts into
    // mCurServer.
    refresh();
    mConnect->stopAllActions();
    mConnect->setVisible(false);
    mLoggedIn = true;
    mBtnReview->setVisible(!GlobalProxy::shared().rateUrl.empty());
    initializeTapjoy();
    const ServerInfo* server = _currentServer();
    // A new player skips the Enter button, unless there is no server or it is in maintenance; then
    // the screen stays.
    if (UserProxy::shared().isNew && server && server->sts != ServerStatus::Maintenance) _enter();
}

void LoginScene::_onLoginRefused(const NetErrorInfo& error) {
    mLoginRefused = true;
    mConnect->stopAllActions();
    mConnect->setString(refusalText(error)); // the global observer's toast fades; this stays until the next try
}

// With 7 stored, 3 named by the reply and a list of 1 and 3, server 3 is chosen. An empty list
// sets no server, and with a single one there is nothing to pick, so the list button stays
// disabled.
void LoginScene::_refreshServer() {
    const std::vector<ServerInfo>& list = UserProxy::shared().serverList;
    const auto held = [&list](int id) { return std::ranges::find(list, id, &ServerInfo::id); };
    // The stored server, else the one that the reply names, else the first.
    auto chosen = held(Settings::shared().getInt(kCurServerKey, -1));
    if (chosen == list.end()) chosen = held(GlobalProxy::shared().curServer);
    if (chosen == list.end()) chosen = list.begin();
    if (chosen != list.end()) _setServer(*chosen);
    mCurServerNode->setVisible(list.size() > 1);
    mBtnList->setEnabled(list.size() > 1);
}

void LoginScene::_setServer(const ServerInfo& server) {
    mCurServer->setServer(server);
    mCurServer->refresh();
    NetController& net = NetController::shared();
    net.sid = server.id;
    net.serverPath = server.url;
    UserProxy::shared().serverId = server.id;
}

// Looks the shown server up by id in the account's list at each call, so its status is the one the
// list holds now. The result can be null, which callers must check.
const ServerInfo* LoginScene::_currentServer() const {
    return mCurServer->getServer() ? UserProxy::shared().getServer(mCurServer->getServer()->id) : nullptr;
}

// The pick holds for this session only until _enter saves it.
void LoginScene::_severListHandler(const ServerInfo& server) {
    NetController::shared().sid = server.id;
    _setServer(server);
    _openServerList(false);
}

// The table is created on first use and kept. Its touches are switched along with the layer's
// visibility, so a closed list takes none.
void LoginScene::_openServerList(bool open) {
    mListOpen = open;
    mServerLayer->setVisible(open);
    if (!mTableServer) {
        mTableServer = mServerLayer->addChild(TableServer::create());
        const int priority = Dialog::priorityAhead(*this, 7);
        mTableServer->setTouchPriority(priority);
        mTableServer->getTableView()->setTouchPriority(priority);
        mTableServer->setPosition({0, 0});
        mTableServer->setTarget({this, &LoginScene::_severListHandler});
    }
    mTableServer->refreshData();
    mTableServer->getTableView()->setTouchEnabled(open);
}

void LoginScene::onBtnList() {
    playClick();
    _openServerList(!mListOpen);
}

void LoginScene::onBtnEnter() {
    playClick();
    if (!mLoggedIn) { // only after a refusal: touches wait for the login otherwise
        mLoginRefused = false;
        _startConnecting();
        return _login();
    }
    // A null server falls through to _enter, which then does nothing.
    const ServerInfo* server = _currentServer();
    if (server && server->sts == ServerStatus::Maintenance)
        return Framework::shared().popup("MaintainDialog", kMaintainArgument);
    _enter();
}

void LoginScene::_enter() {
    if (!_currentServer()) return; // an empty list: there is nowhere to go
    Settings& settings = Settings::shared();
    // Saved at entry rather than at the pick, for _refreshServer to find at a later login.
    settings.setInt(kCurServerKey, NetController::shared().sid);
    settings.flush();
    NetController::shared().gameLoad(UserProxy::shared().user.accountId);
    Framework::shared().popup("PreLoaderScene");
}

void LoginScene::onBtnReview() {
    playClick();
    gGotoReview();
}

// Version "1.2.3" gives "clearCache_1_2_3".
std::string LoginScene::clearCacheKey(std::string_view version) {
    std::string key = "clearCache_" + std::string(version);
    std::ranges::replace(key, '.', '_');
    return key;
}

void LoginScene::clearDownloadedCopies(std::string_view version) {
    Settings& settings = Settings::shared();
    const std::string key = clearCacheKey(version);
    if (settings.getBool(key)) return;
    const Files& files = Files::shared();
    for (const std::string_view name : kConfigFiles) {
        const std::string file = std::string(name) + ".xml";
        if (!files.existsWritable(file)) continue;
        files.removeWritable(file);
        // The recorded version goes with the file; left standing, it would describe a copy that is
        // gone.
        settings.setInt(DownloadModule::versionKey(file), 0);
    }
    // Set only after the loop, so a run cut short is done again.
    settings.setBool(key, true);
    settings.flush();
}

} // namespace velmora
