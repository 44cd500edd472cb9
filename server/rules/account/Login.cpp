// The three logins, and the controls over what they answer.
#include "server/gateway/Downloads.h"
#include "server/player/Rules.h"
#include "server/rules/account/Account.h"
#include "server/rules/account/Servers.h"

#include <fmt/format.h>

namespace server {
namespace {

// Answers the logins by device, by key and by mail. Each finds its account in its own way and ends
// in `welcome`, which refuses a banned account, makes the account the context's current one and
// builds the reply. The controls change what later logins see: the ban is saved on the account,
// while a server's status goes into the world's staged values, which the server list reads.
Json serverList(const Json& staged) {
    Json list = Json::array();
    for (const GameServer& server : kServers) {
        // Relies on `kServers` being in ascending order of id: a staged 3 lists s1 to s3 and stops
        // at 4.
        if (staged.has("servers") && server.id > staged["servers"].asInt()) break;
        // A staged status, keyed by path, takes precedence over the one in the table.
        const Json& status = staged["status"][server.path];
        list.push({{"id", server.id},
                   {"url", server.path},
                   {"name", server.name},
                   {"sts", status.isNull() ? server.status : status},
                   {"loginSts", 0}});
    }
    return list;
}

Json welcome(Context& c, const Account& account, const std::string& key) {
    require(!account.banned, Error::Banned);
    c.uid = account.uid;
    // One entry for all accounts, overwritten by each login.
    c.store.put("login", "last", account.uid);

    const std::string pages = pagesUrl(c.world);
    const std::string news = pages + "en_us/update.html";
    Json data{{"player",
               {{"uid", std::to_string(account.uid)}, {"key", key}, {"fbid", account.fbid}, {"gpid", account.gpid}}},
              {"isNew", account.hasLoaded ? 0 : 1},
              {"timeOffset", kTimeOffset},
              {"curServer", kServers.front().id},
              {"urls", serverList(c.world.staged)},
              {"backip", fmt::format("{}/{}/GetServerSts.php", c.world.address, kLoginPath)},
              {"jump", {{"rate", news}, {"update", news}, {"facebook", news}, {"maintainurl", pages}}}};
    if (c.world.staged.has("iplist")) data["iplist"] = c.world.staged["iplist"];
    return data;
}

Json loginByDevice(Context& c) {
    require(!c.device.empty());
    const Json known = c.store.get("device", c.device);
    // An unknown device gets a new account; the entry written next leads its following login back
    // to the same one.
    const Account account = known.isNull() ? Account::create(c.store) : Account::load(c.store, known.asInt());
    c.store.put("device", c.device, account.uid);
    return welcome(c, account, account.issueKey(c.store));
}

Json loginByKey(Context& c) {
    const std::string& key = c.params.text("key");
    const Account account = Account::load(c.store, Json::parse(c.params.text("uid")).value_or(Json()).asInt());
    // The uid alone just names an account; the key has to belong to it before `welcome` runs.
    require(account.hasKey(c.store, key), Error::WrongLogin);
    // Hands back the key that the client sent, where the other two logins issue one.
    return welcome(c, account, key);
}

Json loginByMail(Context& c) {
    const Account account = Account::byMailAndPassword(c.store, c.params);
    return welcome(c, account, account.issueKey(c.store));
}

Json ban(Context& c) {
    Account account = Account::load(c.store, c.uid);
    // Works both ways, setting or lifting the ban; `welcome` acts on it at the next login.
    account.banned = c.params.flag("ban");
    account.save(c.store);
    return {};
}

Json setServerStatus(Context& c) {
    // Ids run from 1 in table order, so server 3 is index 2, path "s3".
    const GameServer& server = kServers.at(c.params.integer("server", 1, kServers.size()) - 1);
    c.world.staged["status"][server.path] = c.params.integer("sts");
    return {};
}

const Feature feature([](Rules& rules) {
    rules.command("GameInitByPid", loginByDevice, CommandKind::Login);
    rules.command("GameInitByUID", loginByKey, CommandKind::Login);
    rules.command("GameInitByMail", loginByMail, CommandKind::Login);
    rules.control("ban", ban);
    rules.control("server", setServerStatus);
});

} // namespace
} // namespace server
