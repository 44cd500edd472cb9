// What the driver may do to the game's disk: fill it, or end the process in the middle of a write.
#pragma once

#include "engine/base/Json.h"

namespace velmora::inspect {

// {"full": true|false}: every write fails as on a full disk, or works again. {"killAtStep": N}: the process is killed
// at the Nth step (opened, written, renamed) of the writes from now on; 0 cancels that.
engine::Json diskFaults(const engine::Json& arguments);

} // namespace velmora::inspect
