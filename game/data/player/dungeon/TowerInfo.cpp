/*
 * Restarts a run by rebuilding the whole struct, so any field left out of this list falls back to
 * its default.
 */
#include "game/data/player/dungeon/TowerInfo.h"

#include "game/data/player/user/UserProxy.h"

namespace velmora {

void TowerInfo::clear() {
    *this = {.mode = mode,
             .node = node,
             .stageId = stageId,
             .road = road,
             .helper = helper,
             .raid = raid,
             .life = UserProxy::shared().user.life};
}

} // namespace velmora
