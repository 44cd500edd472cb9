// The bag. Here only what its openers set before they enter it.
#pragma once

namespace velmora {

enum class PacketTab { Equipment = 0, Items = 1, Forge = 2 };

class PacketScene {
public:
    static inline PacketTab msCurTab = PacketTab::Equipment;
};

} // namespace velmora
