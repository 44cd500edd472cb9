// What the scripted player works out from a tower floor as the screen shows it: where the hero can go, what a fight
// will cost him, and what to do next. Plain functions, so that they are tested without a game.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

inline constexpr int kFloorColumns = 11, kFloorRows = 17;

struct FloorTile {
    int x = 0, y = 0;
    std::string kind; // as the floor's pictures name it: "wall", "monster", "key", ...
    int colour = 0;   // of a key or a door

    bool operator==(const FloorTile&) const = default;
};

struct Floor {
    int heroX = 0, heroY = 0;
    std::vector<FloorTile> tiles; // what stands on the floor; the rest is open ground
};

// What a card or the header says of a side.
struct Fighter {
    int atk = 0, def = 0, life = 0;
};

// The life that the hero can expect to lose in beating the foe, counting each of its blows as landing and a share
// of his own as missing; none when he cannot beat it within the rounds of a fight.
std::optional<int> expectedLoss(const Fighter& hero, const Fighter& foe);

// The objects that the hero can walk up to through open ground, nearest first.
std::vector<FloorTile> reachableObjects(const Floor& floor);

// A number as the game prints it: "1,234", "12.5k", "3.2M".
int readNumber(std::string_view text);

} // namespace host
