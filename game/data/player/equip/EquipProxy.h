// The equipment bag, with the pieces that are worn. A pointer into it is good until a piece is added or removed:
// a screen keeps the piece's id.
#pragma once

#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

class EquipProxy : public Singleton<EquipProxy> {
public:
    // Overwrites the piece with the same id, or else appends.
    EquipInfo& addEquip(const EquipInfo& piece) { return putEquip(equips, piece); }
    void remove(int id);

    EquipInfo* getEquip(int id);
    EquipInfo* getLoadedEquip(EquipType type);
    std::vector<const EquipInfo*> getEquipsByID(int templateId) const;
    int getCount() const { return static_cast<int>(equips.size()); }
    bool isBagFull() const { return getCount() >= maxCount; }
    int getLoadedCount() const;

    void load(int id) { _wear(id, true); }
    void unload(int id) { _wear(id, false); }
    void unloadByType(EquipType type);

    // The unrefined sum of that affix over all worn pieces.
    int getWornBonus(AffixType type) const;
    int getHighestDrop() const { return getWornBonus(AffixType::Drop); }
    // How many pieces of that template's suit are worn.
    int getSuitCount(int templateId) const;
    // The gems of the item bag that fit that hole.
    std::vector<PropInfo> getGemChangeList(const EquipInfo& piece, int hole) const;

    // Finds a slot in which the tutorial can show how to put on a better piece, and sets the three guide fields.
    EquipType getChangeGuideType();

    int maxCount = 0;
    std::vector<EquipInfo> equips; // in order of arrival

    // What a request is about, for its reply to act on.
    int resolveId = 0;
    std::vector<int> mergeIds;
    int protectId = 0;
    bool protectFlag = false;
    std::vector<Affix> recastAffixes; // on offer, until accepted or cancelled

    EquipType guideType = EquipType::None;
    int guideIndex = 0; // the row of the better piece, counted from the slot's newest
    int guideFlag = 0;  // the row, 0 or 1, of the plain piece that the hint points at

private:
    void _wear(int id, bool worn);
    bool _findGuideRows(EquipType type);
};

} // namespace velmora
