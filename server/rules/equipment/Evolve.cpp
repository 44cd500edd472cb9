// Evolution: a fully enhanced piece pays coins and the materials of its recipe, starts its enhancement again and
// gains 2.1 times its main value. The sale shop's packs hold one evolution's materials.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/equipment/Work.h"
#include "server/world/TableFiles.h"

namespace server {
namespace {

constexpr int kPurple = 6;
constexpr double kEvolveGrowth = 2.1;
/// The two purple pieces that share a slot with another have rows of their own.
constexpr std::pair<int, int> kPurpleRecipeShifts[] = {{16070711, 10}, {16070721, 20}};
/// A purple piece takes twice, four and eight times the listed materials on its three evolutions.
constexpr int kPurpleMaterialTimes[] = {2, 4, 8};

/// The Evolve.xml row of the piece's next evolution, as the client finds it.
int recipeId(const Piece& piece) {
    const int base = piece.quality() * 100 + piece.tier();
    if (piece.quality() != kPurple) return base + piece.evolveLevel + 1;
    int id = base + 10 * piece.slot();
    for (const auto& [templateId, shift] : kPurpleRecipeShifts)
        if (piece.templateId == templateId) id += shift;
    return id;
}

Int materialNeed(const Piece& piece, int listed) {
    if (piece.quality() != kPurple) return listed;
    return piece.evolveLevel < std::ssize(kPurpleMaterialTimes) ? Int{listed} * kPurpleMaterialTimes[piece.evolveLevel]
                                                                : 0;
}

Json evolveEquipage(Context& c) {
    Piece& piece = c.player.piece(c.params.integer("index"));
    templateOf(c, piece);
    require(piece.evolveLevel < evolveCap(piece), Error::AtMaximum);
    require(piece.enhanceLevel == kMostEnhance, Error::NotAllowed);
    const Json& recipe = c.tables.find("Evolve", "evolve", recipeId(piece));
    require(!recipe.isNull(), Error::NotFound);

    pay(c, Currency::Coins, recipe["coin"].asInt64());
    for (const Json& material : recipe["value"].elements())
        payItem(c, material[0].asInt(), materialNeed(piece, material[1].asInt()));
    ++piece.evolveLevel;
    piece.enhanceLevel = 0;
    c.report(Deed::Evolve, 1, piece.slot());
    piece.mainValue = static_cast<int>(std::min(piece.mainValue * kEvolveGrowth, 2147483647.0));
    return pieceReply(c, piece, {{"player", {{"info", {{"coin", c.player.coin}, {"propList", bagJson(c.player)}}}}}});
}

Json buyMaterialPack(Context& c) {
    const Json& pack = c.tables.find("Shop", "saleitem", c.params.integer("id"));
    require(!pack.isNull(), Error::NotFound);
    requireLevel(c, pack["level"].asInt());
    pay(c, Currency::Gems, pack["cost"].asInt64());
    std::map<int, int> bought;
    for (const Json& item : pack["item"].elements()) {
        grantItem(c, item[0].asInt(), item[1].asInt64());
        bought[item[0].asInt()] += item[1].asInt();
    }
    return {{"reward", {{"propList", itemsJson(bought)}}}, {"player", {{"info", {{"money", c.player.money}}}}}};
}

const Feature feature([](Rules& rules) {
    rules.command("EvolveEquipage", evolveEquipage);
    rules.command("BuyLimitItem2", buyMaterialPack);
});

} // namespace
} // namespace server
