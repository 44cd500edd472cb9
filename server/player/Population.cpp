/*
 * Builds the simulated players on demand, and finds any player by gid or fid. A simulated player
 * is not read from the store: simulate() makes one afresh from the tables and a Random seeded with
 * the gid, so two lookups on the same tables agree. Level, name and sex follow from the gid alone,
 * which lets simulatedNear() sort by level without building anyone. findPlayer() tries the current
 * player first, then the simulated ones, then the store.
 */
#include "server/player/Population.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace server {
namespace {

constexpr int kTopSimulatedLevel = 70;
/// The quality that the stages hand out at a level (its tier is level / 10), as the balance test's hero wears.
int prizeQuality(int level) {
    return level < 10 ? 2 : level < 70 ? 3 : 4;
}
constexpr int kMostEnhancement = 6;

constexpr std::array kNameStarts{"Al",  "Bre", "Cor", "Da", "El", "Fen", "Gal", "Hal", "Is",  "Jor",
                                 "Kae", "Lu",  "Mor", "Ny", "Or", "Per", "Ro",  "Syl", "Tha", "Ve"};
constexpr std::array kNameEnds{"dric", "wyn",  "mir",  "ric", "dan", "vane", "thor", "gar",
                               "nor",  "bert", "mina", "lia", "ssa", "wen",  "nya"};
constexpr int kFirstFemaleEnd = 10;
static_assert(kNameStarts.size() * kNameEnds.size() == kSimulatedCount);

/// Visits every pair of syllables once, in an order that looks like none.
int nameNumber(int gid) {
    // 127 shares no factor with 300, so the gids 1 to 300 give 300 different numbers: 1 gives 127,
    // 2 gives 254, and 3 gives 381 - 300 = 81.
    return gid * 127 % kSimulatedCount;
}

int simulatedLevel(int gid) {
    // Falls evenly from 70 to 1: gid 1 gives 1 + 299 * 69 / 299 = 70, gid 150 gives 1 + 34 = 35,
    // gid 300 gives 1. The product must come before the division, as 69 / 299 alone is 0 in
    // integers.
    return 1 + (kSimulatedCount - gid) * (kTopSimulatedLevel - 1) / (kSimulatedCount - 1);
}

Player simulate(const TableFiles& tables, int gid) {
    // All draws below share this generator, so their order is part of the result. A draw added,
    // removed or moved changes the ones after it, and so the gear of the simulated players.
    Random random(gid);
    const bool female = nameNumber(gid) / std::ssize(kNameStarts) >= kFirstFemaleEnd;
    Player player{.gid = gid, .fid = fidOf(gid), .name = simulatedName(gid), .sex = female ? 2 : 1};
    player.avatar = female ? random.between(kLastMaleAvatar + 1, kLastAvatar) : random.between(1, kLastMaleAvatar);
    player.level = simulatedLevel(gid);
    // Dividing by 80 keeps even level 70 short of the row count: with 16 rows it gets 70 * 16 / 80
    // = 14.
    player.title = player.level * static_cast<int>(tables.rows("Honour", "honor").size()) / (kTopSimulatedLevel + 10);
    if (random.chance(player.level)) player.pay = random.pick(tables.row("Vip", "vip")["pay"].asInts());

    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int quality = std::max(1, prizeQuality(player.level) - random.between(0, 1));
        Piece piece = rollPiece(tables, random, pickTemplate(tables, random, quality, slot, player.level));
        piece.index = slot + 1;
        piece.worn = true;
        // The limit rises by one every three levels: none at levels 1 and 2, up to 6 from level
        // 18.
        piece.enhanceLevel = random.between(0, std::min(kMostEnhancement, player.level / 3));
        player.pieces.push_back(piece);
    }
    // Grown as a player who spends what the stages give: see the balance test.
    const int technologyOpen = tables.row("Technology", "technology")["level"].asInt();
    const int proficiencyOpen = tables.row("Proficiency", "proficiency")["level"].asInt();
    const int technologyCap = static_cast<int>(tables.row("Technology", "technology")["atkcost"].size());
    for (int& level : player.techLevels) level = std::clamp(player.level - technologyOpen, 0, technologyCap);
    // Four fifths of the levels since the feature opened: if it opens at 20, level 45 gives 25 * 4
    // / 5 = 20. The inner max keeps the upper bound from falling below 0, which std::clamp does
    // not allow.
    for (int& level : player.proficiencyLevels)
        level = std::clamp((player.level - proficiencyOpen) * 4 / 5, 0, std::max(0, player.level - 1));
    return player;
}

} // namespace

bool isSimulated(int gid) {
    return 1 <= gid && gid <= kSimulatedCount;
}

std::string simulatedName(int gid) {
    // The remainder picks the start and the quotient the end: gid 2 has number 254, so start 14
    // and end 12, "Orssa". Ends from 10 up are female, which simulate() tests by the same
    // quotient.
    const std::size_t number = nameNumber(gid);
    return std::string(kNameStarts.at(number % kNameStarts.size())) + kNameEnds.at(number / kNameStarts.size());
}

std::vector<int> simulatedNear(Context& c, int level, int count) {
    std::vector<int> gids(kSimulatedCount);
    std::iota(gids.begin(), gids.end(), 1);
    std::ranges::stable_sort(gids, {}, [level](int gid) { return std::abs(simulatedLevel(gid) - level); });
    // Keeps the nearest three times as many, so that the shuffle has a choice: for 5 players, 5 of
    // the closest 15.
    gids.resize(std::min(count * 3, kSimulatedCount));
    c.random.shuffle(gids);
    gids.resize(std::min(count, kSimulatedCount));
    return gids;
}

Player findPlayer(const Context& c, int gid) {
    // Taken from the context, so that what this command has already changed is included.
    if (gid == c.player.gid) return c.player;
    if (isSimulated(gid)) return simulate(c.tables, gid);
    const Json saved = c.store.get("player", std::to_string(gid));
    require(!saved.isNull(), Error::NotFound);
    return fromSaved<Player>(saved);
}

int gidByFid(const Context& c, int fid) {
    // The fids of simulated players are computed, so they are searched for here before the store
    // is asked.
    for (int gid = 1; gid <= kSimulatedCount; ++gid)
        if (fidOf(gid) == fid) return gid;
    return c.store.get("fid", std::to_string(fid)).asInt();
}

int fidOf(int gid) {
    constexpr Int kFirst = 100'000'000;
    constexpr Int kCount = 900'000'000;
    constexpr Int kStride = 282'475'249; // A power of 7, so it shares no factor with the count.
    // The remainder is below 900,000,000, so the sum stays within nine digits and fits an int. Gid
    // 4 gives 1,129,900,996, remainder 229,900,996, fid 329,900,996.
    return static_cast<int>(kFirst + gid * kStride % kCount);
}

} // namespace server
