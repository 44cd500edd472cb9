// What the driver's `open` gives the world boss's ranking: the rankings, as the boss's reply brings them.
#include "game/app/inspect/Samples.h"
#include "game/net/raid/WorldBossCommands.h"

namespace velmora::inspect {
namespace {

const Samples kWorldBoss{
    {"WorldBossList", {.prepare = [] { getWorldBoss(); }}},
};

} // namespace
} // namespace velmora::inspect
