/*
 * Rolls pieces from the Equipage table and chooses which template to roll. `rollPiece` settles the
 * main value first, since `rollAffix` derives the limits of flat affixes from it. The shorter
 * `pickTemplate` draws a slot and leaves the choice of level to the longer one.
 */
#include "server/player/Piece.h"

#include "server/base/Error.h"
#include "server/base/Random.h"
#include "server/world/TableFiles.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <ranges>

namespace server {
namespace {

constexpr int kMostHoles = 4;
constexpr int kMostAffixes = 5;

/// A flat affix rolls up to a share of the main value, a percentage up to its own limit.
struct AffixKind {
    int type;
    int shareOfMain;
    int mostPercent;
};
constexpr std::array<AffixKind, 14> kAffixKinds{{{1, 50, 0},
                                                 {2, 40, 0},
                                                 {3, 100, 0},
                                                 {26, 25, 0},
                                                 {27, 20, 0},
                                                 {28, 25, 0},
                                                 {4, 0, 5},
                                                 {5, 0, 5},
                                                 {16, 0, 4},
                                                 {17, 0, 4},
                                                 {20, 0, 12},
                                                 {24, 0, 5},
                                                 {25, 0, 5},
                                                 {29, 0, 5}}};

} // namespace

void Piece::fields(Archive& a) {
    a("index", index)("template", templateId)("main", mainValue)("affixes", affixes)("gems", gems);
    a("worn", worn)("locked", locked)("enhance", enhanceLevel)("evolve", evolveLevel);
}

PieceAffix rollAffix(Random& random, const Piece& piece) {
    const AffixKind kind = random.pick(kAffixKinds);
    // One of the two limits is 0 in each kind, so the sum picks the one that applies. A main value
    // of 200 with a share of 50 gives 100 and a roll from 50 to 100; a percentage limit of 5 gives
    // 3 to 5. The floor of 1 covers small main values whose share rounds down to 0.
    const int most = std::max(1, kind.mostPercent + static_cast<int>(Int{piece.mainValue} * kind.shareOfMain / 100));
    return {kind.type, random.between((most + 1) / 2, most)};
}

Piece rollPiece(const TableFiles& tables, Random& random, int templateId) {
    const Json& row = tables.find("Equipage", "properties", templateId);
    require(!row.isNull(), Error::NotFound);

    Piece piece{.templateId = templateId, .mainValue = random.between(row["m"][0].asInt(), row["m"][1].asInt())};
    // Quality 3 gives one to three holes, quality 6 one to four; each starts empty.
    piece.gems.assign(random.between(1, std::min(piece.quality(), kMostHoles)), 0);
    // Quality 1 has at most one affix and may have none; quality 3 has exactly three, quality 6
    // stops at five. Kinds are drawn independently, so one may repeat.
    const int affixCount = piece.quality() == 1 ? random.between(0, 1) : std::min(piece.quality(), kMostAffixes);
    for (int i = 0; i < affixCount; ++i) piece.affixes.push_back(rollAffix(random, piece));
    return piece;
}

// Of the slot's templates of that quality, those of the highest level at most `level`, else those of the lowest; in
// the table's order.
int pickTemplate(const TableFiles& tables, Random& random, int quality, int slot, int level) {
    // Both lists hold rows of one table in its order, so they can be merged.
    std::vector<const Json*> rows;
    std::ranges::set_intersection(tables.rowsWhere("Equipage", "properties", "q", quality),
                                  tables.rowsWhere("Equipage", "properties", "t", slot), std::back_inserter(rows));
    // Must precede `minmax`, which needs at least one element.
    require(!rows.empty(), Error::NotFound);
    std::vector<std::pair<int, int>> levelsAndIds;
    for (const Json* row : rows) levelsAndIds.emplace_back((*row)["l"].asInt(), (*row)["id"].asInt());
    const auto [lowest, highest] = std::ranges::minmax(levelsAndIds | std::views::keys);
    // Starting from the lowest level provides the fallback. With templates at 10, 20 and 30, level
    // 25 chooses 20 and level 5 chooses 10.
    int chosen = lowest;
    for (const int at : levelsAndIds | std::views::keys)
        if (at <= level) chosen = std::max(chosen, at);
    std::vector<int> ids;
    for (const auto& [at, id] : levelsAndIds)
        if (at == chosen) ids.push_back(id);
    return random.pick(ids);
}

int pickTemplate(const TableFiles& tables, Random& random, int quality, int level) {
    std::vector<int> slots;
    // Lists a slot once however many templates it has. Each comes from a row of this quality, so
    // the call below finds at least one template.
    for (const Json* row : tables.rowsWhere("Equipage", "properties", "q", quality))
        if (std::ranges::find(slots, (*row)["t"].asInt()) == slots.end()) slots.push_back((*row)["t"].asInt());
    require(!slots.empty(), Error::NotFound);
    // Makes the draw independent of the order of the table's rows.
    std::ranges::sort(slots);
    return pickTemplate(tables, random, quality, random.pick(slots), level);
}

} // namespace server
