/*
 * Replays the stage table for an imagined player to find the strength that the content counts on,
 * and can turn a real player into that hero. expectedAt feeds the rows one after another to clear,
 * which adds the rewards to the hero's own Player, offers him the prize and lets spend use what
 * has come in. Prizes above his level wait in a list that spend goes through again after later
 * stages. becomeExpected copies the outcome into the player of its context.
 */
#include "server/rules/player/Expected.h"

#include "server/combat/Fighter.h"
#include "server/player/Economy.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/rules/player/Sync.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kFirstWeapon = 11020101, kFirstWeaponValue = 15;
constexpr int kMostEnhancement = 10;

// Takes the midpoint of the two bounds, not a random roll, so that a replay gives the same hero
// each time. Halves are dropped: 10 and 15 give 12.
int mainOf(const Json& templateRow) {
    return (templateRow["m"][0].asInt() + templateRow["m"][1].asInt()) / 2;
}

} // namespace

ExpectedHero::ExpectedHero(const TableFiles& tables) : mTables(tables) {
    player.pieces.push_back({.templateId = kFirstWeapon, .mainValue = kFirstWeaponValue, .worn = true});
}

// Experience comes before the prize so that a level gained here can already let him wear it.
// Spending comes last so that it sees the new coins, points and level.
void ExpectedHero::clear(const Json& stage) {
    const Json& drops = mTables.find("Drops", "stage", stage["id"].asInt());
    gainExp(stage["exp"].asInt());
    player.coin += stage["coin"].asInt();
    earned += stage["coin"].asInt();
    player.technologyPoint += stage["technology"].asInt();
    if (drops["prize"].asInt() > 0) offer(drops["prize"].asInt());
    spend();
}

void ExpectedHero::gainExp(int amount) {
    player.exp += amount;
    for (;;) {
        const Json& next = mTables.find("Player", "player", player.level + 1);
        const int need = mTables.find("Player", "player", player.level)["v"][0].asInt();
        // One reward can give several levels, and the rest carries over: with needs of 100, 150
        // and 200, 270 raises him two levels and leaves 20. At the last level there is no next
        // row, so experience just gathers.
        if (next.isNull() || player.exp < need) return;
        player.exp -= need;
        ++player.level;
    }
}

void ExpectedHero::offer(int templateId) {
    const Json& row = mTables.find("Equipage", "properties", templateId);
    if (row["l"].asInt() > player.level) {
        waiting.push_back(templateId);
        return;
    }
    Piece piece{.templateId = templateId, .mainValue = mainOf(row), .worn = true};
    auto old = std::ranges::find_if(player.pieces, [&](const Piece& p) { return p.slot() == piece.slot(); });
    if (old == player.pieces.end())
        player.pieces.push_back(piece);
    else if (isBetter(*old, piece))
        *old = piece;
}

bool ExpectedHero::isBetter(const Piece& old, const Piece& candidate) const {
    // The trial is on a copy, so the hero's real pieces stay as they are. The old piece must be
    // one of his, as the result of the search is used unchecked.
    Player with = player;
    std::ranges::find(with.pieces, old.templateId, &Piece::templateId)->worn = false;
    with.pieces.push_back(candidate);
    const Fighter now = playerFighter(mTables, player), then = playerFighter(mTables, with);
    // Four points of life weigh as much as one of attack or defence, and a tie keeps the old
    // piece.
    return then.atk + then.def + then.life / 4 > now.atk + now.def + now.life / 4;
}

