// What the driver's `open` and `tile` need of the tower: a run on stage 106 of the first map, set up as its start
// reply would leave it, and the middle of a tile of the open map.
#include "game/app/inspect/Samples.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerScene.h"

namespace velmora::inspect {
namespace {

constexpr int kSampleNode = 1, kSampleStage = 106, kSampleRoad = 6;

const Samples kTower{
    {"TowerScene",
     {.prepare =
          [] {
              // Before any login the hero has no values yet; give him those of a young adventurer.
              UserVO& hero = UserProxy::shared().user;
              if (hero.life == 0) {
                  hero.sex = Sex::Male;
                  hero.level = 8;
                  hero.life = 320;
                  hero.atk = 46;
                  hero.def = 21;
              }
              TowerInfo& run = DungeonsProxy::shared().tower;
              run.clear();
              run.mode = TowerMode::Normal;
              run.isSpecial = false;
              run.node = kSampleNode;
              run.stageId = kSampleStage;
              run.road = kSampleRoad;
              run.stageEvent = StageEvent::None;
              // Hurt, so that a potion shows on the life bar.
              run.life = UserProxy::shared().user.life * 5 / 8;
          }}},
};

const TileLocator kTowerTiles{[](int x, int y) -> std::optional<Vec2> {
    auto* scene = dynamic_cast<TowerScene*>(Framework::shared().getCurState());
    if (!scene || x < 0 || x >= kTowerColumns || y < 0 || y >= kTowerRows) return std::nullopt;
    return scene->mapBase()->convertToWorldSpace(tileCentre(x, y));
}};

} // namespace
} // namespace velmora::inspect
