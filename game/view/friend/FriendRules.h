// The friend list's arithmetic, apart from any screen.
#pragma once

#include <string_view>

#include "game/data/player/social/FriendInfo.h"
#include "game/data/tables/NumberList.h"

namespace velmora {

class FriendProxy;

// The gems of the next slot purchase: the price of the purchases made so far, counted from the base cap in steps.
// Past the end of the list the last price holds; a step of 0 reads the first price; no list costs nothing.
int friendSlotPrice(int cap, int baseCap, int step, const NumberList& prices);

// The key of the toast that refuses a typed friend code, or empty when the code may be sent.
std::string_view friendCodeRefusal(std::string_view code, int ownFid);

// Whether a won stage offers to befriend its companion: a stranger who is no friend yet, while the list has room by the
// server's count and the current cap.
bool offersFriendship(const FriendInfo& helper, const FriendProxy& friends, int cap);

} // namespace velmora
