// The companions offered before a stage. Wanderers of about the player's level are always on offer, so that a stage
// can always start; a companion lends a tenth of its attack and defence.
#include <algorithm>

#include "server/combat/Fighter.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"

namespace server {
namespace {

constexpr int kStrangers = 3;
constexpr int kLentShare = 10; // a tenth
constexpr int kLeastLent = 1;

Json helperRow(const Context& c, const Player& helper) {
    const Fighter f = playerFighter(c.tables, helper);
    return Json::array({helper.gid, helper.name, helper.avatar, helper.sex, helper.level, helper.pay, 0,
                        std::max(kLeastLent, f.atk / kLentShare), std::max(kLeastLent, f.def / kLentShare)});
}

Json helperList(Context& c) {
    Json strangers = Json::array();
    for (const int gid : simulatedNear(c, c.player.level, kStrangers + 1)) {
        if (gid == c.player.gid || static_cast<int>(strangers.size()) == kStrangers) continue;
        strangers.push(helperRow(c, findPlayer(c, gid)));
    }
    return {{"friendHelperInfoList", Json::array()}, {"strangerHelperInfoList", strangers}};
}

const Feature feature([](Rules& rules) { rules.command("DungeonGetHelperList", helperList); });

} // namespace
} // namespace server