void ExpectedHero::spend() {
    std::erase_if(waiting, [&](int id) {
        // The same level test as in offer, so offer never puts the id back into the list while
        // erase_if is going through it.
        if (mTables.find("Equipage", "properties", id)["l"].asInt() > player.level) return false;
        offer(id);
        return true;
    });
    // Technology: the cheapest next level.
    const Json& tech = mTables.row("Technology", "technology");
    if (player.level >= tech["level"].asInt()) {
        for (;;) {
            int best = -1, price = 0;
            for (int i = 0; i < 3; ++i) {
                const Json& costs = tech[std::array{"atkcost", "defcost", "lifecost"}[i]];
                const int level = player.techLevels[i];
                // The level is the index of the next price, so past the end of the list this
                // technology is at its top.
                if (level >= std::ssize(costs.elements())) continue;
                if (best < 0 || costs[level].asInt() < price) best = i, price = costs[level].asInt();
            }
            if (best < 0 || price > player.technologyPoint) break;
            player.technologyPoint -= price;
            technologySpent += price;
            ++player.techLevels[best];
        }
    }
    // Coins: the cheapest enhancement, at its expected price, or slot proficiency, below the hero's level.
    const Json& proficiency = mTables.row("Proficiency", "proficiency");
    for (;;) {
        // Points into the hero's own pieces or proficiency levels. Neither list grows in this
        // loop, so the pointer holds until the raise at its end.
        int* cheapest = nullptr;
        Int price = 0;
        const auto consider = [&](int& level, Int cost) {
            if (!cheapest || cost < price) cheapest = &level, price = cost;
        };
        for (Piece& piece : player.pieces) {
            if (piece.enhanceLevel >= kMostEnhancement) continue;
            // Failed tries are priced in by dividing by the chance in percent: 300 coins at 60
            // percent count as 500.
            consider(piece.enhanceLevel, Int{enhanceCoins(mTables, piece)} * 100 / enhanceChance(mTables, piece));
        }
        for (int& level : player.proficiencyLevels)
            if (player.level >= proficiency["level"].asInt() && level < player.level)
                consider(level, proficiencyCoins(mTables, level));
        if (!cheapest || price > player.coin) break;
        player.coin -= static_cast<int>(price);
        spent += price;
        ++*cheapest;
    }
}

double ExpectedHero::averageProficiency() const {
    double sum = 0;
    for (const int level : player.proficiencyLevels) sum += level;
    return sum / static_cast<double>(player.proficiencyLevels.size());
}

double ExpectedHero::averageEnhancement() const {
    double sum = 0;
    for (const Piece& piece : player.pieces) sum += piece.enhanceLevel;
    return sum / static_cast<double>(std::max<std::size_t>(player.pieces.size(), 1));
}

ExpectedHero expectedAt(const TableFiles& tables, int stage) {
    ExpectedHero hero(tables);
    for (const Json& row : tables.rows("Stage", "stage")) {
        // The named stage itself is not cleared. An id that is not in the table never stops the
        // loop, so the hero would clear every stage; becomeExpected refuses such an id first.
        if (row["id"].asInt() == stage) break;
        hero.clear(row);
    }
    return hero;
}

} // namespace server

namespace server {
namespace {

/// For a run over the stages: makes the player the hero whom the content expects at the stage, with his level,
/// technology and proficiency, the stage open as his newest and full energy, and the pieces that he wears as all
/// that he carries, as if he had sold the rest: the drops of a long run would otherwise fill the bag, which the
/// tower refuses. His name, friends and items stay.
Json becomeExpected(Context& c) {
    const int stage = c.params.integer("expect");
    require(!c.tables.find("Stage", "stage", stage).isNull(), Error::NotFound);
    const ExpectedHero hero = expectedAt(c.tables, stage);
    Player& player = c.player;
    player.level = hero.player.level;
    player.exp = hero.player.exp;
    player.techLevels = hero.player.techLevels;
    player.proficiencyLevels = hero.player.proficiencyLevels;
    player.pieces.clear();
    for (const Piece& piece : hero.player.pieces) grantPiece(c, piece);
    player.dungeonMax = stage;
    player.energy.points = maxEnergy(c);
    regenerate(c);
    return {};
}

const Feature feature([](Rules& rules) { rules.playerControl("expect", becomeExpected); });

} // namespace
} // namespace server
