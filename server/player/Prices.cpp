/*
 * Computes prices, chances and waiting times from the table files and the state of a piece or
 * player. The enhancement and selling formulas share the factors of enhanceFactor(), and the
 * prices end in roundedUp(). The mix of float, double and long double is part of the result:
 * computing a step in another type can move a price by a coin or more.
 */
#include "server/player/Prices.h"

#include "server/base/Time.h"
#include "server/world/TableFiles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace server {
namespace {

// Index of the enhancement factor that is charged once for each evolution level.
constexpr int kEvolveFactor = 9;
constexpr int kGreen = 5, kPurple = 6;
constexpr int kLowestChance = 10, kChanceLostPerEvolution = 10;
constexpr int kPurpleChancePenalty = 40, kHighestPurpleChance = 70;

int roundedUp(double price) {
    // Clamped before the cast, because converting a double that an int cannot hold is undefined.
    return static_cast<int>(std::clamp(std::ceil(price), 0.0, double{std::numeric_limits<int>::max()}));
}

/// The chances by enhancement level, 0 past the end like the factors.
Int chanceAt(const TableFiles& tables, int level) {
    return entryAt(tables.row("Intensify", "intensify")["chance"], level);
}

} // namespace

Int enhanceFactor(const TableFiles& tables, int index) {
    return entryAt(tables.row("Intensify", "intensify")["enhance"], index);
}

int enhanceCoins(const TableFiles& tables, const Piece& piece) {
    const Int worth = tables.find("Equipage", "properties", piece.templateId)["s"].asInt64();
    const Int evolved = piece.evolveLevel * enhanceFactor(tables, kEvolveFactor);
    const Int level = enhanceFactor(tables, piece.enhanceLevel);
    // Green pieces pay only a tenth of the evolution part. With worth 200, level factor 150 and
    // evolved 600, green costs 200 * (150 + 60) / 100 = 420, other qualities 200 * 750 / 100 =
    // 1500.
    if (piece.quality() == kGreen)
        return roundedUp(worth * (static_cast<double>(level) + static_cast<double>(evolved) * 0.1) / 100.0);
    const long double product = static_cast<long double>(worth) * static_cast<long double>(level + evolved);
    return roundedUp(static_cast<float>(product) / 100.0f);
}

int enhanceChance(const TableFiles& tables, const Piece& piece, int vipBonus) {
    Int chance = chanceAt(tables, piece.enhanceLevel);
    // The order of the steps matters: the bonus is capped at 100 before the penalties. A base of
    // 95 with bonus 10 becomes 100, two evolutions make it 80, and purple makes it 40. The floor
    // of 10 comes last, so penalties cannot go below it.
    if (vipBonus > 0) chance = std::min<Int>(chance + vipBonus, 100);
    chance -= Int{kChanceLostPerEvolution} * piece.evolveLevel;
    if (piece.quality() == kPurple) chance = std::min<Int>(chance - kPurpleChancePenalty, kHighestPurpleChance);
    return static_cast<int>(std::max<Int>(chance, kLowestChance));
}

int sellCoins(const TableFiles& tables, const Piece& piece) {
    constexpr double kSellMarkup = 1.4;
    const Int worth = tables.find("Equipage", "properties", piece.templateId)["s"].asInt64();
    const Int evolved = piece.evolveLevel * enhanceFactor(tables, kEvolveFactor);
    // Uses the factor at enhanceLevel - 1, the one that enhanceCoins() charged for the last level
    // gained. An unenhanced piece has no such entry and counts its evolution alone.
    const float invested =
        piece.enhanceLevel > 0
            ? static_cast<float>(worth) *
                  (static_cast<float>(enhanceFactor(tables, piece.enhanceLevel - 1) + evolved) / 100.0f)
            : static_cast<float>(static_cast<long double>(worth) * static_cast<long double>(evolved)) / 100.0f;
    // Rounds up twice, before and after the markup: worth 1000 with 500 invested sells for 1000 +
    // 700 = 1700.
    return roundedUp(static_cast<double>(worth) + std::ceil(std::ceil(invested) * kSellMarkup));
}

int proficiencyCoins(const TableFiles& tables, int level) {
    const Json& value = tables.row("Proficiency", "proficiency")["value"];
    const Int n = Int{level} + 1;
    // A whole-number quotient, and 0 where the table has 0, which avoids dividing by it.
    const Int q = value[0].asInt() == 0 ? 0 : n / value[0].asInt();
    const double x = std::pow(static_cast<double>(q), value[1].asInt()) + static_cast<double>(n * value[2].asInt()) +
                     value[3].asInt();
    // Rounds down to hundreds. With table values 2, 3, 50 and 200, level 9 gives n = 10 and q = 5,
    // so 125 + 500 + 200 = 825 becomes 800.
    return roundedUp(std::trunc(std::ceil(x) / 100) * 100);
}

int secondsPerEnergyPoint(const TableFiles& tables, int recoverPercent) {
    const int interval = tables.row("Global", "player")["energytime"].asInt() * kMinute;
    // An interval of 300 seconds at 40 percent gives 300 / 1.4 = 214.3, so 215.
    return roundedUp(interval / ((recoverPercent + 100.0) / 100.0));
}

std::optional<int> bulkPercent(int BulkOffer::*lots, int count) {
    // `lots` chooses the column to search: 100 rough stones pay 90 percent, but 100 coin purchases
    // pay 80. Only exact lot sizes match.
    const auto offer = std::ranges::find(kBulkOffers, count, lots);
    if (offer == kBulkOffers.end()) return std::nullopt;
    return offer->percent;
}

} // namespace server
