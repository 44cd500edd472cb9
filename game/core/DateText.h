// Dates as the server writes them: "2030-05-01 10:00:00".
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace velmora {

// None unless all six numbers are there. They are taken as written; the weekday is not worked out.
std::optional<std::tm> parseDateText(const std::string& text);
std::string dateText(const std::tm& date);

// A wait as hours, minutes and seconds, "27:46:40": hours run on past a day, a fraction of a second is dropped, and
// a wait that is over reads "00:00:00".
std::string countdownText(double seconds);

} // namespace velmora
