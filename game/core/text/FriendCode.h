// Friend codes: a letter for the server, then the player's nine-digit number (UserProxy::getInviteCode).
#pragma once

#include <string_view>

namespace velmora {

// 0 for a decimal digit, -1 for any other character.
int gIsNumber(char c);
// 0 when the text is longer than ten characters and all but the first are digits; -1 otherwise.
int gIsValidFidByS(std::string_view text);
// The number in the last nine characters; 0 for a text shorter than that, so check it with gIsValidFidByS first.
int getFidByS(std::string_view text);

} // namespace velmora
