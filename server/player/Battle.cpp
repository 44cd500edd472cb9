/*
 * Lays nine values of the player's fighter out under the names of the reply; `regenerate` reads
 * "energyRecoverPercent" from here too, so renaming that key affects energy refill.
 */
#include "server/player/Battle.h"

#include "server/combat/Fighter.h"

namespace server {

Json battleJson(const TableFiles& tables, const Player& player) {
    const Fighter f = playerFighter(tables, player);
    return {{"atk", f.atk},
            {"def", f.def},
            {"life", f.life},
            {"atkPercent", f.atkPercent},
            {"defPercent", f.defPercent},
            {"block", f.block},
            {"critical", f.critical},
            {"coinPercent", f.coinPercent},
            {"energyRecoverPercent", f.energyRecoverPercent}};
}

} // namespace server
