// Small routines over texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class EmailCheck { Valid = 0, HasBlank = -1, BadAtSign = -2, TooShort = -3, Empty = -4 };

namespace StringUtil {

void replace(std::string& text, std::string_view from, std::string_view to);
// Overlapping occurrences count.
int numChar(std::string_view text, std::string_view sub);
int spaces(std::string_view text);
EmailCheck emailCheck(std::string_view text);

// The number that the text begins with, or 0.
float parseReal(std::string_view text);
int parseInt(std::string_view text);

// The pieces between runs of any of the separators; an empty text is one empty piece. With a `max`, what follows that
// many pieces is the last piece.
std::vector<std::string> split(std::string_view text, std::string_view separators, int max = 0);

} // namespace StringUtil
} // namespace velmora
