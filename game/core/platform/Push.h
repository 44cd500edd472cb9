// Reminders that the host shows while the game is not running.
#pragma once

#include "game/core/Engine.h"
#include "game/core/platform/Bridge.h"

namespace velmora {

class Push : public Singleton<Push> {
public:
    static constexpr int kFirstId = 10000, kLastId = 10007;

    void push(int secondsFromNow, std::string_view message, int id, int repeatType) {
        bridge::startLocalPush(secondsFromNow, message, id, repeatType);
    }

    // Messages from afar reach the player through the host's own service; the game neither starts nor stops it.
    void startRemotePush() {}
    void stopRemotePush() {}

    // Reminders with ids beyond this range stay scheduled.
    void removeAll() {
        for (int id = kFirstId; id <= kLastId; ++id) bridge::stopLocalPush(id);
    }
};

} // namespace velmora
