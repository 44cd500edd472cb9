// Which stages a map lists, in which order, and which picture each shows.
#pragma once

namespace velmora::stagelist {

inline constexpr int kStagesPerMap = 10;

// The stages of map `mapId` open at that progress (map × 100 + stage).
int rowCount(int progress, int mapId);
// Row 0 is the newest.
constexpr int stageAtRow(int mapId, int count, int row) {
    return mapId * 100 + count - row;
}
// Maps 4, 7, … show the pictures of map 1, maps 5, 8, … those of map 2, and so on.
int pictureStage(int stageId);
constexpr bool isBossStage(int stageId) {
    return stageId % 100 == kStagesPerMap;
}

} // namespace velmora::stagelist
