// Reading and narrowing numbers without overflow, in every locale.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace engine {

// The nearest value that `To` can hold, with any fraction dropped; 0 for NaN.
template <class To, class From>
constexpr To saturate(From value) {
    constexpr To low = std::numeric_limits<To>::min(), high = std::numeric_limits<To>::max();
    const auto wide = static_cast<long double>(value);
    if (wide != wide) return 0;
    if (wide <= static_cast<long double>(low)) return low;
    if (wide >= static_cast<long double>(high)) return high;
    return static_cast<To>(value);
}

constexpr float toFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

// The number that a text begins with, after any white space; 0 when there is none.
std::int64_t leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

} // namespace engine
