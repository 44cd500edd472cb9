/*
 * Checks friend codes by their shape alone and reads the number at their end.
 */
#include "game/core/text/FriendCode.h"

#include <algorithm>

#include "game/core/text/StringUtil.h"

namespace velmora {
namespace {

constexpr std::size_t kNumberDigits = 9, kShortestCode = 11;

} // namespace

int gIsNumber(char c) {
    return c >= '0' && c <= '9' ? 0 : -1;
}

int gIsValidFidByS(std::string_view text) {
    if (text.size() < kShortestCode) return -1;
    // The first character is not examined, so any byte may stand there.
    const bool digits = std::ranges::all_of(text.substr(1), [](char c) { return gIsNumber(c) == 0; });
    return digits ? 0 : -1;
}

int getFidByS(std::string_view text) {
    if (text.size() < kNumberDigits) return 0;
    // Nine digits reach 999,999,999 at most, which fits an int.
    return StringUtil::parseInt(text.substr(text.size() - kNumberDigits));
}

} // namespace velmora
