#include "host/drive/FloorPlan.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>

namespace host {

namespace {

// As the server fights: a fight lasts ten rounds at most. A blow lands 95 times in 100; the hero's are counted a little
// shorter still, and the foe's as all landing, so that a close fight is not taken for a sure one.
constexpr int kMostRounds = 10;
constexpr double kPrudentHitShare = 0.85;

double blow(int atk, int def) {
    const double a = std::max(atk, 1);
    return std::max(1.0, a * a / (a + std::max(def, 0)));
}

} // namespace

std::optional<int> expectedLoss(const Fighter& hero, const Fighter& foe) {
    const int blows = static_cast<int>(std::ceil(foe.life / (blow(hero.atk, foe.def) * kPrudentHitShare)));
    if (blows > kMostRounds) return std::nullopt;
    // The stronger attack strikes first in each round; on a tie the hero does.
    const int taken = hero.atk >= foe.atk ? blows - 1 : blows;
    return static_cast<int>(std::ceil(taken * blow(foe.atk, hero.def)));
}

std::vector<FloorTile> reachableObjects(const Floor& floor) {
    std::array<std::array<const FloorTile*, kFloorColumns>, kFloorRows> at{};
    for (const FloorTile& tile : floor.tiles)
        if (tile.x >= 0 && tile.x < kFloorColumns && tile.y >= 0 && tile.y < kFloorRows) at[tile.y][tile.x] = &tile;
    std::array<std::array<bool, kFloorColumns>, kFloorRows> seen{};
    std::vector<FloorTile> found;
    std::deque<std::pair<int, int>> open{{floor.heroX, floor.heroY}};
    seen[floor.heroY][floor.heroX] = true;
    while (!open.empty()) {
        const auto [x, y] = open.front();
        open.pop_front();
        for (const auto& [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || nx >= kFloorColumns || ny < 0 || ny >= kFloorRows || seen[ny][nx]) continue;
            seen[ny][nx] = true;
            const FloorTile* tile = at[ny][nx];
            if (!tile) {
                open.emplace_back(nx, ny);
            } else if (tile->kind != "wall") {
                found.push_back(*tile); // an object stops the way; it is what the hero walks up to
            }
        }
    }
    return found;
}

int readNumber(std::string_view text) {
    double value = 0, scale = 0;
    bool any = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            any = true;
            if (scale > 0) {
                value += (c - '0') * scale;
                scale /= 10;
            } else {
                value = value * 10 + (c - '0');
            }
        } else if (c == '.' && any) {
            scale = 0.1;
        } else if (c == 'k' || c == 'K') {
            value *= 1000;
        } else if (c == 'M' || c == 'm') {
            value *= 1000000;
        }
    }
    return static_cast<int>(std::lround(value));
}

} // namespace host
