// Texts that a player reads, with their figures grouped.
#pragma once

#include <cstdint>

#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"

namespace velmora {

// `formatText` for a text that a player reads: a plain "%d" (no flag, width or precision) prints its number with the
// language's thousands separators, "12,200"; "%02d", "%5d" and the like print it as they say.
std::string formatGrouped(std::string_view format, std::initializer_list<FormatArgument> arguments);

// The text of a key, filled in, with its figures grouped: `trGrouped("WishPoints", 5000)`, "Wish points: 5,000".
template <class... Args>
std::string trGrouped(std::string_view key, const Args&... args) {
    return formatGrouped(tr(key), {FormatArgument(args)...});
}

// "12,000/40,000": an amount out of its most, as a bar or a goal shows it.
std::string groupedRatio(std::int64_t value, std::int64_t maximum);

} // namespace velmora
