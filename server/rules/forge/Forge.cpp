// The forge: a piece from its recipe, one piece for three of a quality, and one material out of another.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/bag/Pieces.h"
#include "server/rules/forge/Recipes.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kHighestForgedLevel = 70;
constexpr int kMergedPieces = 3;
constexpr int kHighestMergedQuality = 4;

Json bagInfo(Context& c) {
    return playerInfo(c, {{"propList", bagJson(c.player)}});
}

/// The forge lists the templates up to level 70 whose tier has a row; each is made by its own recipe.
Json composeEquipage(Context& c) {
    const int templateId = c.params.integer("equipageID", 1);
    const Json& record = c.tables.find("Equipage", "properties", templateId);
    require(!record.isNull(), Error::NotFound);
    const Piece shape{.templateId = templateId};
    require(record["l"].asInt() <= kHighestForgedLevel &&
                !c.tables.find("Evolve", "evolve", shape.quality() * 100 + shape.tier()).isNull(),
            Error::NotAllowed);
    const auto materials = forgeMaterials(c.tables, templateId);
    require(!materials.empty(), Error::NotAllowed);
    requireBagRoom(c);
    for (const auto& [id, count] : materials) payItem(c, id, count);
    const Piece& made = grantPiece(c, templateId);
    Json reply = bagInfo(c);
    reply["equipage"] = pieceJson(made);
    return reply;
}

/// Three free pieces of one quality, each with an affix, make a random piece of the next quality.
Json makeEquipageQuality(Context& c) {
    const std::vector<int> indexes = distinctIndexes(c.params.integers("index"));
    require(indexes.size() == kMergedPieces);
    int quality = 0;
    for (const int index : indexes) {
        const Piece& piece = c.player.piece(index);
        requireFree(piece);
        require(!piece.affixes.empty() && piece.quality() >= 1 && piece.quality() <= kHighestMergedQuality,
                Error::NotAllowed);
        require(quality == 0 || piece.quality() == quality, Error::NotAllowed);
        quality = piece.quality();
    }
    for (const int index : indexes) c.player.removePiece(index);
    const int next = std::min(quality + 1, kHighestMergedQuality);
    const int templateId = pickTemplate(c.tables, c.random, next, c.random.between(0, kSlotCount - 1), c.player.level);
    const Piece& made = grantPiece(c, templateId);
    return {{"equipage", pieceJson(made)}};
}

Json composeItem(Context& c) {
    const int id = c.params.integer("id", 1);
    const int count = c.params.integer("num", 1, 9999);
    const Json& recipe = c.tables.find("Global", "composeitem", id);
    require(!recipe.isNull(), Error::NotFound);
    const int source = recipe["v"][0].asInt(), needed = recipe["v"][1].asInt();
    require(needed > 0, Error::NotAllowed);
    payItem(c, source, Int{needed} * count);
    grantItem(c, id, count);
    return bagInfo(c);
}

const Feature feature([](Rules& rules) {
    rules.command("ComposeEquipage", composeEquipage);
    rules.command("MakeEquipageQuality", makeEquipageQuality);
    rules.command("ComposeItem", composeItem);
});

} // namespace
} // namespace server
