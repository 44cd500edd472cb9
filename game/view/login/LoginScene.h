// The title screen and the first state: logs the device in by itself, shows the chosen server, lets the player pick
// another, and enters the game. Touches wait for the first login reply, or for a refusal, after which Enter logs in
// again.
#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/data/player/user/ServerInfo.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class NotificationObserver;
struct NetErrorInfo;
class ServerItem;
class TableServer;

class LoginScene : public Layer {
public:
    static constexpr float kLoginDelay = 1.2f, kConnectStep = 0.3f;
    static constexpr int kMostDots = 3;
    static constexpr int kBackingTag = 1000;
    static constexpr std::string_view kCurServerKey = "curServerID";

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() { _refreshServer(); }

    void onBtnEnter();
    void onBtnList();
    void onBtnReview();

    bool isOfferedTouchAt(Vec2) const override { return isShown(); }
    bool onTouchBegan(const Touch& touch) override;

    // The key that marks the downloaded copies as cleared for this client version.
    static std::string clearCacheKey(std::string_view version);
    // Deletes every downloaded configuration copy once per client version.
    static void clearDownloadedCopies(std::string_view version);

    bool hasLoginReply() const { return mLoggedIn; }
    bool isLoginRefused() const { return mLoginRefused; }
    bool isListOpen() const { return mListOpen; }
    TableServer* getServerList() const { return mTableServer; }

private:
    void _onNotification(const NotificationObserver& observer);
    void _onLoginReply();
    // A refused guest or key login: no reply will come, so the screen says why and hands its buttons back.
    void _onLoginRefused(const NetErrorInfo& error);
    void _startConnecting();
    void _setServer(const ServerInfo& server);
    void _severListHandler(const ServerInfo& server);
    void _openServerList(bool open);
    void _login();
    void _delayInit() { _login(); }
    void _connect();
    void _refreshServer();
    // Saves the server, sends the load request and opens the loader; nothing without a current server.
    void _enter();
    const ServerInfo* _currentServer() const;

    Label *mVersion = nullptr, *mConnect = nullptr;
    Node *mNodeParticle = nullptr, *mServerLayer = nullptr, *mCurServerNode = nullptr;
    ServerItem* mCurServer = nullptr;
    Button *mBtnReview = nullptr, *mBtnEnter = nullptr, *mBtnList = nullptr;

    TableServer* mTableServer = nullptr;
    bool mListOpen = false;
    bool mLoggedIn = false;
    bool mLoginRefused = false; // the last login was refused and none has been sent since
    int mDots = 0;
};

} // namespace velmora
