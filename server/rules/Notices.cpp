// The ticker's news of other players, delivered with the background poll.
#include "server/player/Context.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"

namespace server {
namespace {

constexpr int kNoticesKept = 10;
constexpr int kGossipInterval = 4 * kMinute;
constexpr int kLuckyFind = 0;
constexpr int kEquipmentReward = 0;

struct Delivered {
    static constexpr auto kKey = "notices";
    int last = 0;

    void fields(Archive& a) { a("last", last); }
};

void publish(Context& c, const std::string& name, const Json& notice) {
    const int number = c.store.next("notice");
    c.store.put("notice", std::to_string(number), {{"name", name}, {"notice", notice}});
    // Keeps the newest ten: storing number 25 erases 15 and leaves 16 to 25.
    c.store.erase("notice", std::to_string(number - kNoticesKept));
}

/// Simulated players have their luck too.
void gossip(Context& c) {
    // The time is in the store, not with the player, so all players together cause at most one
    // such notice per interval.
    if (c.now.until(c.store.get("gossip", "next").asInt64()) > 0) return;
    c.store.put("gossip", "next", c.now.seconds + kGossipInterval);
    // Drawn from gids 1 to 150, the stronger half.
    const Player lucky = findPlayer(c, c.random.between(1, kSimulatedCount / 2));
    publish(c, lucky.name, Json::array({kLuckyFind, kEquipmentReward, c.random.pick(lucky.pieces).templateId, 0}));
}

void deliver(Context& c, Json& data) {
    if (!c.params.flag("asyncNotice")) return;
    // Comes before the newest number is read, so that a notice made now goes out with this same
    // poll.
    gossip(c);
    const int newest = c.store.get("sequence", "notice").asInt();
    int& last = c.player.state<Delivered>().last;
    data["notices"] = Json::array();
    // Skips what has been erased: with `last` at 3 and the newest at 25, it starts from 15 and
    // sends 16 to 25. `last` is the player's saved record, so the next poll continues from there.
    for (last = std::max(last, newest - kNoticesKept); last < newest;)
        data["notices"].push(c.store.get("notice", std::to_string(++last)));
}

const Feature feature([](Rules& rules) { rules.async += deliver; });

} // namespace
} // namespace server
