/*
 * Prices the work on a piece and builds the reply to it, for the commands that enhance, refine,
 * recast and evolve. Refining and recasting multiply the template's worth by a factor, pass
 * through float and round up at the end. Nothing here charges or changes the player: a caller pays
 * the price, alters the piece and only then asks for the reply, which reads the state as it
 * stands.
 */
#include "server/rules/equipment/Work.h"

#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Wire.h"
#include "server/world/TableFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace server {
namespace {

constexpr int kRecastFactor = 5, kEvolveFactor = 9;
constexpr int kLowestEnhanceGems = 5;
constexpr float kCoinsPerGem = 25.0f;
constexpr std::array kRefinableTypes{1, 2, 3, 26, 27, 28};

// The clamp comes before the cast because converting a double beyond int's range is undefined.
int roundedUp(double price) {
    return static_cast<int>(std::clamp(std::ceil(price), 0.0, double{std::numeric_limits<int>::max()}));
}

// Multiplies in the wider type and rounds to float once. Above 16777216 a float skips whole
// numbers, so a wider result would change prices.
float product(Int a, Int b) {
    return static_cast<float>(static_cast<long double>(a) * static_cast<long double>(b));
}

Int worthOf(const Context& c, const Piece& piece) {
    return templateOf(c, piece)["s"].asInt64();
}

} // namespace

const Json& templateOf(const Context& c, const Piece& piece) {
    const Json& row = c.tables.find("Equipage", "properties", piece.templateId);
    require(!row.isNull(), Error::NotFound);
    return row;
}

PieceAffix& affixAt(Piece& piece, int ext) {
    require(ext >= 0 && ext < std::ssize(piece.affixes));
    return piece.affixes[static_cast<std::size_t>(ext)];
}

int enhanceGems(const Context& c, const Piece& piece) {
    const float coins = static_cast<float>(enhanceCoins(c.tables, piece));
    const float chance = static_cast<float>(enhanceChance(c.tables, piece, vipPerk(c, "intensify")));
    return std::max(roundedUp(coins / chance / kCoinsPerGem), kLowestEnhanceGems);
}

// At level 23 the factor is twice that of kEvolveFactor, for two full ranks, plus that of 3, the
// levels into the third.
int refineCoins(const Context& c, const Piece& piece, int level) {
    const Int factors = Int{level / kRefineRank} * enhanceFactor(c.tables, kEvolveFactor) +
                        enhanceFactor(c.tables, level % kRefineRank);
    return roundedUp(product(worthOf(c, piece), factors) / 300.0f);
}

// Entries 0 and 1 of the cost are the divisor and lock factor for coins, 2 and 3 those for gems.
// Each lock multiplies once more: 100 unlocked with factor 2 and three locks costs 800.
int recastPrice(const Context& c, const Piece& piece, bool inGems) {
    const Json& cost = c.tables.row("Global", "recast")["cost"];
    const auto divisor = static_cast<float>(cost[inGems ? 2 : 0].asDouble());
    const auto lockFactor = static_cast<float>(cost[inGems ? 3 : 1].asDouble());
    if (divisor == 0) return 0;
    const double unlocked = product(worthOf(c, piece), enhanceFactor(c.tables, kRecastFactor)) / divisor;
    const auto locks = std::ranges::count(piece.affixes, true, &PieceAffix::locked);
    return roundedUp(unlocked * std::pow(static_cast<double>(lockFactor), static_cast<double>(locks)));
}

// A cap for quality 6 above 3 would outrun the multipliers in Evolve.cpp, where materialNeed then
// asks for 0.
int evolveCap(const Piece& piece) {
    switch (piece.quality()) {
    case 3: return 2;
    case 4:
    case 6: return 3;
    case 5: return 9;
    default: return 0;
    }
}

bool isRefinable(int affixType) {
    return std::ranges::find(kRefinableTypes, affixType) != kRefinableTypes.end();
}

Json pieceReply(const Context& c, const Piece& piece, const Json& more) {
    Json reply = battleJson(c.tables, c.player);
    reply["equipage"] = pieceJson(piece);
    return reply.merge(more);
}

} // namespace server
