/*
 * Moves every currency and item count through `take` and `add`, which hold the checks on amounts.
 * `purseOf` links a currency to the player's own field and to the error for a shortage. Changes to
 * energy or power also run `regenerate`, and spending coins or gems is reported as a deed.
 */
#include "server/player/Economy.h"

#include "server/player/Battle.h"
#include "server/player/Prices.h"

#include <algorithm>

namespace server {
namespace {

// Refers to the player's field itself, so a change to `balance` changes the player.
struct Purse {
    int& balance;
    Error shortage;
};

Purse purseOf(Player& player, Currency currency) {
    switch (currency) {
    case Currency::Coins: return {player.coin, Error::Coins};
    case Currency::Gems: return {player.money, Error::Gems};
    case Currency::Energy: return {player.energy.points, Error::Energy};
    case Currency::Power: return {player.power.points, Error::Power};
    case Currency::TechPoints: return {player.technologyPoint, Error::TechPoints};
    case Currency::WishPoints: return {player.wishPoint, Error::WishPoints};
    case Currency::Tickets: return {player.lotteryFree, Error::Tickets};
    case Currency::Honour: return {player.pvpCoin, Error::Honour};
    case Currency::BossPoints: return {player.wbCoin, Error::BossPoints};
    }
    refuse(Error::BadRequest);
}

void add(int& balance, Int amount) {
    require(amount >= 0);
    constexpr Int most = std::numeric_limits<int>::max();
    // The amount is capped before the sum as well as after it, so a huge grant cannot overflow:
    // 2000000000 plus 500000000 stops at 2147483647.
    balance = static_cast<int>(std::min(most, balance + std::min(most, amount)));
}

void take(Purse purse, Int amount) {
    require(amount >= 0);
    // Checked before anything is deducted, so a refusal leaves the balance as it was; it also
    // makes the cast below exact.
    require(amount <= purse.balance, purse.shortage);
    purse.balance -= static_cast<int>(amount);
}

int playerSetting(const Context& c, std::string_view name) {
    return c.tables.row("Global", "player")[name].asInt();
}

} // namespace

void pay(Context& c, Currency currency, Int amount) {
    take(purseOf(c.player, currency), amount);
    // A full gauge has no refill time set, so spending from it must start the clock.
    if (currency == Currency::Energy || currency == Currency::Power) regenerate(c);
    if (currency == Currency::Coins) c.report(Deed::SpendCoins, static_cast<int>(amount));
    if (currency == Currency::Gems) c.report(Deed::SpendGems, static_cast<int>(amount));
}

void grant(Context& c, Currency currency, Int amount) {
    add(purseOf(c.player, currency).balance, amount);
    if (currency == Currency::Energy || currency == Currency::Power) regenerate(c);
}

// Experience counts within the current level. If two levels need 100 and 150, a grant of 270 from
// zero raises both and leaves 20. At the top level the rest is cut to what that level needs.
void grantExp(Context& c, Int amount) {
    Player& player = c.player;
    const auto needed = [&] { return c.tables.find("Player", "player", player.level)["v"][0].asInt(); };
    const int topLevel = static_cast<int>(c.tables.rows("Player", "player").size());

    add(player.exp, amount);
    while (player.level < topLevel && player.exp >= needed()) {
        // Must come before the level rises, because `needed` looks up the current level.
        player.exp -= needed();
        ++player.level;
        c.report(Deed::GainLevel, 1, player.level);
    }
    player.exp = std::min(player.exp, needed());
}

void payItem(Context& c, int id, Int count) {
    take({c.player.items[id], Error::Materials}, count);
    if (c.player.items[id] == 0) c.player.items.erase(id);
}

void grantItem(Context& c, int id, Int count) {
    require(!c.tables.find("Prop", "properties", id).isNull(), Error::NotFound);
    // Even reading `items[id]` would create an entry, so a count of 0 must not get that far.
    if (count != 0) add(c.player.items[id], count);
}

void requireBagRoom(const Context& c, int count) {
    require(std::ssize(c.player.pieces) + count <= c.player.bagSize, Error::BagFull);
}

void requireBagNotOverfull(const Context& c) {
    require(std::ssize(c.player.pieces) <= c.player.bagSize, Error::BagFull);
}

Piece& grantPiece(Context& c, Piece piece) {
    // Numbering starts at 1 and only climbs, so the index of a removed piece is not given out
    // again here.
    piece.index = ++c.player.lastPieceIndex;
    return c.player.pieces.emplace_back(std::move(piece));
}

Piece& grantPiece(Context& c, int templateId) {
    return grantPiece(c, rollPiece(c.tables, c.random, templateId));
}

void requireLevel(const Context& c, int level) {
    require(c.player.level >= level, Error::LevelTooLow);
}

// Counts the thresholds that `pay` has reached, which needs them in ascending order: with 100 and
// 500, 99 gives level 0, 100 gives 1 and 500 gives 2.
int vipLevel(const Context& c) {
    const std::vector<int> thresholds = c.tables.row("Vip", "vip")["pay"].asInts();
    return static_cast<int>(std::ranges::upper_bound(thresholds, c.player.pay) - thresholds.begin());
}

int vipPerk(const Context& c, std::string_view list) {
    const int level = vipLevel(c);
    return level == 0 ? 0 : std::max(0, c.tables.row("Vip", "vip")[list][level - 1].asInt());
}

int maxEnergy(const Context& c) {
    return playerSetting(c, "energyMax");
}

int maxPower(const Context& c) {
    return playerSetting(c, "powerMax");
}

void regenerate(Context& c) {
    const int energySeconds =
        secondsPerEnergyPoint(c.tables, battleJson(c.tables, c.player)["energyRecoverPercent"].asInt());
    c.player.energy.regenerate(c.now.seconds, maxEnergy(c), energySeconds);
    c.player.power.regenerate(c.now.seconds, maxPower(c), playerSetting(c, "powertime") * kMinute);
}

} // namespace server
