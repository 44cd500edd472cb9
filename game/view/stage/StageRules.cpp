/*
 * Works by arithmetic on map × 100 + stage alone and keeps no state.
 */
#include "game/view/stage/StageRules.h"

namespace velmora::stagelist {
namespace {

constexpr int kFirstStage = 101;
constexpr int kPicturedUpTo = 310, kPictureCycle = 300;

} // namespace

int rowCount(int progress, int mapId) {
    if (progress == kFirstStage) return 1;
    const int reached = progress / 100;
    if (reached > mapId) return kStagesPerMap;
    if (reached < mapId) return 0;
    // Progress 304 gives map 3 four rows, map 2 ten and map 4 none.
    return progress % 100;
}

// Stage 1010 steps through 710 and 410 to 110, while 310 stays as it is.
int pictureStage(int stageId) {
    while (stageId > kPicturedUpTo) stageId -= kPictureCycle;
    return stageId;
}

} // namespace velmora::stagelist
