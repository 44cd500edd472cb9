/*
 * Turns a refusal's code into the text shown to the player and posts "NetError", with the
 * generated error list deciding which codes have a text of their own.
 */
#include "game/net/NetErrors.h"

#include <algorithm>

#include "game/core/NotificationCenter.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"

namespace velmora {
namespace {

// A code without a text leaves 0 here, which is why `hasErrorText` turns 0 away before it
// searches.
constexpr int kTexted[] = {
#define VELMORA_ERROR(name, code, hasText) (hasText) ? (code) : 0,
#include "generated/ErrorList.h"
#undef VELMORA_ERROR
};

} // namespace

std::string errorTextKey(int code) {
    return formatText("NCError%08x", code);
}

bool hasErrorText(int code) {
    return code != 0 && std::ranges::find(kTexted, code) != std::end(kTexted);
}

std::string refusalText(const NetErrorInfo& error) {
    switch (static_cast<NetErrorCode>(error.code)) {
    case NetErrorCode::Auth: return tr("AuthError"); // the texts of their own dialogs
    case NetErrorCode::Banned: return tr("SealNumberTip");
    default: return hasErrorText(error.code) ? tr(errorTextKey(error.code)) : tr("160", error.cmd, error.code);
    }
}

// False for codes 5 and 6; every other code, even one the list lacks, gives true.
bool judgesPurchase(int code) {
    return code != static_cast<int>(NetErrorCode::Auth) && code != static_cast<int>(NetErrorCode::Banned);
}

void postNetError(NetErrorInfo info) {
    post(kNetError, std::move(info));
}

} // namespace velmora
