// What the driver's `open` gives a goblin's card and the call for help: the first goblin of the raid list, in the
// card's list mode.
#include "game/app/inspect/Samples.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/net/raid/RaidCommands.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"

namespace velmora::inspect {
namespace {

Value firstGoblin() {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    if (!dungeons.raidFighters.empty()) dungeons.tower.raid = dungeons.raidFighters.front();
    dungeons.tower.stageId = dungeons.tower.raid.stageId;
    RaidBossInfoDialog::msRaidBossPos = RaidBossInfoDialog::kListMode;
    RaidBossInfoDialog::msCanReach = true;
    return {};
}

const Samples kRaid{
    {"RaidBossInfoDialog", {.prepare = [] { getGoblinFightList(); }, .argument = firstGoblin}},
    {"RaidHelperDialog", {.prepare = [] { getGoblinFightList(); }, .argument = firstGoblin}},
};

} // namespace
} // namespace velmora::inspect
