// What the driver's `open` gives the world map, the stage list and the captions: a player on the third map when none
// has played yet.
#include <algorithm>

#include "game/app/inspect/Samples.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora::inspect {
namespace {

constexpr int kSampleProgress = 305, kSampleLevel = 18, kSampleEnergy = 60;

void thirdMap() {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    if (dungeons.dungeonMax == 0) {
        dungeons.dungeonMax = kSampleProgress;
        UserVO& player = UserProxy::shared().user;
        player.level = std::max(player.level, kSampleLevel);
        player.energy = std::max(player.energy, kSampleEnergy);
    }
    dungeons.shownDungeonMax = dungeons.dungeonMax;
    dungeons.tower.mode = TowerMode::Normal;
    dungeons.tower.node = dungeons.dungeonMax / 100;
}

const Samples kMap{
    {"BigMapScene", {.argument = [] { return thirdMap(), Value(); }}},
    {"StateSelectScene", {.argument = [] { return thirdMap(), Value(); }}},
    {"CaptionListDialog", {.argument = [] { return thirdMap(), Value(); }}},
    {"CaptionDialog", {.argument = [] { return Value(1); }}},
};

} // namespace
} // namespace velmora::inspect
