// The server client against a scripted transport: each request is answered by the script of its command, or else
// by an empty success. What the client posts, opens and asks of the host is recorded.
#pragma once

#include <deque>
#include <mutex>

#include "engine/http/HttpClient.h"
#include "engine/http/Transfer.h"
#include "game/core/HostLink.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/StateManager.h"
#include "game/core/screen/VisibleRect.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "tests/game/data/DataTest.h"
#include "tests/game/net/Wire.h"

namespace velmora {

// Opens an empty dialog under any name, so that the framework keeps its name and parameter.
struct AnyScreens : StateManager {
    Ref<Node> getState(const std::string&) override { return make<Dialog>(); }
    Ref<Dialog> getDialog(const std::string&) override { return make<Dialog>(); }
};

// Base of the net tests. The constructor routes the client's traffic into the records below; a
// test fills script, sends a command, calls deliver() and then reads takeSent(), takeEvents(),
// dialogs() or calls. The script has to be filled before the command goes out, since the reply is
// picked when the request reaches the transport.
class NetTest : public DataTest {
protected:
    // Without the script, requests go out on the network; they are still recorded.
    explicit NetTest(bool scripted = true) {
        hook(scripted);
        // alerts is static, so entries left by an earlier test in the same process have to go.
        alerts.clear();
        UserProxy::shared().serverDay = GlobalProxy::shared().getTM(kNoon); // the day's campaign is known
        net.pid = "d1";
        net.version = "1.2";
        net.sid = 3;
        net.gid = 1234;
        net.ipList = {"front:80"};
        net.serverPath = "s1";
    }

    // Records what the client sends, posts and asks of the host; again after the services were reset.
    void hook(bool scripted) {
        HttpClient::shared().setTransport(
            [this, scripted](const HttpRequest& request, const HttpTimeouts& timeouts, std::stop_token stop) {
                {
                    // The lock covers the recording and the scripted answer, as bodiesOf() and
                    // takeSent() read sent too. A real transfer runs after the inner block has
                    // released it, so a slow one holds up no other request or reader.
                    const std::lock_guard lock(mMutex);
                    sent.push_back(request);
                    // answer() runs with mMutex held, and one thread can't lock a std::mutex
                    // twice, so answer() must not call bodiesOf() or takeSent().
                    if (scripted) return answer(request);
                }
                return transfer(request, timeouts, stop);
            });
        Framework::shared().setStateManager(std::make_unique<AnyScreens>());
        VisibleRect::lazyInit({640, 960});
        Framework::shared().init();
        HostLink::shared().setOutward([this](const std::string& call) {
            // Text that does not parse still adds an entry, so calls and callTexts stay the same
            // length and calls[i] belongs to callTexts[i].
            calls.push_back(Json::parse(call).value_or(Json())["function"].asString());
            callTexts.push_back(call);
            return std::string();
        });
        // Only the names listed here reach events; a test that looks for another one must add it
        // first.
        observe(&mRecorder,
                {kNetError,       kNetSignalError, kNetClose,       kShowSpinner,     kShowAlert,
                 kShowToast,      "GameInitByPid", "GameInitByUID", "GameInitByMail", "GameLoad",
                 "GetSelfInfo",   "Async",         "BindMail",      "LinkToFBID",     "UnLinkWithGPID",
                 "UpdateGuideID", "SetName",       "Rename",        "ChangeAvata",    "GetEveryDayCampaignInfo",
                 "LevelUp",       "BuyCoin",       "BuyEnergy"},
                [this](const NotificationObserver& seen) { events.push_back(describe(seen)); });
    }

    // The bodies of the requests of one command, in order.
    std::vector<std::string> bodiesOf(const std::string& cmd) {
        const std::lock_guard lock(mMutex);
        std::vector<std::string> bodies;
        for (const HttpRequest& request : sent)
            if (request.tag != "COMMON" && cmdOf(request) == cmd) bodies.push_back(request.body);
        return bodies;
    }

