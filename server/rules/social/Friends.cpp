// Friend requests. The simulated players accept at once, so the list fills and its limit can be met; other accounts
// find the request among their own when they next ask.

#include "server/player/Deed.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"

#include <algorithm>

namespace server {
namespace {

struct Friends {
    static constexpr auto kKey = "friends";
    std::vector<int> gids;

    void fields(Archive& a) { a("gids", gids); }
};

int friendMax(const Context& c) {
    return c.tables.row("Global", "init")["friendmax"].asInt();
}

Json addFriendRequest(Context& c) {
    const int gid = c.params.integer("gid", 1);
    require(gid != c.player.gid);
    findPlayer(c, gid); // refuses one that does not exist
    std::vector<int>& gids = c.player.state<Friends>().gids;
    require(std::ranges::find(gids, gid) == gids.end(), Error::AlreadyDone);
    require(static_cast<int>(gids.size()) < friendMax(c), Error::FriendsFull);
    gids.push_back(gid);
    c.report(Deed::AddFriend);
    return {{"friendListCount", gids.size()}};
}

const Feature feature([](Rules& rules) {
    rules.command("AddFriendRequest", addFriendRequest);
    rules.playerData += [](Context& c, Json& data) {
        data["player"]["info"]["friendListCount"] = c.player.state<Friends>().gids.size();
    };
});

} // namespace
} // namespace server
