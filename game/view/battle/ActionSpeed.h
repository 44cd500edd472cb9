// The pace of the tower's animations: a replay's durations are multiples of this factor.
#pragma once

namespace velmora {

inline float gActionSpeed = 0.5f;

} // namespace velmora