    // Turns a notification into one line by the type of its payload: a true bool under the name X
    // gives "X on", and an error of code 16 in GameLoad gives "NetError GameLoad 0x10". A type not
    // tested for leaves the bare name.
    static std::string describe(const NotificationObserver& seen) {
        const Value& object = seen.getObject();
        if (object.holds<NetErrorInfo>()) {
            const auto* error = object.get<NetErrorInfo>();
            return fmt::format("NetError {} {:#x}", error->cmd, error->code);
        }
        if (object.holds<std::string>()) return seen.getName() + " " + *object.get<std::string>();
        if (object.holds<bool>()) return seen.getName() + (*object.get<bool>() ? " on" : " off");
        if (object.holds<AlertContent>()) {
            alerts.push_back(*object.get<AlertContent>());
            return "ShowAlert " + alerts.back().text;
        }
        return seen.getName();
    }

    static Json envelopeOf(const HttpRequest& request) { return envelopeOfBody(request.body); }
    static std::string cmdOf(const HttpRequest& request) { return envelopeOf(request)["data"][0]["cmd"].asString(); }

    static HttpResponse reply(const std::string& cmd, const Json& data = Json::object(), int flag = 0,
                              std::int64_t time = kNoon) {
        const Json body{{"time", time},
                        {"result", Json::array({Json{{"cmd", cmd}, {"status", 0}, {"data", data}}})},
                        {"update", Json{{"flag", flag}, {"default", "1.3"}}}};
        return {.status = 200, .body = body.toString()};
    }
    // A refusal is still HTTP 200: the failure sits in the result, as status 1 with a code and no
    // data. With lost() there is no HTTP status at all.
    static HttpResponse refusal(const std::string& cmd, int code) {
        const Json body{{"time", kNoon},
                        {"result", Json::array({Json{{"cmd", cmd}, {"status", 1}, {"__code", code}}})},
                        {"update", Json{{"flag", 0}}}};
        return {.status = 200, .body = body.toString()};
    }
    static HttpResponse lost() { return {.status = 0, .error = "cut off"}; }

    HttpResponse answer(const HttpRequest& request) {
        if (request.tag == "COMMON") return notice;
        // operator[] makes an empty queue for a command without a script, which then gets the
        // empty success. Queued replies are used up in order: with two queued, the third request
        // gets the default.
        std::deque<HttpResponse>& queued = script[cmdOf(request)];
        if (queued.empty()) return reply(cmdOf(request));
        // Moved out before pop_front(), which destroys the element that front() refers to.
        HttpResponse next = std::move(queued.front());
        queued.pop_front();
        return next;
    }

    // Lets the transfers end and their answers arrive, also those of requests that the answers send.
    static void deliver() {
        // Answers may send new requests, which the next round picks up. The limit of 50 ends the
        // loop even if each answer triggers another request.
        for (int round = 0; round < 50 && !HttpClient::shared().isIdle(); ++round) {
            HttpClient::shared().waitForAnswers();
            HttpClient::shared().deliverAnswers();
        }
    }

    // The commands sent since the last call.
    std::vector<std::string> takeSent() {
        const std::lock_guard lock(mMutex);
        std::vector<std::string> names;
        // mTaken moves past COMMON requests too, without naming them. sent itself is kept, so
        // bodiesOf() still sees requests that were taken.
        for (; mTaken < sent.size(); ++mTaken)
            if (sent[mTaken].tag != "COMMON") names.push_back(cmdOf(sent[mTaken]));
        return names;
    }

    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    std::vector<std::pair<std::string, int>> dialogs() const {
        std::vector<std::pair<std::string, int>> open;
        for (const auto& dialog : Framework::shared().getDialogs())
            open.emplace_back(dialog->getName(), dialog->getUserData().as<int>());
        return open;
    }

    static constexpr std::int64_t kNoon = 1903838400; // 1 May 2030, 04:00 UTC

    NetController& net = NetController::shared();
    std::map<std::string, std::deque<HttpResponse>> script;
    HttpResponse notice{.status = 200, .body = R"({"update":0})"};
    std::vector<HttpRequest> sent;
    std::vector<std::string> events, calls, callTexts;
    static inline std::vector<AlertContent> alerts;

private:
    std::mutex mMutex;
    std::size_t mTaken = 0;
    // Declared last, so it is destroyed first, while the vectors that the observer writes to still
    // exist.
    struct Recorder : Lifetime {
    } mRecorder;
};

} // namespace velmora
