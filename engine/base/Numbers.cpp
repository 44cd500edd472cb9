/*
 * Reads the number at the start of a text with std::from_chars, which ignores the locale but
 * accepts neither leading white space nor a plus sign, so both are stripped first.
 */
#include "engine/base/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

std::string_view fromFirstDigitOrMinus(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+-5" keeps its plus and so reads as 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return text;
}

} // namespace

std::int64_t leadingInteger(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = fromFirstDigitOrMinus(text);
    std::int64_t value = 0;
    // On overflow `value` is left alone, so the sign picks the limit.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

double leadingReal(std::string_view text) {
    text = fromFirstDigitOrMinus(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan"; both become 0.
    return std::isfinite(value) ? value : 0;
}

} // namespace engine
