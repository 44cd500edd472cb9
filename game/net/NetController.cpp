/*
 * Sends commands to the game server one at a time and hands the replies to their parsers.
 * _sendCommand wraps a command in an envelope and queues it, _sendNext takes the front package,
 * and parseData reads the answer and moves the queue on. A failed transfer either stops the queue
 * until retry(), or puts the request aside in mFailedPackages until a fresh one brings it back.
 * mWaitReceive, mStopped and mHalted each hold the queue still, while mCurCmd, mCurText and
 * mCurPackage describe the request under way and must change together.
 */
#include "game/net/NetController.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/World.h"
#include "engine/http/HttpClient.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Readers.h"
#include "game/core/platform/Device.h"
#include "game/core/platform/Statistics.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Commands.h"
#include "game/net/GetNetXML.h"
#include "game/net/Purchases.h"
#include "game/net/Replies.h"
#include "game/net/player/Sync.h"

namespace velmora {
namespace {

constexpr std::string_view kGatewayPage = "www/json/gateway.php";
constexpr std::string_view kCampaignCmd = "GetEveryDayCampaignInfo";
// The first and the third end play through _halt; the second lets play go on and only offers a
// dialog after a login.
constexpr int kForcedUpdateFlag = 1, kOptionalUpdateFlag = 2, kMaintenanceFlag = 3;

constexpr std::pair<std::string_view, ListGuard> kGuardOf[] = {{"PvpGetShop", ListGuard::HonourShop},
                                                               {"WBGetShop", ListGuard::WorldBossShop},
                                                               {"GetLotteryList", ListGuard::LotteryList},
                                                               {"GetShop", ListGuard::NormalShop},
                                                               {"GetCreditDayRank", ListGuard::CreditDayRank}};

std::optional<ListGuard> guardOf(std::string_view cmd) {
    for (const auto& [name, guard] : kGuardOf)
        if (name == cmd) return guard;
    return std::nullopt;
}

// Login commands and "GameLoad" carry the platform and no gid; purchases carry both.
bool carriesGid(std::string_view cmd) {
    return !_isGameInitCmd(cmd) && cmd != "GameLoad";
}

bool sameDay(const std::tm& a, const std::tm& b) {
    return a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

// The same command with the same parameters.
bool isSameRequest(const PackageInfo& a, const PackageInfo& b) {
    // Only the command and its parameters count. The auth is left out on purpose of the
    // comparison, since two copies queued before and after a new auth still ask for the same
    // thing.
    return a.cmd == b.cmd && a.envelope["data"] == b.envelope["data"];
}

void logPackage(std::string_view what, const PackageInfo& package) {
    log::info("{} {}", what, redacted(package.envelope).toString());
}

// For a command whose reply a feature reads in halves: its "data" read on the HTTP client's worker, when the answer is
// that command's success; nothing otherwise, and the parser then reads it all.
std::function<std::any(const Json&)> readAheadOf(const std::string& sent) {
    const net::ReplyReader read = net::findReplyReader(sent);
    if (!read) return {};
    // Both values are copied into the function, because it runs on the worker after this call has
    // returned.
    return [read, sent](const Json& reply) -> std::any {
        const Json& result = reply["result"][0];
        const bool ofSent = !result["cmd"].isString() || result["cmd"].asString() == sent;
        // An empty result makes parseData fall back on the full parser, so a refusal or a reply to
        // another command is never read ahead.
        if (!ofSent || !result.isObject() || readJsonInt(result["status"]) == 1) return {};
        return read(result["data"]);
    };
}

} // namespace

std::string PackageInfo::getPackageStr() const {
    return envelope.toString() + "\n";
}

bool NetController::init() {
    platform = kPlatform;
    pid = getDeviceID();
    version = defaultVersion = gGetVersion();
    HttpClient& http = HttpClient::shared();
    http.setTimeoutForConnect(kTimeoutSeconds);
    http.setTimeoutForRead(kTimeoutSeconds);
    return true;
}

bool NetController::_sendCommand(const std::string& cmd, const Json& params) {
    Json envelope = Json::object();
    envelope.set("auth", auth);
    envelope.set("data", Json::array({Json{{"cmd", cmd}, {"params", params}}}));
    if (carriesGid(cmd)) {
        envelope.set("gid", gid);
        if (_isBuyMoneyCmd(cmd)) envelope.set("platform", platform);
    } else {
        envelope.set("platform", platform);
    }
    envelope.set("pid", pid);
    envelope.set("sid", sid);
    envelope.set("version", version);

    PackageInfo package{cmd, {}, std::move(envelope)};
    if (_canAround(cmd)) {
        // Foreground commands go to the front, so the latest one is sent first: with A in flight,
        // B and then C queued, C leaves before B.
        mPackages.push_front(std::move(package));
    } else if (std::ranges::none_of(mPackages,
                                    [&](const PackageInfo& waiting) { return isSameRequest(waiting, package); })) {
        // A background request that already waits, word for word, would only be sent twice in a row: while the queue
        // stands for a retry, the sync timer would add one each period.
        mPackages.push_back(std::move(package));
    }
    _updateSpinner();
    // This sends at once when the line is free; otherwise the package waits until the reply in
    // flight moves the queue on.
    _sendNext();
    return true;
}

void NetController::_sendNext() {
    if (mWaitReceive || mStopped || mHalted || mPackages.empty()) return;
    PackageInfo package = std::move(mPackages.front());
    mPackages.pop_front();
    package.envelope.set("auth", auth);
    // The text is built only now, after the auth was renewed, because a reply may have brought a
    // new auth while the package waited in the queue.
    mCurText = package.getPackageStr();
    mCurCmd = package.cmd;
    mCurPackage = std::move(package);
    if (_needRetry(mCurCmd)) {
        // retry() sends this copy. A background command does not overwrite it unless it is one
        // that _needRetry accepts.
        mRetryPackage = mCurPackage;
        mRetryText = mCurText;
    }
    _sendCurPackage();
}

void NetController::_sendCurPackage() {
    if (!Hardware::getConnectState()) {
        if (_canAround(mCurCmd)) {
            mStopped = true; // every foreground command is retried
            _updateSpinner();
            post(kNetClose, mCurCmd);
            return;
        }
        // Without a connection a background request steps aside silently and the next one gets its
        // turn. This ends, since each round takes one package out of the queue and brings none
        // back.
        _putAside();
        return _sendNext();
    }
    // Only a fresh or retried request brings back those put aside, so that they never chase one another; a copy of
    // the very request that goes now would only be sent twice.
    if (!mCurPackage.putAside) {
        // With P and Q put aside, a fresh P returns only Q to the back of the queue, and the old P
        // is dropped.
        for (PackageInfo& failed : mFailedPackages)
            if (!isSameRequest(failed, mCurPackage)) mPackages.push_back(std::move(failed));
        mFailedPackages.clear();
    }
    mWaitReceive = true;
    _updateSpinner();
    logPackage("send", mCurPackage);
    _trueSend(mCurText);
}

void NetController::_trueSend(const std::string& text) {
    // Both addresses use the current host and differ only in their path, so login commands and
    // game commands move together when the host changes.
    const std::string path = _isGameInitCmd(mCurCmd) ? getInitServerAddress() : getGameServerAddress();
    HttpClient::shared().send({.method = engine::HttpRequest::Method::Post,
                               .url = path + std::string(kGatewayPage),
                               .body = "params=" + NCUtils::uriEncode(text),
                               .tag = "POST TQ JSON",
                               .readsJson = true,
                               .readAhead = readAheadOf(mCurCmd)},
                              {this, &NetController::onHttpRequestCompleted});
}

void NetController::onHttpRequestCompleted(const engine::HttpResponse& response) {
    parseData(response);
}

void NetController::parseData(const engine::HttpResponse& response) {
    // Cleared before anything else, since _sendNext sends nothing while it is set and the branches
    // below rely on it to go on.
    mWaitReceive = false;
    _updateSpinner();
    if (!response.isOk()) {
        Statistics::shared().customEvent("NetError", formatText("%s:[StatusCode:%d]", mCurCmd, response.status));
        // Noted before the error handler runs, because that may send the next package and so
        // replace mCurCmd.
        const bool wasLogin = _isGameInitCmd(mCurCmd);
        _netErrorHandler();
        if (wasLogin && !apiHost.empty()) getIP(apiHost);
        return;
    }
    // Read on the client's worker; an answer that came another way is read here.
    static const Json kNoReply;
    const std::optional<Json> readHere = response.json ? std::nullopt : Json::parse(response.body);
    const Json& reply = response.json ? *response.json : readHere ? *readHere : kNoReply;
    const Json& result = reply["result"][0];
    const int flag = readJsonInt(reply["update"]["flag"]);
    const bool ends = flag == kForcedUpdateFlag || flag == kMaintenanceFlag;
    // An answer without a result is a failed transfer, unless it ends play: the flag is read from it then.
    if (!reply.isObject() || (!result.isObject() && !ends)) return _netErrorHandler();

    // The reply may name its command; if it does not, it is taken as the answer to the one just
    // sent.
    const std::string cmd = result["cmd"].isString() ? result["cmd"].asString() : mCurCmd;
    // A missing or unreadable time leaves the clock as it runs.
    // A moment, so 64 bits: past January 2038 a time no longer fits an int.
    if (const std::int64_t time = reply["time"].asInt64(); time > 0) {
        GlobalProxy& global = GlobalProxy::shared();
        global.serverTime = global.replyTime = time;
        global.receivedAt = World::shared().now();
    }
    // Released before the status is looked at, so that a refused list can be asked for again as
    // well.
    if (const std::optional<ListGuard> guard = guardOf(cmd)) releaseGuard(*guard);

    if (result.isObject() && readJsonInt(result["status"]) == 1) {
        // The name stays in the set until a later success of the same command takes it out.
        mFailed.insert(cmd);
        _parseError(cmd, readJsonInt(result["__code"]));
        return _sendNext();
    }

    const Json& update = reply["update"];
    if (update["default"].isString()) defaultVersion = update["default"].asString();
    if (flag != 0) {
        GlobalProxy& global = GlobalProxy::shared();
        if (update.has("maintainurl")) global.maintainUrl = update["maintainurl"].asString();
        if (update.has("updateurl")) global.updateUrl = update["updateurl"].asString();
        if (update.has("download")) global.storeUrl = update["download"].asString();
        // Both halts return before the data is parsed and before the next package is sent.
        if (flag == kForcedUpdateFlag) return _halt(MaintainMode::ForcedUpdate);
        if (flag == kMaintenanceFlag) return _halt(MaintainMode::Maintenance);
    }

    const Json& data = result["data"];
    // Stored before any further send, because _sendNext writes it into each package that leaves
    // the queue.
    if (data.has("auth") && !data["auth"].isNull()) auth = data["auth"].asString();
    const bool isLogin = _isGameInitCmd(cmd);
    if (!isLogin) _readSynch(data);
    mFailed.erase(cmd);
    // The taker is used only when the worker produced a value; in the other cases the parser reads
    // the whole data here.
    if (const net::ReplyTaker take = net::findReplyTaker(cmd); take && response.readAhead.has_value())
        take(data, response.readAhead);
    else if (const net::ReplyParser parse = net::findReplyParser(cmd))
        parse(data);

    if (flag == kOptionalUpdateFlag && isLogin && UserProxy::shared().isNew == 0)
        Framework::shared().popup("MaintainDialog", static_cast<int>(MaintainMode::OptionalUpdate));
    _continueAfter(cmd);
}

// Moves the queue on after a success. When the server's month or day differs from the one kept for
// the user, the daily campaign info is asked for.
void NetController::_continueAfter(const std::string& cmd) {
    // These replies skip the day check and go straight to the next package.
    if (_isGameInitCmd(cmd) || cmd == "GetSelfInfo" || cmd == "GameLoad") return _sendNext();
    if (sameDay(GlobalProxy::shared().getServerTM(), UserProxy::shared().serverDay)) return _sendNext();
    const auto isCampaign = [](const PackageInfo& package) { return package.cmd == kCampaignCmd; };
    // A campaign request that is queued or put aside will be sent anyway, so no second one is
    // made.
    if (std::ranges::any_of(mPackages, isCampaign) || std::ranges::any_of(mFailedPackages, isCampaign))
        return _sendNext();
    getEveryDayCampaignInfo();
}

void NetController::_parseError(const std::string& cmd, int code) {
    // The guid is read from mCurPackage, so the reply must belong to the request just sent; a
    // reply that names another command must not delete this purchase.
    log::info("{} refused with code {:#x}", cmd, code);
    // A bad session or a ban says nothing of the purchase: it stays in the file, and is sent after the next login.
    if (cmd == mCurCmd && _isBuyMoneyCmd(cmd) && judgesPurchase(code)) {
        gDelCachePurchaseInfo(mCurPackage.envelope["data"][0]["params"]["guid"].asString());
        // A refused re-send is settled, so the pending purchases are asked for again.
        if (_isBuyMoneyAsyncCmd(cmd)) gRequestAsyncPurchase();
    }
    if (_needRetry(cmd)) post(kNetError, NetErrorInfo{cmd, code});
}

void NetController::_netErrorHandler() {
    mFailed.insert(mCurCmd);
    // The host moves on before the retry or the next send, so either goes to the following
    // address. With three entries, index 2 wraps to 0; with one entry the host stays the same.
    _failover();
    GetNetXML::shared().getNetErrorNotice();
    if (GlobalProxy::shared().maintenance) return _halt(MaintainMode::Maintenance);
    if (_needRetry(mCurCmd)) {
        // The stop keeps the queue as it is, and only retry() lifts it in this code.
        mStopped = true;
        _updateSpinner();
        post(kNetSignalError, mCurCmd);
        return;
    }
    _putAside();
    _sendNext();
}

void NetController::_putAside() {
    mCurPackage.putAside = true;
    // An older copy gives way to this one, so the list holds a request once however often it
    // fails.
    std::erase_if(mFailedPackages, [&](const PackageInfo& earlier) { return isSameRequest(earlier, mCurPackage); });
    mFailedPackages.push_back(mCurPackage);
}

// Does nothing unless a request is stopped. It goes past the queue, so the stopped request leaves
// before the waiting ones.
void NetController::retry() {
    if (!mStopped || mWaitReceive || mHalted) return;
    mStopped = false;
    mCurText = mRetryText;
    mCurCmd = mRetryPackage.cmd;
    mCurPackage = mRetryPackage;
    _sendCurPackage();
}

void NetController::_halt(MaintainMode mode) {
    // Only the first halt opens the dialog; from then on neither _sendNext nor retry() sends.
    if (mHalted) return;
    mHalted = true;
    _updateSpinner();
    Framework::shared().popup("MaintainDialog", static_cast<int>(mode));
}

void NetController::_restart() {
    Hardware::restart();
}

// The spinner shows while a foreground command is in flight, or waits in a queue that is not
// stopped, even behind a background one. showSpinner is called only when the state changes.
void NetController::_updateSpinner() {
    const bool queued =
        !mStopped && std::ranges::any_of(mPackages, [](const PackageInfo& package) { return _canAround(package.cmd); });
    const bool shown = !mHalted && ((mWaitReceive && _canAround(mCurCmd)) || queued);
    if (shown != mSpinnerShown) showSpinner(mSpinnerShown = shown);
}

std::string NetController::getInitServerAddress() const {
    return formatText("http://%s/%s/", currentHost(), initPath);
}

std::string NetController::getGameServerAddress() const {
    return formatText("http://%s/%s/", currentHost(), serverPath);
}

bool NetController::sendListRequest(ListGuard guard, const std::string& cmd) {
    if (!takeGuard(guard)) return false;
    _sendCommand(cmd);
    return true;
}

bool NetController::isAwaited(std::string_view cmd) const {
    const auto named = [&](const PackageInfo& package) { return package.cmd == cmd; };
    // A stopped command still counts as awaited, since retry() will send it again, and so do the
    // requests put aside.
    return ((mWaitReceive || mStopped) && mCurCmd == cmd) || std::ranges::any_of(mPackages, named) ||
           std::ranges::any_of(mFailedPackages, named);
}

bool NetController::takeGuard(ListGuard guard) {
    bool& held = mGuards[static_cast<int>(guard)];
    // The exchange sets the guard and yields its old value, so the first call returns true and the
    // next ones return false until it is released.
    return !std::exchange(held, true);
}

} // namespace velmora
