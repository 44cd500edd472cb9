// The final standings of the two ranking events: nothing until the event of Event.xml has ended, then the best twenty,
// drawn from the simulated players, whose pages "GetInfo" shows.
#include <algorithm>

#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/rules/dungeon/Run.h"

namespace server {
namespace {

constexpr int kLevelEvent = 5, kNewcomerEvent = 6;
constexpr int kRanked = 20;
/// The newcomers' race is among the younger simulated players.
constexpr int kFirstNewcomer = 101;

int vipOf(const Context& c, int pay) {
    const std::vector<int> thresholds = c.tables.row("Vip", "vip")["pay"].asInts();
    return static_cast<int>(std::ranges::upper_bound(thresholds, pay) - thresholds.begin());
}

Json standings(Context& c, int event, int firstGid) {
    const Int end = eventEnd(c, event);
    if (end == 0 || c.now.seconds <= end) return {{"have", 0}, {"rank", Json::array()}};
    std::vector<Player> ranked;
    for (int gid = firstGid; gid < firstGid + kRanked && isSimulated(gid); ++gid) ranked.push_back(findPlayer(c, gid));
    std::ranges::stable_sort(ranked, std::greater{}, &Player::level);
    Json rank = Json::array();
    for (int i = 0; i < std::ssize(ranked); ++i) {
        const Player& p = ranked[i];
        rank.push({{"gid", p.gid},
                   {"name", p.name},
                   {"avata", p.avatar},
                   {"i", i + 1},
                   {"level", p.level},
                   {"sex", p.sex},
                   {"vip", vipOf(c, p.pay)}});
    }
    return {{"have", 1}, {"rank", rank}};
}

const Feature feature([](Rules& rules) {
    rules.command("GetLevelRank", [](Context& c) { return standings(c, kLevelEvent, 1); });
    rules.command("GetNewRank", [](Context& c) { return standings(c, kNewcomerEvent, kFirstNewcomer); });
});

} // namespace
} // namespace server
