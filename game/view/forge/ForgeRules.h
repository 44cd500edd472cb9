// The forge's arithmetic, apart from its screen: which recipe forges a template and how often the bag can pay for
// it, which pieces a quality merge or a suit change may take, what a suit change makes, and the gem changes.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/records/EquipTemplate.h"
#include "game/data/tables/records/Growth.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora::forge {

// The number of an item that the bag holds.
using Held = std::function<int(int itemId)>;

// The Evolve.xml row that forges the template.
int recipeId(int templateId);
// The materials of that recipe for this template: some weapons need half as much again of each.
std::vector<ObjectCount> recipeNeeds(int templateId, const xmlMerge& recipe);
// How many the bag can forge; 0 without a recipe.
int mergeCount(const std::vector<ObjectCount>& needs, const Held& held);
int materialMergeCount(const xmlMaterialMerge& recipe, const Held& held);

// The pieces that a quality merge may take: of that quality, with an affix, and free to give away.
std::vector<const EquipInfo*> qualityMergeList(const std::vector<EquipInfo>& pieces, EquipQuality quality);
constexpr int kQualityMergePieces = 3;

// Fully evolved pieces of the tier that can become suit pieces.
std::vector<const EquipInfo*> fullEvolvedList(const std::vector<EquipInfo>& pieces);
enum class SuitKind { Power = 0, Tenacity = 1, Critical = 2 };
// The suit change's row for a piece; its key is the piece's tier.
int suitRowKey(int templateId);
// The suit template for the piece's slot, or none for a slot without one.
std::optional<int> suitTemplate(int templateId, SuitKind kind);
// The piece as the change will make it. `templates` finds a template's record.
std::optional<EquipInfo> suitPreview(const EquipInfo& before, SuitKind kind, const O2GInfo& row,
                                     const std::function<const xmlEquipInfo*(int)>& templates);

// What buying the missing materials costs in premium currency, and what is bought.
std::vector<ObjectCount> shortfall(const std::vector<ObjectCount>& needs, const Held& held);
int shortfallCost(const std::vector<ObjectCount>& missing, const std::function<int(int itemId)>& shopPrice);

// The four gems of the same level in the other kinds, in the order of kinds.
std::array<int, 4> gemChangeTargets(int gemId);
constexpr int kGemsToFuse = 4;

} // namespace velmora::forge
