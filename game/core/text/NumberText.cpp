/*
 * Turns whole numbers into display texts, either with commas or shortened to k and m. The short
 * forms differ in where shortening starts and in their decimals; negative numbers stay in full
 * there.
 */
#include "game/core/text/NumberText.h"

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr int kThousand = 1000, kMillion = 1000000;

std::string inUnits(std::int64_t n, int unit, int decimals) {
    return fmt::format("{:.{}f}{}", static_cast<float>(n) / static_cast<float>(unit), decimals,
                       unit == kMillion ? 'm' : 'k');
}

} // namespace

std::string gTQCommaPrint(std::int64_t n) {
    std::string text = std::to_string(n);
    const int firstDigit = n < 0 ? 1 : 0;
    // Working from the end keeps the places still to come unshifted. "-123456" becomes "-123,456"
    // and stops before the sign.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string gTQMKPrint(std::int64_t n) {
    if (n > kMillion) return inUnits(n, kMillion, 1);
    return n > kThousand ? inUnits(n, kThousand, 1) : std::to_string(n);
}

std::string gWKTPrint(std::int64_t n) {
    if (n > kMillion) return inUnits(n, kMillion, 2);
    return n >= 100 * kThousand ? inUnits(n, kThousand, 1) : std::to_string(n);
}

std::string gGetBigNumberString(std::int64_t n) {
    if (n > kMillion) return inUnits(n, kMillion, 1);
    // Whole division drops the rest: 1999 gives "1k", where gTQMKPrint rounds to "2.0k".
    return n > kThousand ? std::to_string(n / kThousand) + "k" : std::to_string(n);
}

} // namespace velmora
