// What the equipment screens work out before they draw: the comparison with the worn piece, the evolve recipe and its
// pack, the values that an evolution opens up, and the first glance at a piece after it. Plain functions, no scene.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Value.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

// The piece that a dialog works on: the one of its parameter at first, then as the bag holds it now. A piece that
// has left the bag stays as it was last seen.
void followPiece(EquipInfo& piece, const engine::Value& given);

// The gain or loss against the piece worn in the same slot.
struct WornComparison {
    enum class Sign { Gain, Even, Loss };
    Sign sign = Sign::Even;
    int amount = 0; // never below 0
};
// `worn` may be null: an empty slot. A worn off-hand of another main type counts as nothing to compare.
WornComparison compareWithWorn(const EquipInfo& piece, const EquipInfo* worn);

// Evolving keeps the piece's look and affixes, and starts its enhancement again.
EquipInfo evolvePreview(const EquipInfo& piece);
// The Evolve.xml row of the piece's next evolution.
int evolveRecipeId(const EquipInfo& piece);
// How many of a material the next evolution takes, from the count that the recipe lists.
int evolveMaterialNeed(const EquipInfo& piece, int listed);
// The sale-shop pack that holds the next evolution's materials; none for the last quality.
std::optional<int> evolvePackId(const EquipInfo& piece);
// Whether the piece may evolve once more, whatever its enhancement.
bool hasEvolveLeft(const EquipInfo& piece);

// The attack, defence and life that the piece may reach at most, before and after its next evolution.
struct EvolveReach {
    std::array<std::int64_t, 3> before{}, after{};
};
EvolveReach evolveReach(const EquipInfo& piece);

// One material of an evolution, as the screen counts it.
struct EvolveMaterial {
    int id = 0, held = 0, needed = 0;
    bool isShort() const { return held < needed; }
};
std::vector<EvolveMaterial> evolveMaterials(const EquipInfo& piece);

// What the enhancement screen shows for a piece: the main value now and after the next level.
struct EnhanceStep {
    int now = 0, next = 0;
    bool atTop = false;
};
EnhanceStep enhanceStep(const EquipInfo& piece);

} // namespace velmora
