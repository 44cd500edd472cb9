/*
 * Works out the forge's numbers from its arguments alone, with the bag, the prices and the
 * templates reached through the functions passed in. Template ids carry slot and tier in their
 * digits, so ids are taken apart by division and remainder. recipeId picks the row, recipeNeeds
 * adjusts its materials, and mergeCount and shortfall weigh them against the bag. The suit
 * functions find a target template and build a preview from it. The lists of pieces point into the
 * caller's vector, so they hold only until it changes.
 */
#include "game/view/forge/ForgeRules.h"

#include <algorithm>
#include <cmath>

namespace velmora::forge {
namespace {

constexpr int kHalfMoreSlot = 2, kHalfMoreVariant = 2;
constexpr int kTopQuality = 6;
// Two templates of the top quality that have recipes of their own.
constexpr int kFirstOwnRecipe = 16070711, kSecondOwnRecipe = 16070721;

// The two digits above the last four: 15020612 gives 2, and tierOf gives 6 for it.
int slotOf(int templateId) {
    return templateId / 10000 % 100;
}

int tierOf(int templateId) {
    return templateId / 100 % 100;
}

} // namespace

// Below the top quality the slot plays no part: quality 5 and tier 6 give 500 + 6 + 10 = 516. At
// the top quality each slot has its own ten: 16070711 has slot 7 and tier 7, so 677, and its extra
// 10 makes 687; 16070721 ends at 697.
int recipeId(int templateId) {
    const int quality = static_cast<int>(qualityOfTemplate(templateId));
    if (quality != kTopQuality) return quality * 100 + tierOf(templateId) + 10;
    int id = 600 + 10 * slotOf(templateId) + tierOf(templateId);
    if (templateId == kFirstOwnRecipe) id += 10;
    if (templateId == kSecondOwnRecipe) id += 20;
    return id;
}

std::vector<ObjectCount> recipeNeeds(int templateId, const xmlMerge& recipe) {
    const bool halfMore = slotOf(templateId) == kHalfMoreSlot && templateId % 10 == kHalfMoreVariant;
    std::vector<ObjectCount> needs = recipe.materials;
    // Half as much again, rounded up: 3 becomes 5 and 4 becomes 6. The counts change in a copy, so
    // the table's recipe stays as it is.
    if (halfMore)
        for (ObjectCount& need : needs) need.count = (need.count * 3 + 1) / 2;
    return needs;
}

int mergeCount(const std::vector<ObjectCount>& needs, const Held& held) {
    if (needs.empty()) return 0;
    // Below 0 means that no material has been weighed yet. The scarcest one decides: 12 held of 5
    // needed and 3 held of 2 needed allow 2 and 1, so 1.
    int count = -1;
    for (const ObjectCount& need : needs) {
        // Also keeps the division below from dividing by zero.
        if (need.count <= 0) return 0;
        const int times = held(need.id) / need.count;
        count = count < 0 ? times : std::min(count, times);
    }
    return std::max(count, 0);
}

int materialMergeCount(const xmlMaterialMerge& recipe, const Held& held) {
    return recipe.source.count > 0 ? held(recipe.source.id) / recipe.source.count : 0;
}

std::vector<const EquipInfo*> qualityMergeList(const std::vector<EquipInfo>& pieces, EquipQuality quality) {
    std::vector<const EquipInfo*> list;
    for (const EquipInfo& piece : pieces)
        if (piece.getQuality() == quality && !piece.affixes.empty() && piece.canSell()) list.push_back(&piece);
    return list;
}

std::vector<const EquipInfo*> fullEvolvedList(const std::vector<EquipInfo>& pieces) {
    std::vector<const EquipInfo*> list;
    for (const EquipInfo& piece : pieces) {
        // 600 to 699 in the last four digits means tier 6, whatever the variant.
        const int rest = piece.templateId % 10000;
        if (qualityOfTemplate(piece.templateId) == EquipQuality::Orange && rest >= 600 && rest <= 699 &&
            piece.evolveLevel == 3 && piece.enhanceLevel == kMaxEnhanceLevel)
            list.push_back(&piece);
    }
    return list;
}

int suitRowKey(int templateId) {
    return templateId % 10000 / 100;
}

std::optional<int> suitTemplate(int templateId, SuitKind kind) {
    static constexpr std::array<int, kEquipSlots> kFirstOfSlot{15000111, 15010121, 15020101, 15030111,
                                                               15040101, 15050111, 15060111, 15070101};
    const int slot = templateId % 1000000 / 10000;
    // The slot digits can run up to 99, past the end of the table.
    if (slot < 0 || slot >= kEquipSlots) return std::nullopt;
    return kFirstOfSlot[slot] + static_cast<int>(kind);
}

std::optional<EquipInfo> suitPreview(const EquipInfo& before, SuitKind kind, const O2GInfo& row,
                                     const std::function<const xmlEquipInfo*(int)>& templates) {
    const std::optional<int> target = suitTemplate(before.templateId, kind);
    const xmlEquipInfo* oldTemplate = templates(before.templateId);
    const xmlEquipInfo* newTemplate = target ? templates(*target) : nullptr;
    if (!oldTemplate || !newTemplate) return std::nullopt;
    const auto [oldLow, oldHigh] = oldTemplate->m;
    // 9.261 is 2.1 cubed, one factor for each evolution; a main value of 926 comes back to 100.
    const auto [newLow, newHigh] = newTemplate->m;
    // The main value before its three evolutions, placed within the new range as it lay within the old one.
    const int unevolved = static_cast<int>(std::ceil(before.mainValue / 9.261));
    int t = 0;
    // A range of one value would divide by zero, so t stays 0 for it. With 80 to 120 before, 160
    // to 240 after and 100 unevolved, t is 80 * 20 / 40 = 40.
    if (oldHigh != oldLow) {
        const float ratio = static_cast<float>(newHigh - newLow) * static_cast<float>(unevolved - oldLow) /
                            static_cast<float>(oldHigh - oldLow);
        t = static_cast<int>(std::ceil(ratio));
    }
    EquipInfo after = before;
    after.id = 0;
    after.templateId = *target;
    after.evolveLevel = row.evolveLevel;
    after.enhanceLevel = row.enhanceLevel;
    after.mainValue = static_cast<int>(std::ceil((newHigh + t) * std::pow(2.1, row.evolveLevel)));
    return after;
}

std::vector<ObjectCount> shortfall(const std::vector<ObjectCount>& needs, const Held& held) {
    std::vector<ObjectCount> missing;
    for (const ObjectCount& need : needs)
        if (const int have = held(need.id); have < need.count) missing.push_back({need.id, need.count - have});
    return missing;
}

int shortfallCost(const std::vector<ObjectCount>& missing, const std::function<int(int itemId)>& shopPrice) {
    // Summed in 64 bits and capped at the end, so a huge cost cannot wrap round to a small or
    // negative one.
    std::int64_t cost = 0;
    for (const ObjectCount& item : missing) cost += std::int64_t{item.count} * shopPrice(item.id);
    return static_cast<int>(std::min<std::int64_t>(cost, INT32_MAX));
}

std::array<int, 4> gemChangeTargets(int gemId) {
    const int kind = static_cast<int>(xmlPropInfo::getDemType(gemId));
    const int level = xmlPropInfo::getGemLevel(gemId);
    std::array<int, 4> targets{};
    int slot = 0;
    // The piece's own kind is skipped, so a gem of kind 1 and level 3 gives kOreId plus 3, 203,
    // 303 and so on.
    for (int other = 0; other <= static_cast<int>(DemType::Block) && slot < 4; ++other)
        if (other != kind) targets[slot++] = kOreId + 100 * other + level;
    return targets;
}

} // namespace velmora::forge
