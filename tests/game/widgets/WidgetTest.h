// A running scene that finds the game's built pictures and layouts.
#pragma once

#include "engine/storage/Files.h"
#include "tests/support/SceneTest.h"

namespace velmora {

struct WidgetTest : SceneTest {
    WidgetTest() { Files::shared().setSearchPaths({"images", "images/en_us", "config", "config/localize/en_us"}); }
};

} // namespace velmora
