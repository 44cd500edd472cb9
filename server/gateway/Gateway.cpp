/*
 * Takes each request under one lock and turns it into a response. A posted command is decoded from
 * its form, may be overtaken by an ordered fault, and otherwise runs in a store transaction, where
 * `run` checks the session, calls the registered handler, saves, and records the answer. `command`
 * then wraps the outcome with the time and the update notice. Posts to /control take a path of
 * their own, with no envelope or session.
 */
#include "server/gateway/Gateway.h"

#include "server/gateway/Downloads.h"
#include "server/gateway/Faults.h"
#include "server/gateway/Session.h"
#include "server/player/Rules.h"
#include "server/rules/account/Account.h"
#include "server/rules/account/Servers.h"

#include <fmt/format.h>

#include <charconv>

namespace server {
namespace {

// Under either of these two flags commands are not run, and the client gets an empty success with
// the notice.
constexpr int kForcedUpdate = 1;
constexpr int kMaintenance = 3;

/// The decoded form field "params". Only "&" parts fields: ";" and spaces arrive raw.
std::string envelopeText(std::string_view body) {
    // The added separators let the first and last fields match like the others, and the loop below
    // relies on the closing one to stop.
    const std::string form = fmt::format("&{}&", body);
    constexpr std::string_view field = "&params=";
    const std::size_t start = form.find(field);
    if (start == std::string::npos) return {};

    std::string text;
    for (const char* at = form.data() + start + field.size(); *at != '&'; ++at) {
        unsigned char byte = *at;
        if (byte == '%') {
            // An escape needs two hexadecimal digits: "%7B" gives "{", while "%7" before a
            // separator voids the whole text.
            if (at[1] == '&' || std::from_chars(at + 1, at + 3, byte, 16).ptr != at + 3) return {};
            at += 2;
        }
        text += static_cast<char>(byte);
    }
    return text;
}

Json refusal(Error code) {
    return {{"status", 1}, {"__code", code}, {"__message", "refused"}, {"__line", ""}};
}

} // namespace

Response Gateway::get(std::string_view path) {
    return guarded([&] { return download(mWorld, path); });
}

Response Gateway::post(std::string_view path, std::string_view body) {
    return guarded([&]() -> Response {
        // With controls switched off, this path falls through to "not found" like an unknown one.
        if (path == "/control" && mWorld.settings.controls) return control(body);
        const auto isUnder = [path](std::string_view base) {
            return path == fmt::format("/{}/www/json/gateway.php", base);
        };
        // The address decides which kinds of command are accepted: `run` refuses a login at a game
        // server and the other kinds at the login server.
        if (isUnder(kLoginPath)) return command(true, body);
        for (const GameServer& server : kServers)
            if (isUnder(server.path)) return command(false, body);
        return {kNotFound};
    });
}

// The lock is held for the whole of the work, so handlers use the world without locking it.
// Refusals are turned into answers further in; other exceptions are logged here and become a
// server fault.
Response Gateway::guarded(const std::function<Response()>& work) {
    const std::lock_guard lock(mMutex);
    try {
        return work();
    } catch (const std::exception& fault) {
        fmt::print(stderr, "velmora-server: {}\n", fault.what());
        return {kServerFault};
    }
}

Response Gateway::command(bool atLoginServer, std::string_view body) {
    const std::string text = envelopeText(body);
    const Json envelope = Json::parse(text).value_or(Json());
    const std::string& name = envelope["data"][0]["cmd"].asText();

    // The fault is used up before the command is looked at, so even a command that is then refused
    // counts against it.
    const Json fault = takeFault(mWorld, name);
    if (const std::optional<Response> instead = faultInsteadOfCommand(fault)) return *instead;

    // Reading through a const view cannot add the key to the staged data.
    const int updateFlag = std::as_const(mWorld.staged)["update"].asInt();
    Json answer{{"status", 0}, {"data", Json::object()}}; // The client reads the flag only from a success.
    // An ordered error is answered without running the command.
    if (fault.has("error"))
        answer = refusal(static_cast<Error>(fault["error"].asInt()));
    else if (updateFlag != kForcedUpdate && updateFlag != kMaintenance)
        answer = result(atLoginServer, envelope, text);
    answer["cmd"] = name;

    const std::string pages = pagesUrl(mWorld);
    const Json update{{"flag", updateFlag},
                      {"default", VELMORA_VERSION},
                      {"maintainurl", pages},
                      {"updateurl", pages},
                      {"download", pages + "en_us/update.html"}};
    const Json reply{{"time", mWorld.now().seconds}, {"result", Json::array({answer})}, {"update", update}};
    return withFault(fault, {.body = reply.dump()});
}

Json Gateway::result(bool atLoginServer, const Json& envelope, std::string_view text) {
    try {
        Json data;
        // The catch stands outside the transaction, so a refusal leaves it as an exception before
        // it becomes an answer.
        mWorld.store.transaction([&] { data = run(atLoginServer, envelope, text); });
        return {{"status", 0}, {"data", data}};
    } catch (const Refusal& refused) {
        return refusal(refused.code);
    }
}

Json Gateway::run(bool atLoginServer, const Json& envelope, std::string_view text) {
    const Json& request = envelope["data"][0];
    const auto found = rules().commands.find(request["cmd"].asText());
    // An envelope carries exactly one command. The lookup is tested here, before `found` is
    // dereferenced.
    require(found != rules().commands.end() && envelope["data"].size() == 1);
    const auto [handler, kind] = found->second;
    require(atLoginServer == (kind == CommandKind::Login));

    Store& store = mWorld.store;
    std::optional<Session> session;
    if (kind != CommandKind::Login) {
        session = Session::resume(store, envelope["auth"].asText());
        // The ban is checked before repeats, so a banned player does not get a kept answer either.
        require(!Account::load(store, session->uid()).banned, Error::Banned);
        // The session says who the player is, and the request must agree: a load by its "uid", the
        // other kinds by the envelope's "gid".
        require(kind == CommandKind::Load ? Params(request["params"]).integer("uid") == session->uid()
                                          : envelope["gid"] == gidOf(session->uid()),
                Error::Auth);
        // When the session holds an answer to this same text, it is returned and the handler does
        // not run. A client that lost the reply can thus send the command again without acting
        // twice.
        if (Json repeat = session->repeatOf(text); !repeat.isNull()) return repeat;
    }

    // A login has no player yet and starts with 0. Its handler has to set `c.uid`, from which the
    // session is opened below.
    Context c(mWorld, Params(request["params"]), session ? session->uid() : 0);
    c.device = Params(envelope).text("pid");
    if (session) c.enter();
    Json data = handler(c);
    // Extra data is merged after the handler has finished, and the result is what the session
    // records.
    data.merge(c.extra);
    c.save();

    if (!session) session = Session::open(c.uid);
    // Only the Play and Load kinds hand over their text, for `repeatOf` to recognise.
    const bool keep = kind == CommandKind::Play || kind == CommandKind::Load;
    session->answer(store, keep ? text : "", data);
    return data;
}

Response Gateway::control(std::string_view body) {
    const auto failure = [](const std::string& why) {
        return Response{kBadRequest, Json{{"ok", false}, {"error", why}}.dump()};
    };
    const Json posted = Json::parse(body).value_or(Json());
    Json answer{{"ok", true}};
    bool known = false;
    try {
        // The controls of one post share a transaction.
        mWorld.store.transaction([&] {
            // Without a "uid", the control applies to the player recorded as the last login.
            const int uid = (posted.has("uid") ? posted["uid"] : mWorld.store.get("login", "last")).asInt();
            // Those that set up the world go first, so that the player's see the new clock.
            for (const bool needsPlayer : {false, true}) {
                for (const auto& [key, entry] : rules().controls) {
                    // Each control is tried in both passes but runs in one, according to whether
                    // it needs a player.
                    if (entry.needsPlayer != needsPlayer || !posted.has(key)) continue;
                    known = true;
                    Context c(mWorld, Params(posted), uid);
                    if (needsPlayer) {
                        Account::load(c.store, uid); // Refuses when there is none.
                        c.enter();
                    }
                    answer.merge(entry.run(c));
                    // A control that only reads skips the save.
                    if (!entry.onlyReads) c.save();
                }
            }
        });
    } catch (const Refusal& refused) {
        return failure(fmt::format("the control was refused with code {:#x}", static_cast<int>(refused.code)));
    }
    // One known key is enough for success, and unknown keys beside it are ignored.
    return known ? Response{.body = answer.dump()} : failure("no such control");
}

} // namespace server
