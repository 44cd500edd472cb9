/*
 * Works out what forging a template takes and what a suit piece becomes. Ids are decoded through a
 * temporary Piece that holds nothing but the template id. The functions only read the tables and
 * report a missing recipe or slot as an empty result, which the forge commands turn into a refusal
 * before they charge.
 */
#include "server/rules/forge/Recipes.h"

#include <array>
#include <cmath>

namespace server {
namespace {

constexpr int kTopQuality = 6;
constexpr int kFirstOwnRecipe = 16070711, kSecondOwnRecipe = 16070721;
constexpr int kHalfMoreSlot = 2, kHalfMoreVariant = 2;
/// 2.1 to the third: what three evolutions multiply a main value by.
constexpr double kThreeEvolutions = 9.261;

} // namespace

// Quality 4 of tier 6 gives 400 + 6 + 10 = 416. The top quality counts the slot as well, so slot 2
// of tier 7 gives 627.
int forgeRecipe(int templateId) {
    const Piece shape{.templateId = templateId};
    if (shape.quality() != kTopQuality) return shape.quality() * 100 + shape.tier() + 10;
    int id = 600 + 10 * shape.slot() + shape.tier();
    if (templateId == kFirstOwnRecipe) id += 10;
    if (templateId == kSecondOwnRecipe) id += 20;
    return id;
}

std::vector<std::pair<int, int>> forgeMaterials(const TableFiles& tables, int templateId) {
    const Json& row = tables.find("Evolve", "evolve", forgeRecipe(templateId));
    std::vector<std::pair<int, int>> materials;
    if (row.isNull()) return materials;
    const bool halfMore =
        Piece{.templateId = templateId}.slot() == kHalfMoreSlot && templateId % 10 == kHalfMoreVariant;
    for (const Json& pair : row["value"].elements()) {
        const int count = pair[1].asInt();
        // Adding 1 before the halving rounds an odd product up: 5 becomes 16 / 2 = 8.
        materials.emplace_back(pair[0].asInt(), halfMore ? (count * 3 + 1) / 2 : count);
    }
    return materials;
}

std::optional<int> suitTemplate(int templateId, int kind) {
    static constexpr std::array<int, kSlotCount> kFirstOfSlot{15000111, 15010121, 15020101, 15030111,
                                                              15040101, 15050111, 15060111, 15070101};
    const int slot = Piece{.templateId = templateId}.slot();
    if (slot < 0 || slot >= kSlotCount || kind < 0 || kind > 2) return std::nullopt;
    // The kinds of a slot have consecutive ids, so slot 1 with kind 2 gives 15010123. Whether the
    // table has that template is left to the caller.
    return kFirstOfSlot[slot] + kind;
}

int suitMainValue(const TableFiles& tables, const Piece& before, int suitTemplateId, int evolveLevel) {
    const Json& oldRange = tables.find("Equipage", "properties", before.templateId)["m"];
    const Json& newRange = tables.find("Equipage", "properties", suitTemplateId)["m"];
    const int oldLow = oldRange[0].asInt(), oldHigh = oldRange[1].asInt();
    const int newLow = newRange[0].asInt(), newHigh = newRange[1].asInt();
    // Takes the three evolutions back out, so the piece must have had exactly three: 926 / 9.261
    // rounds up to 100.
    const int unevolved = static_cast<int>(std::ceil(before.mainValue / kThreeEvolutions));
    int t = 0;
    // A range of a single value leaves t at 0 and avoids a division by zero. Otherwise, 100 within
    // 80 to 120 and a new range 100 wide give 100 * 20 / 40 = 50.
    if (oldHigh != oldLow) {
        const float ratio = static_cast<float>(newHigh - newLow) * static_cast<float>(unevolved - oldLow) /
                            static_cast<float>(oldHigh - oldLow);
        t = static_cast<int>(std::ceil(ratio));
    }
    return static_cast<int>(std::ceil((newHigh + t) * std::pow(2.1, evolveLevel)));
}

} // namespace server
