// One piece of equipment, joined to its template. Whoever holds one holds a copy; only the bag's is kept current.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "game/data/player/equip/Affix.h"
#include "game/data/tables/records/EquipTemplate.h"

namespace velmora {

inline constexpr engine::Color EquipQualityColor_White{255, 255, 255};
inline constexpr engine::Color EquipQualityColor_Blue{46, 200, 202};
inline constexpr engine::Color EquipQualityColor_Yellow{227, 224, 134};
inline constexpr engine::Color EquipQualityColor_Gold{254, 188, 67};
inline constexpr engine::Color EquipQualityColor_Orange{165, 70, 0};
inline constexpr engine::Color EquipQualityColor_Green{0, 255, 0};
inline constexpr engine::Color EquipQualityColor_Purple{233, 0, 251};

constexpr int kMaxEnhanceLevel = 10;

inline const xmlEquipInfo kNoTemplate;

// What refining one affix costs in coins.
struct RefineCosts {
    int tenCost = 0; // the next ten levels; 0 when fewer remain
    bool canTen = false;
    int allCost = 0; // up to `maxLevel`
    int maxLevel = 0;
};

struct EquipInfo {
    int id = 0; // unique in the bag
    int templateId = 0;
    int mainValue = 0;
    int enhanceLevel = 0;
    int evolveLevel = 0;
    bool locked = false; // against selling and resolving
    bool equipped = false;
    int holeCount = 1;                       // open gem holes, 1 to 4
    const xmlEquipInfo* base = &kNoTemplate; // never null; all zeros until `loadBaseInfo`
    std::vector<Affix> affixes;
    std::vector<int> gems; // an item id a hole; 0 for an empty one

    void loadBaseInfo();

    EquipType getType() const { return base->t; }
    EquipQuality getQuality() const { return base->q; }
    static MainType getMainType(int templateId);
    MainType getMainType() const { return getMainType(templateId); }

    int getMainProperty() const { return mainValue; }
    int getEnhanceMainProperty() const;
    // What the affixes add to the main property: unrefined, and refined.
    int getAffixProperty() const;
    int getRefineAffixProperty() const;
    int getLockedAffixCount() const;
    int getMaxRefineLevel() const;

    bool hasGem(int hole) const { return getGem(hole) != 0; }
    bool hasGem() const;
    // 0 for an empty hole, and past the last.
    int getGem(int hole) const { return hole >= 0 && hole < std::ssize(gems) ? gems[hole] : 0; }
    // Whether that gem may go into that hole: a piece takes one gem of a kind.
    bool canChange(int hole, int gemId) const;

    bool canSell() const { return !equipped && !locked && !hasGem(); }
    bool canResolve() const { return canSell(); }
    bool canEvolve() const;
    // The most evolutions of its quality; 0 for a quality that does not evolve.
    int getEvolveCap() const;
    bool canContinueEnhance() const { return enhanceLevel < kMaxEnhanceLevel; }
    bool canContinueEvolve() const;
    bool canContinueRecast() const { return true; }
    bool canContinueRefine() const;

    // Prices; `Money` is premium currency.
    int getEnhanceNeedCoin() const;
    int getEnhanceChance() const;    // percent
    int getEnhanceNeedMoney() const; // for certain success
    int getRecastCoin() const;
    int getRecastMoney() const;
    int getRefineCoin(int affixIndex) const;
    RefineCosts getRefineAllCoin(int affixIndex) const;
    int getSellPrize() const;

    static std::string getName(int templateId);
    static std::string getQualityStr(int templateId);
    static std::string getTypeTitle(EquipType type);
    static std::string getPropertyTitle(int templateId);
    static engine::Color getNameColor(int templateId);
    std::string getName() const { return getName(templateId); }
    std::string getQualityStr() const;
    std::string getTypeTitle() const { return getTypeTitle(getType()); }
    std::string getPropertyTitle() const { return getPropertyTitle(templateId); }
    std::string getAffixPropertyTitle() const;
    std::string getBasePropertyTitle() const;
    engine::Color getNameColor() const;
};

inline std::string gGetPartName(EquipType type) {
    return EquipInfo::getTypeTitle(type);
}

// Overwrites the piece with the same id, or else appends.
EquipInfo& putEquip(std::vector<EquipInfo>& pieces, const EquipInfo& piece);

} // namespace velmora
