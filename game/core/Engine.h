// Lets the game's code name the engine's classes without their namespace.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Singleton.h"

namespace velmora {

using namespace engine;

} // namespace velmora
