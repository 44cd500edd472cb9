// The card of a raid boss, opened by name. Here only what its openers set.
#pragma once

namespace velmora {

class RaidBossInfoDialog {
public:
    // 1 when a won fight on the tower's map opens the card, so that it shows the boss as hurt.
    static inline int msRaidBossPos = 0;
};

} // namespace velmora
