// What the driver's `open` and `tile` need to know of the features. Each registers its own, in a file under samples/:
//
//   const Samples kShop{
//       {"ShopScene", {.prepare = [] { NetController::shared().getShop(); }}},
//       {"BuyDialog", {.argument = [] { return Value(kPotionId); }}},
//   };
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Value.h"
#include "game/core/Engine.h"

namespace velmora::inspect {

// Every part is optional, and they run in this order.
struct Sample {
    // The requests that each of these two sends are answered before the next part runs.
    std::function<void()> prepare, prepareMore;
    // The screen's parameter. It may also set the screen's static members.
    std::function<Value()> argument;
    // In place of `changeState` or `popup`, for a screen with an opener of its own.
    std::function<void()> open;
};

struct Samples {
    Samples(std::initializer_list<std::pair<const std::string, Sample>> samples) { all().insert(samples); }

    static std::map<std::string, Sample>& all() {
        static std::map<std::string, Sample> samples;
        return samples;
    }
};

// `const TileLocator kTiles{[](int x, int y) { ... }};` gives the middle of a tile in the world, or none.
struct TileLocator {
    using Function = std::optional<Vec2> (*)(int x, int y);

    explicit TileLocator(Function function) { msLocate = function; }

    static inline Function msLocate = nullptr;
};

} // namespace velmora::inspect
