// The ways in which the game prints a number.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// "1,234,567"
std::string gTQCommaPrint(std::int64_t n);
// "1000", "1.5k", "1.2m"
std::string gTQMKPrint(std::int64_t n);
// "99999", "100.0k", "2.50m"
std::string gWKTPrint(std::int64_t n);
// "1000", "1k", "2.0m"
std::string gGetBigNumberString(std::int64_t n);

} // namespace velmora
