/*
 * Pure rules that read their arguments and change nothing, so screens can call them at any time.
 */
#include "game/view/friend/FriendRules.h"

#include "game/core/text/FriendCode.h"
#include "game/data/player/social/FriendProxy.h"

namespace velmora {

int friendSlotPrice(int cap, int baseCap, int step, const NumberList& prices) {
    // With a base cap of 50, a step of 5 and a cap of 60, the index is 2: the third price.
    return prices.orLast(step > 0 ? (cap - baseCap) / step : 0);
}

std::string_view friendCodeRefusal(std::string_view code, int ownFid) {
    if (code.empty()) return "UserIDNull";
    // Here 0 means a valid code; any other result refuses it.
    if (gIsValidFidByS(code) != 0) return "NCError2000001e";
    if (getFidByS(code) == ownFid) return "AddFriendSelfError";
    return {};
}

bool offersFriendship(const FriendInfo& helper, const FriendProxy& friends, int cap) {
    return helper.isStranger && !friends.hasFriend(helper.gid) && friends.friendCount < cap;
}

} // namespace velmora
