// The hero's way to a touched tile: an A* search in four directions from the target back to the hero. Its heuristic
// is the squared distance, so the way is not always a shortest one; the order of the search decides which is taken.
#pragma once

#include <array>
#include <vector>

#include "game/view/tower/TowerTile.h"

namespace velmora {

// The tiles after `from` up to and including the target, in walking order; empty when there is no way.
TilePath gFindPath(const TowerGrid& grid, TilePos from, int toX, int toY);

// One search on one state of the grid.
class AstarPathfinder {
public:
    AstarPathfinder(const TowerGrid& grid, int toX, int toY);

    bool NewPath(int fromX, int fromY, int toX, int toY);
    // After a successful `NewPath`.
    TilePath ReachedGoal() const;

private:
    // The grid with a border of one blocked cell: 13 × 19 cells, row by row from the bottom.
    static constexpr int kWidth = kTowerColumns + 2, kHeight = kTowerRows + 2, kCells = kWidth * kHeight;
    static constexpr int kNone = -1;

    struct SearchNode {
        int f = 0, h = 0, g = 0;
        int x = 0, y = 0;
        int tile = 0;
        int parent = kNone;
        std::array<int, 4> children{kNone, kNone, kNone, kNone};
    };
    enum class List { None, Open, Closed };

    static int TileNum(int x, int y) { return x + 1 + kWidth * (y + 1); }
    bool FreeTile(int x, int y) const;
    void InitAstarTileMap(const TowerGrid& grid, int toX, int toY);
    void BoundaryTiles();
    void FreeNodes();

    bool FindPath(int fromX, int fromY, int toX, int toY);
    int ReturnBestNode();
    void GenerateSuccessors(int node, int fromX, int fromY);
    void GenerateSucc(int node, int x, int y, int fromX, int fromY);
    void Insert(int node);
    void improve(int node, int parent);
    void PropagateDown(int node);

    std::array<bool, kCells> mBlocked{};
    std::vector<SearchNode> mNodes;
    std::array<int, kCells> mNodeOfTile{};
    std::array<List, kCells> mListOfTile{};
    std::vector<int> mOpen;  // ascending f; among equal f the newest first
    std::vector<int> mStack; // for `PropagateDown`
    int mGoal = kNone;
};

} // namespace velmora
