/*
 * Holds one flag per guarded list request, so that a second one is refused while the first is out.
 * takeListGuard sets the flag, sendListRequest sends only after taking it, and releaseListGuard
 * clears it by command name.
 */
#include "game/net/ListGuards.h"

#include <utility>

#include "game/net/NetController.h"

namespace velmora {
namespace {

constexpr std::pair<std::string_view, ListGuard> kGuardedCommands[] = {{"PvpGetShop", ListGuard::PvpShop},
                                                                       {"WBGetShop", ListGuard::WbShop},
                                                                       {"GetLotteryList", ListGuard::Lottery},
                                                                       {"GetShop", ListGuard::Shop},
                                                                       {"GetCreditDayRank", ListGuard::CreditDayRank}};

} // namespace

bool& ListGuards::operator[](ListGuard guard) {
    switch (guard) {
    case ListGuard::PvpShop: return pvpShop;
    case ListGuard::WbShop: return wbShop;
    case ListGuard::Lottery: return lottery;
    case ListGuard::Shop: return shop;
    case ListGuard::CreditDayRank: break;
    }
    // CreditDayRank breaks out of the switch to here, so that every path returns a reference.
    return creditDayRank;
}

bool takeListGuard(ListGuard guard) {
    bool& inFlight = ListGuards::shared()[guard];
    if (inFlight) return false;
    inFlight = true;
    return true;
}

bool sendListRequest(ListGuard guard, const std::string& cmd) {
    if (!takeListGuard(guard)) return false;
    NetController::shared()._sendCommand(cmd);
    return true;
}

// A name outside the table matches nothing and changes nothing, so the caller need not test
// whether a command is guarded.
void releaseListGuard(std::string_view cmd) {
    for (const auto& [name, guard] : kGuardedCommands)
        if (name == cmd) ListGuards::shared()[guard] = false;
}

} // namespace velmora
