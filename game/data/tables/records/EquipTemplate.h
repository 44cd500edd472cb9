// An equipment template, and the recipes and factors that go with equipment.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/data/tables/NumberList.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

// The slot in which a piece is worn.
enum class EquipType { Helm = 0, Necklace, Weapon, Cloth, Ring, Shoes, Leg, OffHand, None };
constexpr int kEquipSlots = 8;

// By the colour of the name. Green pieces form suits.
enum class EquipQuality { None = 0, White, Yellow, Gold, Orange, Green, Purple };

// What a piece's main value adds to; also the order of the three technologies.
enum class MainType { Attack = 0, Defence = 1, Life = 2 };

// A template id has the digits 1, quality, slot (two), tier (two), main type, variant. A suit's number is its variant.
constexpr EquipQuality qualityOfTemplate(int templateId) {
    return static_cast<EquipQuality>(templateId / 1000000 % 10);
}
constexpr int suitOfTemplate(int templateId) {
    return templateId % 10;
}
constexpr int forgeRecipeOfTemplate(int templateId) {
    return static_cast<int>(qualityOfTemplate(templateId)) * 100 + templateId / 100 % 100;
}

struct xmlEquipInfo {
    int id = 0;
    std::string i;                       // the icon, without ".png"
    EquipType t = EquipType::Helm;       // slot
    EquipQuality q = EquipQuality::None; // quality
    int l = 0;                           // the level needed to wear it
    int s = 0;                           // the base of its prices
    std::array<int, 2> m{};              // the lowest and the highest main value
};

using EquipTypeMap = std::map<EquipType, std::vector<const xmlEquipInfo*>>;
using EquipLevelMap = std::map<int, EquipTypeMap>;
using EquipQualityMap = std::map<EquipQuality, EquipLevelMap>;

// A recipe for forging or evolving.
struct xmlMerge {
    int id = 0, coin = 0;
    std::vector<xmlPropCount> materials;
};

struct xmlEquipEnhance {
    NumberList enhance; // price factors: 0 to 8 by enhance level, 9 for each evolution
    NumberList chance;  // percent, by enhance level
};

struct xmlSuitBonus {
    struct Tier {
        int pieces = 0, value = 0;
    };

    int id = 0; // 1 raises attack, 2 defence, any other the critical rate
    std::vector<Tier> bonus;
};

} // namespace velmora
