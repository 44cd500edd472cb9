/*
 * Adds up a player's fighting values from level, training, worn pieces, technology, title and
 * suits, and reads those of a foe from its level row. `playerFighter` first gathers the worn
 * pieces into totals: main values by stat, affixes by type and gems by kind. It then folds these
 * into attack, defence and life, and applies the percentages last, because they raise the whole
 * sum. Sums are kept as doubles and narrowed by `saturated`, so large values stop at the limits of
 * int.
 */
#include "server/combat/Fighter.h"

#include "server/world/TableFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace server {
namespace {

constexpr std::array kPerAttributePoint{2, 2, 4};
constexpr int kTechnologyLifeTimes = 2;
constexpr int kRefineLevelsPerRank = 10;
constexpr int kGemKinds = 5;
constexpr int kSuitQuality = 5;

// `playerFighter` reaches the three stats as Attack + i and the three attributes as Strength + i,
// and `refinable` tests both as ranges. Each trio must stay consecutive and in the order of
// `Stat`.
enum AffixType {
    Attack = 1,
    Defence,
    Life,
    Damage,
    Resistance,
    Block = 16,
    Critical,
    Coins = 20,
    Recovery = 25,
    Strength,
    Dexterity,
    Vitality,
};
// Kinds 0 to 2 are the three stats, in the order of `Stat`.
enum GemKind { CriticalHurt = 3, BlockDefence = 4 };
enum SuitKind { AttackSuit = 1, DefenceSuit = 2 };

// Clamping comes first because casting a double outside the range of int is undefined. The cast
// drops the fraction, so 7.9 becomes 7.
int saturated(double value) {
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool refinable(int type) {
    return (type >= Attack && type <= Life) || (type >= Strength && type <= Vitality);
}

/// The stat of the three that a piece's main type raises; anything past defence is life.
Stat statOfMain(int mainType) {
    return mainType == 0 ? Stat::Attack : mainType == 1 ? Stat::Defence : Stat::Life;
}

int enhancedMainValue(const Piece& piece) {
    // Each enhance level adds a tenth of the main value, rounded up: 101 at level 3 gives 101 + 3
    // × 11 = 134. The product must stay a float: 100 × 0.1f rounds to exactly 10 there, but as a
    // double it lies just above 10 and would round up to 11.
    const double step = std::ceil(static_cast<float>(piece.mainValue) * 0.1f);
    return saturated(piece.mainValue + step * piece.enhanceLevel);
}

/// The highest tier of each worn suit that is reached, by suit kind: a suit counts its different worn templates.
std::map<int, int> suitBonuses(const TableFiles& tables, const Player& player) {
    std::map<int, std::set<int>> worn;
    // The last digit of the template tells the suit. A set holds the templates, so two copies of
    // one piece count once.
    for (const Piece& piece : player.pieces)
        if (piece.worn && piece.quality() == kSuitQuality) worn[piece.templateId % 10].insert(piece.templateId);
    std::map<int, int> bonuses;
    for (const auto& [suit, templates] : worn) {
        const Json& row = tables.find("Global", "suit", suit);
        // Later tiers overwrite earlier ones, so the row has to list them in rising order. With
        // tiers of 2 and 4 pieces, three different pieces get the bonus of the first.
        for (const Json& tier : row["bonus"].elements())
            if (std::ssize(templates) >= tier[0].asInt()) bonuses[suit] = tier[1].asInt();
    }
    return bonuses;
}

} // namespace

int proficiencyPercent(const TableFiles& tables, int level) {
    // Without this, level 0 would already receive the starting percent.
    if (level < 1) return 0;
    const Json& row = tables.row("Proficiency", "proficiency");
    return saturated(row["start"].asInt() + row["up"].asDouble() * level);
}

// Every ten levels double the value, and the levels between add a tenth of the doubled value each.
// A value of 10 at level 23 has rank 2, so 40 + 40 × 3 / 10 = 52.
int refinedAffixValue(const PieceAffix& affix) {
    if (!refinable(affix.type) || affix.refineLevel <= 0) return affix.value;
    // Doubling stops at rank 30, so levels 300 and 310 give the same value.
    const int rank = std::min(affix.refineLevel / kRefineLevelsPerRank, 30);
    const double base = std::ldexp(affix.value, rank);
    const auto steps = affix.refineLevel % kRefineLevelsPerRank;
    return saturated(std::ceil(static_cast<float>(base) + static_cast<float>(base * steps / kRefineLevelsPerRank)));
}

Fighter playerFighter(const TableFiles& tables, const Player& player) {
    std::array<double, 3> stats{};
    std::array<double, 3> attributes{};
    std::map<int, double> affixes;
    std::array<double, kGemKinds> gems{};

    for (const Piece& piece : player.pieces) {
        if (!piece.worn) continue;
        const int slot = piece.slot();
        // A slot with no entry in the list counts as proficiency 0.
        const int proficiency =
            slot >= 0 && slot < std::ssize(player.proficiencyLevels) ? player.proficiencyLevels[slot] : 0;
        const int main = enhancedMainValue(piece);
        // The bonus is rounded down on its own before it is added: 12 percent of 134 is 16.08, so
        // the piece gives 150.
        const float bonus = static_cast<float>(proficiencyPercent(tables, proficiency)) * main / 100;
        stats.at(static_cast<int>(statOfMain(piece.mainType()))) += main + std::floor(bonus);
        for (const PieceAffix& affix : piece.affixes) affixes[affix.type] += refinedAffixValue(affix);
        for (const int gem : piece.gems) {
            // The hundreds digit of the gem is its kind: 12345 is kind 3, critical hurt. Kinds
            // past 4 add nothing.
            const int kind = gem % 1000 / 100;
            if (gem > 0 && kind < kGemKinds) gems.at(kind) += tables.find("Prop", "properties", gem)["v"].asInt();
        }
    }

    const Json& byLevel = tables.find("Player", "player", player.level)["v"];
    // An empty table yields a null value here, and the reference keeps the chosen temporary alive
    // to the end of the function.
    const Json& technology =
        tables.rows("Technology", "technology").empty() ? Json() : tables.row("Technology", "technology")["value"];
    for (int i = 0; i < 3; ++i) {
        // The attributes in the level row start at index 1. This total must be complete before the
        // next line turns it into stat points.
        attributes[i] = byLevel[i + 1].asInt() + player.trainValues.at(i) + affixes[Strength + i];
        stats[i] += attributes[i] * kPerAttributePoint[i] + affixes[Attack + i] + gems[i];
        const int level = player.techLevels.at(i);
        // The values are cumulative, so one entry is enough: level 1 reads the first, and a level
        // past the end reads the last.
        if (level > 0 && technology.size() > 0)
            stats[i] += static_cast<double>(technology[std::min<std::size_t>(level, technology.size()) - 1].asInt()) *
                        (i == static_cast<int>(Stat::Life) ? kTechnologyLifeTimes : 1);
    }

    const int title = tables.find("Honour", "honor", player.title)["bonus"].asInt();
    const std::map<int, int> suits = suitBonuses(tables, player);
    const auto suit = [&](int kind) { return suits.contains(kind) ? suits.at(kind) : 0; };
    // Suits other than attack and defence raise the critical chance instead of a stat.
    const int otherSuits = [&] {
        int sum = 0;
        for (const auto& [kind, value] : suits)
            if (kind != AttackSuit && kind != DefenceSuit) sum += value;
        return sum;
    }();
    const std::array percents{title + suit(AttackSuit), title + suit(DefenceSuit), title};
    // Title and suit percentages are added together, not compounded: 1000 attack with 5 and 10
    // percent gives 1150. Life gets the title's alone.
    for (int i = 0; i < 3; ++i) stats[i] = std::floor(stats[i] * (100 + percents[i]) / 100);

    return {.atk = saturated(stats[0]),
            .def = saturated(stats[1]),
            .life = saturated(stats[2]),
            .atkPercent = saturated(affixes[Damage]),
            .defPercent = saturated(affixes[Resistance]),
            .block = saturated(affixes[Block]),
            .critical = saturated(affixes[Critical] + otherSuits),
            .criticalHurt = saturated(gems[CriticalHurt]),
            .blockDefence = saturated(gems[BlockDefence]),
            .coinPercent = saturated(affixes[Coins]),
            .energyRecoverPercent = saturated(affixes[Recovery])};
}

Fighter foeFighter(const TableFiles& tables, FoeKind kind, int level, bool bossStage) {
    const bool boss = kind == FoeKind::Boss;
    const Json& p = tables.find(boss ? "Boss" : "Monster", boss ? "BL" : "ML", level)["p"];
    // `bossStage` has no effect on a monster.
    const int up = boss && bossStage ? tables.row("Global", "dungeon")["bossup"].asInt() : 0;
    // With 15 percent, 101 rises by 15.15, rounded up to 16, and gives 117. The fields not set
    // below stay 0.
    const auto raised = [&](int value) { return saturated(value + std::ceil(static_cast<double>(value) * up / 100)); };
    return {.atk = raised(p[0].asInt()), .def = raised(p[1].asInt()), .life = raised(p[2].asInt())};
}

} // namespace server
