// What the work on a piece costs, by the formulas that the client shows, step for step in the same precision.
#pragma once

#include "server/player/Piece.h"

#include <array>
#include <optional>

namespace server {

class TableFiles;

/// Entry `index` of Intensify.xml's enhancement factors. Past the end of the list it is 0, as the client reads it, so
/// that a shorter table sent to the client prices the work alike on both sides.
Int enhanceFactor(const TableFiles& tables, int index);

/// Coins for the next enhancement level of a piece below level 10.
int enhanceCoins(const TableFiles& tables, const Piece& piece);
/// The chance in percent that it succeeds; `vipBonus` is the VIP level's `intensify` perk, 0 without VIP.
int enhanceChance(const TableFiles& tables, const Piece& piece, int vipBonus = 0);

/// Coins that a piece sells for: its worth and part of what its enhancement and evolution cost.
int sellCoins(const TableFiles& tables, const Piece& piece);

/// Seconds between two energy points for a player whose gear recovers `recoverPercent` faster: the table's interval
/// divided by the speed, rounded up in double precision as the client counts its header.
int secondsPerEnergyPoint(const TableFiles& tables, int recoverPercent);

/// Coins for raising a slot's proficiency from `level`, in whole hundreds.
int proficiencyCoins(const TableFiles& tables, int level);

/// The four offers of the coin and rough-stone pop-up, as the client shows them: the larger the lot, the smaller the
/// share of the whole price that it pays.
struct BulkOffer {
    int coinPurchases, roughStones, percent;
};
inline constexpr std::array<BulkOffer, 4> kBulkOffers{{{1, 10, 100}, {10, 100, 90}, {50, 1000, 85}, {100, 10000, 80}}};

/// The share in percent that a lot of `count` pays, where one of the offers sells that lot by `lots`.
std::optional<int> bulkPercent(int BulkOffer::*lots, int count);

} // namespace server
