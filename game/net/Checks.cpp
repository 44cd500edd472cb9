/*
 * Compares what the player holds with a cost and reports a shortage. Nothing is deducted here, and
 * holding exactly the needed amount is enough. Coins and premium currency are reported under
 * "NetError", energy and power under their own purchase commands.
 */
#include "game/net/Checks.h"

#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetErrors.h"

namespace velmora {
namespace {

// Passes the result through, so that each caller can report and return in one expression.
bool check(bool enough, const char* cmd, NetErrorCode code) {
    if (!enough) postNetError(cmd, code);
    return enough;
}

const UserVO& player() {
    return UserProxy::shared().user;
}

} // namespace

bool gCheckCoin(int need) {
    // Unsigned, as the coins are: a need below 0 is never met.
    const bool enough = player().coin >= 0 && static_cast<std::uint64_t>(player().coin) >= static_cast<unsigned>(need);
    return check(enough, "NetError", NetErrorCode::Coins);
}

bool gCheckMoney(int need) {
    return check(player().money >= need, "NetError", NetErrorCode::Gems);
}

bool gCheckEnergy(int need) {
    return check(player().energy >= need, "BuyEnergy", NetErrorCode::Energy);
}

bool gCheckPower(int need) {
    return check(player().power >= need, "BuyPower", NetErrorCode::Power);
}

bool gCheckWishPoint(int need) {
    // Wish points are kept by FriendProxy, not with the user's other balances.
    const bool enough = FriendProxy::shared().wishPoint >= need;
    if (!enough) showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::WishPoints))));
    return enough;
}

} // namespace velmora
