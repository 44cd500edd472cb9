// The one client of the game server: wraps each command in the envelope, queues it, sends one at a time, checks the
// reply and hands its "data" to the command's parser (Replies.h). Request methods live in a file a feature, beside
// their parsers, and all end in `_sendCommand`. It also keeps the server's addresses and moves on after a failure.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "engine/http/HttpMessage.h"
#include "game/core/Engine.h"
#include "game/net/NetErrors.h" // "NetError" and its record

namespace velmora {

using engine::Json;

// What the client posts.
inline constexpr std::string_view kNetSignalError = "NetSignalError"; // std::string: the command
inline constexpr std::string_view kNetClose = "NetClose";             // std::string: the command

// The codes that the client itself acts on.
namespace NetCode {
constexpr int kMalformed = 1, kAuth = 5, kBanned = 6;
}

// What "MaintainDialog" shows.
enum class MaintainMode { Maintenance = 1, ForcedUpdate = 3, OptionalUpdate = 4 };

// The list requests that may not be in flight twice. An answer of either kind releases the guard.
enum class ListGuard { HonourShop, WorldBossShop, LotteryList, NormalShop, CreditDayRank };

// One queued request.
struct PackageInfo {
    std::string cmd;
    std::string extra; // no sender fills it
    Json envelope;
    bool putAside = false; // it failed once in the background and waits for the next fresh request

    // Compact JSON, keys in byte order, with a final line feed.
    std::string getPackageStr() const;
};

class NetController : public Singleton<NetController>, public Lifetime {
public:
    static constexpr double kTimeoutSeconds = 8;
    static constexpr int kPlatform = 2;

    // Before the first request: the envelope's platform, device and version, and the time-outs.
    bool init();

    // Queues one command; the parameters are an object, or null for a command without any.
    bool _sendCommand(const std::string& cmd, const Json& params = {});
    // Sends the failed request again, byte for byte. Does nothing unless the queue waits for it.
    void retry();
    void _restart();

    // What waits to be sent, front first; for tests and the driver.
    const std::deque<PackageInfo>& pendingPackages() const { return mPackages; }
    const std::deque<PackageInfo>& putAsidePackages() const { return mFailedPackages; }
    bool isWaitReceive() const { return mWaitReceive; }
    // A retried command failed, and the queue waits for `retry`.
    bool isStopped() const { return mStopped; }
    // Maintenance or a forced update ended play: nothing is sent again.
    bool isHalted() const { return mHalted; }
    const std::string& currentCommand() const { return mCurCmd; }

    // "http://HOST/PATH/", for the login server and for the chosen game server.
    std::string getInitServerAddress() const;
    std::string getGameServerAddress() const;
    const std::string& getVersion() const { return version; }

    // False, and nothing changes, while the guard is held.
    bool takeGuard(ListGuard guard);
    // Sends that list's command, which has no parameters, unless the list is still awaited; returns whether it went.
    bool sendListRequest(ListGuard guard, const std::string& cmd);
    void releaseGuard(ListGuard guard) { mGuards[static_cast<int>(guard)] = false; }
    bool isGuarded(ListGuard guard) const { return mGuards[static_cast<int>(guard)]; }
    // The last request of that command was refused or lost, and no answer to it has come since: what its reply
    // would tell is not known. A screen that shows it says nothing of it then, and asks again when it next opens.
    bool hasFailed(std::string_view cmd) const { return mFailed.contains(cmd); }
    // A request of that command waits to be sent, for its answer, or for the player's "Try again".
    bool isAwaited(std::string_view cmd) const;

    // Addresses (NetAddresses.cpp). `setUpAddresses` is the start-up: built-in list, cache, speed test, random pick.
    void setUpAddresses();
    void readIPListFromCache();
    void saveIPListToCache() const;
    void _readIP(const Json& data);
    // The host's answers to the speed test and to the name look-up.
    void setFastIp(const std::string& ip);
    void onIpByDomain(const std::string& ip);
    // The host part of the next request's address.
    const std::string& currentHost() const;

    // Login and account (account/Login.cpp, account/Binding.cpp).
    void gameInitByPid();
    void gameInitByUID();
    void gameInitByMail(const std::string& mail, const std::string& password);
    void bindMail(const std::string& mail, const std::string& password);
    void link(const std::string& mail, const std::string& password);
    void linkToFBID(const std::string& id);
    void linkWithFBID(const std::string& id);
    void unLinkWithFBID();
    void linkToGPID(const std::string& id);
    void linkWithGPID(const std::string& id);
    void unLinkWithGPID();
    void setName(const std::string& name, int avatar, int sex);
    void rename(const std::string& name);
    void getSelfInfo();
    void gameLoad(int accountId);
    void _changeAccountConfirm();

    // The player (player/Sync.cpp).
    void async(int unused, int notice);
    void changeAvata(int avatar, int sex);
    void updateGuideID(int part, int step);
    void getEveryDayCampaignInfo();

    // The addresses.
    std::vector<std::string> ipList{""};
    std::string bestIP;
    std::size_t curIndex = 0;
    std::string noticeAddress; // host and path of the status page
    std::string serverPath, initPath = "ZRACenter", apiHost;
    std::string configPath = "config";

    // Held between a link reply and the player's confirmation.
    std::string pendingUid, pendingKey;

    // The envelope.
    int platform = -1;
    std::string pid, version, defaultVersion;
    int gid = -1, sid = -1;
    std::string auth;

    // The remote versions of the downloadable files, by file name with ".xml"; the download compares them.
    std::map<std::string, int> xmlVersions, eventVersions;

private:
    void _sendNext();
    void _sendCurPackage();
    // Puts the current package aside, in place of an earlier one of the very same command and parameters, which it
    // makes needless; else a background command that fails again and again would pile up while the server is away.
    void _putAside();
    void _trueSend(const std::string& text);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void parseData(const engine::HttpResponse& response);
    void _parseError(const std::string& cmd, int code);
    void _netErrorHandler();
    void _failover();
    void _halt(MaintainMode mode);
    void _continueAfter(const std::string& cmd);
    void _updateSpinner();

    std::deque<PackageInfo> mPackages;       // foreground ones jump to the front
    std::deque<PackageInfo> mFailedPackages; // put aside after a failed transfer
    std::array<bool, 5> mGuards{};
    std::set<std::string, std::less<>> mFailed;
    std::string mCurCmd, mCurText;
    PackageInfo mCurPackage, mRetryPackage;
    std::string mRetryText;
    bool mWaitReceive = false, mStopped = false, mHalted = false, mSpinnerShown = false;
};

} // namespace velmora
