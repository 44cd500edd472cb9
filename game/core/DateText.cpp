/*
 * Turns date texts into std::tm and back, and seconds into a countdown. Both directions shift the
 * year by 1900 and the month by 1, so a parsed date prints as the same date.
 */
#include "game/core/DateText.h"

#include <cstdio>

#include <fmt/core.h>

namespace velmora {
namespace {

constexpr int kFirstYear = 1900;

} // namespace

std::optional<std::tm> parseDateText(const std::string& text) {
    std::tm date{};
    // Each width caps a number at four characters, so a long run of digits cannot overflow an int.
    if (std::sscanf(text.c_str(), "%4d-%4d-%4d %4d:%4d:%4d", &date.tm_year, &date.tm_mon, &date.tm_mday, &date.tm_hour,
                    &date.tm_min, &date.tm_sec) != 6)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0: "2030-05" is stored as 130 and 4.
    date.tm_year -= kFirstYear;
    date.tm_mon -= 1;
    return date;
}

std::string dateText(const std::tm& date) {
    return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", std::int64_t{date.tm_year} + kFirstYear, date.tm_mon + 1,
                       date.tm_mday, date.tm_hour, date.tm_min, date.tm_sec);
}

std::string countdownText(double seconds) {
    // NaN fails the comparison too, and so counts as 0.
    const auto s = seconds > 0 ? static_cast<std::int64_t>(seconds) : std::int64_t{0};
    return fmt::format("{:02}:{:02}:{:02}", s / 3600, s / 60 % 60, s % 60);
}

} // namespace velmora
