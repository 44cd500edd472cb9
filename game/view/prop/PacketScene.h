// The bag and its forge. Declared here only as far as their openers need them.
#pragma once

namespace velmora {

// The bag's tabs, and the forge tab's folding sections.
enum class PacketTab { Equip = 0, Item = 1, Forge = 2 };
enum class ForgeSection { EquipMerge = 0, QualityMerge = 1, Essence = 2 };

class PacketScene {
public:
    static inline PacketTab msCurTab = PacketTab::Equip;
};

class PPieceContent {
public:
    // The section of the forge tab that the next one opens first.
    static inline ForgeSection msExpandType = ForgeSection::EquipMerge;
};

} // namespace velmora
