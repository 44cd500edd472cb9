// The five list requests that are never sent twice at once: while one awaits its reply, asking again sends nothing.
// A reply releases its guard, and so does an error reply to the command, so that a failed list can be asked for again.
#pragma once

#include <string>
#include <string_view>

#include "game/core/Engine.h"

namespace velmora {

enum class ListGuard { PvpShop, WbShop, Lottery, Shop, CreditDayRank };

struct ListGuards : Singleton<ListGuards> {
    bool pvpShop = false, wbShop = false, lottery = false, shop = false, creditDayRank = false;

    bool& operator[](ListGuard guard);
};

// Sets the guard and returns true, or returns false while it is set.
bool takeListGuard(ListGuard guard);
// Sends the command, which has no parameters, unless its guard is set; returns whether it was sent.
bool sendListRequest(ListGuard guard, const std::string& cmd);
// Clears the guard of that command, if it has one; for its parser and for the error path of the server client.
void releaseListGuard(std::string_view cmd);

} // namespace velmora
