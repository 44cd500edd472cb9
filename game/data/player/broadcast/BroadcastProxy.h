// The ticker's queues, and the choice of what it shows next.
#pragma once

#include <deque>
#include <optional>

#include "game/core/Engine.h"
#include "game/data/player/broadcast/BroadcastBase.h"

namespace velmora {

class BroadcastProxy : public Singleton<BroadcastProxy> {
public:
    BroadcastProxy();

    void addSystemBroadcast(const BroadcastBase& item) { system.push_front(item); }
    void addSystemBroadcastAll(const BroadcastBase& item) { systemAll.push_front(item); }
    void addGameTipBroadcast(const BroadcastBase& item) { gameTips.push_front(item); }
    // Only the newest ten are kept.
    void addBackendBroadcast(const BroadcastBase& item);
    void clearSystemBroadcast() { system.clear(); }
    void clearSystemBroadcastAll() { systemAll.clear(); }
    void clearBackendBroadcast() { backend.clear(); }
    void clearGameTipBroadcast() { gameTips.clear(); }

    // Moves on to system news that is due, else a player's event, else the next tip. Null when there is nothing.
    const BroadcastBase* getBroadcast();
    // Takes the current item off the screen. While few are waiting, a player's event queues up again.
    void recycleBroadcast();

    std::optional<BroadcastBase> current;
    std::deque<BroadcastBase> system, systemAll; // of this server, and of all servers
    std::deque<BroadcastBase> backend;           // players' events
    std::deque<BroadcastBase> gameTips;

private:
    std::optional<BroadcastBase> _takeNext();
};

} // namespace velmora
