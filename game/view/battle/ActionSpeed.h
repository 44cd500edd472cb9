// The pace of a tower run's animations: a step, a replay and a loot flight last multiples of this factor, and
// nothing stores another value.
#pragma once

namespace velmora {

inline float gActionSpeed = 0.5f;

} // namespace velmora
