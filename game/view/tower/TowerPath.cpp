/*
 * Finds a way by searching outward from the target until the hero's tile is reached. As the target
 * is the root, each node's parent is the next step towards it, so the finished way is read off
 * without reversing. The constructor marks the blocked cells for one target, NewPath clears the
 * last search and runs a new one, and ReachedGoal reads the result. Nodes sit in one vector and
 * refer to each other by index, and a tile has at most one node.
 */
#include "game/view/tower/TowerPath.h"

#include <algorithm>

namespace velmora {

TilePath gFindPath(const TowerGrid& grid, TilePos from, int toX, int toY) {
    // The constructor opens the target's own cell, so the search below must be given the same
    // target.
    AstarPathfinder finder(grid, toX, toY);
    return finder.NewPath(from.x, from.y, toX, toY) ? finder.ReachedGoal() : TilePath{};
}

AstarPathfinder::AstarPathfinder(const TowerGrid& grid, int toX, int toY) {
    InitAstarTileMap(grid, toX, toY);
}

void AstarPathfinder::InitAstarTileMap(const TowerGrid& grid, int toX, int toY) {
    mBlocked.fill(false);
    BoundaryTiles();
    // Writes only the inner cells, as TileNum shifts by one: (0, 0) is cell 14. The border set
    // before stays blocked.
    for (int y = 0; y < kTowerRows; ++y)
        for (int x = 0; x < kTowerColumns; ++x) mBlocked[TileNum(x, y)] = !grid[y][x].isPassable();
    // The touched object itself is where the hero goes, unless it is a wall.
    if (toX >= 0 && toX < kTowerColumns && toY >= 0 && toY < kTowerRows && grid[toY][toX].type != TowerObjectType::Wall)
        mBlocked[TileNum(toX, toY)] = false;
}

void AstarPathfinder::BoundaryTiles() {
    // The last row starts at cell 247 - 13 = 234.
    for (int x = 0; x < kWidth; ++x) mBlocked[x] = mBlocked[kCells - kWidth + x] = true;
    for (int y = 0; y < kHeight; ++y) mBlocked[y * kWidth] = mBlocked[y * kWidth + kWidth - 1] = true;
}

bool AstarPathfinder::FreeTile(int x, int y) const {
    // Coordinates one step outside are allowed because the border has cells for them; beyond that
    // the index could leave the array or land in another row.
    if (x < -1 || x > kTowerColumns || y < -1 || y > kTowerRows) return false;
    return !mBlocked[TileNum(x, y)];
}

void AstarPathfinder::FreeNodes() {
    mNodes.clear();
    mOpen.clear();
    mStack.clear();
    mNodeOfTile.fill(kNone);
    mListOfTile.fill(List::None);
    mGoal = kNone;
}

bool AstarPathfinder::NewPath(int fromX, int fromY, int toX, int toY) {
    // Standing on the target counts as no way. The hero's tile has to be free as well, since the
    // search enters it like any other.
    if (!FreeTile(toX, toY) || !FreeTile(fromX, fromY) || (fromX == toX && fromY == toY)) return false;
    FreeNodes();
    return FindPath(fromX, fromY, toX, toY);
}

bool AstarPathfinder::FindPath(int fromX, int fromY, int toX, int toY) {
    // Room for one node on each of the 187 tiles, which is the most a search can create.
    mNodes.reserve(kTowerColumns * kTowerRows);
    SearchNode root{.x = toX, .y = toY, .tile = TileNum(toX, toY)};
    // For a hero at (2, 3) and a target at (5, 7) this is 9 + 16 = 25.
    root.h = (toX - fromX) * (toX - fromX) + (toY - fromY) * (toY - fromY);
    root.f = root.h;
    mNodes.push_back(root);
    Insert(0);
    for (;;) {
        const int best = ReturnBestNode();
        // The open list ran dry, so every tile that can be reached from the target was tried
        // without meeting the hero.
        if (best == kNone) return false;
        if (mNodes[best].x == fromX && mNodes[best].y == fromY) {
            mGoal = best;
            return true;
        }
        GenerateSuccessors(best, fromX, fromY);
    }
}

int AstarPathfinder::ReturnBestNode() {
    if (mOpen.empty()) return kNone;
    const int best = mOpen.front();
    mOpen.erase(mOpen.begin());
    // Marked so that a later gain on this tile is passed on to its children.
    mListOfTile[mNodes[best].tile] = List::Closed;
    return best;
}

void AstarPathfinder::GenerateSuccessors(int node, int fromX, int fromY) {
    const int x = mNodes[node].x, y = mNodes[node].y;
    // The order matters for ties: Insert puts a newer node ahead of an equal one, so of equal new
    // neighbours the left one is taken first and the lower one last.
    const std::array<TilePos, 4> neighbours{{{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}}};
    for (const TilePos& next : neighbours)
        if (FreeTile(next.x, next.y)) GenerateSucc(node, next.x, next.y, fromX, fromY);
}

void AstarPathfinder::GenerateSucc(int node, int x, int y, int fromX, int fromY) {
    const int g = mNodes[node].g + 1;
    const int tile = TileNum(x, y);
    auto adopt = [&](int child) {
        auto& slots = mNodes[node].children;
        // Takes the first free slot, which keeps the used slots in front. A node is expanded once
        // and has four neighbours, so four slots are enough.
        if (auto slot = std::ranges::find(slots, kNone); slot != slots.end()) *slot = child;
    };
    if (const List list = mListOfTile[tile]; list != List::None) {
        const int old = mNodeOfTile[tile];
        adopt(old);
        // Only a strictly shorter way replaces the parent; an equal one leaves the first in place.
        if (g < mNodes[old].g) {
            improve(old, node);
            // An open node keeps its place in the list; a closed one hands the gain on.
            if (list == List::Closed) PropagateDown(old);
        }
        return;
    }
    SearchNode fresh{.g = g, .x = x, .y = y, .tile = tile, .parent = node};
    fresh.h = (x - fromX) * (x - fromX) + (y - fromY) * (y - fromY);
    fresh.f = fresh.g + fresh.h;
    mNodes.push_back(fresh);
    const int created = static_cast<int>(mNodes.size()) - 1;
    Insert(created);
    adopt(created);
}

void AstarPathfinder::improve(int node, int parent) {
    SearchNode& n = mNodes[node];
    // Only g and f change, as h depends on the tile alone.
    n.g = mNodes[parent].g + 1;
    n.parent = parent;
    n.f = n.g + n.h;
}

void AstarPathfinder::Insert(int node) {
    const int f = mNodes[node].f;
    // The first place with an equal or higher f: 12 goes into 10, 12, 15 right after the 10.
    const auto place = std::ranges::find_if(mOpen, [&](int other) { return mNodes[other].f >= f; });
    mOpen.insert(place, node);
    mNodeOfTile[mNodes[node].tile] = node;
    mListOfTile[mNodes[node].tile] = List::Open;
}

// Passes a shorter way on to all descendants it helps. If a node drops from 5 to 3, a child at 6
// becomes 4 and is stacked so that its own children are checked. Each step lowers some g, so the
// loop ends.
void AstarPathfinder::PropagateDown(int node) {
    auto lowerChildren = [&](int parent) {
        for (const int child : mNodes[parent].children) {
            // Slots are filled from the front, so the first empty one ends the list.
            if (child == kNone) break;
            if (mNodes[child].g > mNodes[parent].g + 1) {
                improve(child, parent);
                mStack.push_back(child);
            }
        }
    };
    lowerChildren(node);
    while (!mStack.empty()) {
        const int next = mStack.back();
        mStack.pop_back();
        lowerChildren(next);
    }
}

TilePath AstarPathfinder::ReachedGoal() const {
    TilePath path;
    // Starts at the parent of the hero's node, which leaves out the tile the hero stands on: from
    // (0, 0) to (2, 0) the path is (1, 0), (2, 0).
    for (int node = mNodes[mGoal].parent; node != kNone; node = mNodes[node].parent)
        path.push_back({mNodes[node].x, mNodes[node].y});
    return path;
}

} // namespace velmora
