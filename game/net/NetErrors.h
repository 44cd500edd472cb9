// What "NetError" carries: the server client posts it for a refused command, the shortage checks for a local one. Also
// the protocol's error codes, from the same list as the server's (assets/config/errors.tsv).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

inline constexpr std::string_view kNetError = "NetError";

// The object of "NetError", posted by value.
struct NetErrorInfo {
    std::string cmd;
    int code = 0;
};

enum class NetErrorCode : int {
#define VELMORA_ERROR(name, code, hasText) name = (code),
#include "generated/ErrorList.h"
#undef VELMORA_ERROR
};

// The key of a code's own text, "NCError2000001a": eight lower-case hexadecimal digits.
std::string errorTextKey(int code);
// Whether the list gives the code a text of that key.
bool hasErrorText(int code);

// What the player is told of a refusal where it stays in view, as on the login screen: for a bad session or a ban the
// text of its dialog, else the code's own text, else the command and the code. Also the text of the toast or alert
// for a code that no dialog of its own answers.
std::string refusalText(const NetErrorInfo& error);

// Whether a refusal of a purchase command speaks of the purchase itself. A bad session (5) or a banned account (6)
// says nothing of the receipt: its pending entry stays in the file, and the re-sending stops until the next login.
bool judgesPurchase(int code);

// Posts "NetError" with the record.
void postNetError(NetErrorInfo info);
inline void postNetError(std::string cmd, NetErrorCode code) {
    postNetError({std::move(cmd), static_cast<int>(code)});
}

} // namespace velmora
