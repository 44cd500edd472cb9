/*
 * Reads the arena's settings, rank rewards and honour tables, and answers lookups in them. Parsing
 * fills the maps, and the getters depend on their order: getAward takes the first row that fits a
 * rank, getIntegralInfo the next honour threshold. The pointers returned lead into those maps.
 */
#include "game/data/tables/StaticChallenge.h"

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

xmlPvpRankReward rankRewardOf(Row row) {
    const NumberList index = row.ints("index");
    return {row["id"], index[0], index[1], row["down"] != 0, row.ints("coin")};
}

// Without `down`, the list holds one prize for each rank from firstRank on, and 0 past its end.
// With it, the list is the top prize, the loss per step and the ranks per step: for 500, 20, 10
// from rank 11, rank 35 is 24 places down, two full steps, and gets 460.
int coinsWithin(const xmlPvpRankReward& reward, int rank) {
    const std::int64_t place = std::int64_t{rank} - reward.firstRank;
    const NumberList& coin = reward.coin;
    if (!reward.down) return coin[saturate<int>(place)];
    const std::int64_t ranksPerStep = coin[2];
    // A list too short to have a third number reads as 0 here, which must not become a divisor.
    return ranksPerStep == 0 ? 0 : saturate<int>(coin[0] - place / ranksPerStep * coin[1]);
}

} // namespace

void StaticChallenge::parse(bool shipped) {
    const auto readSettings = [&](Row row) {
        level = row["level"];
        times = row["times"];
        cdresetmoney = row["cdresetmoney"];
    };
    // Keyed by honour, not by id, because getIntegralInfo searches by it.
    const auto readIntegral = [&](Row row) { integrals[row["honour"]] = {row["type"], row["honour"], row["bonus"]}; };
    readTable("Pvp.xml", shipped,
              {{"pvp", "Pvp", readSettings}, {"reward", "Reward", into(rankRewards, rankRewardOf)}});
    readTable("Honour.xml", shipped,
              {{"honor", "H", numbersInto(credits, "id", "money", "honour", "needcoin", "bonus")},
               {"integral", "H", readIntegral}});
}

int StaticChallenge::getAward(int rank) const {
    for (const auto& [id, reward] : rankRewards) {
        if (rank < reward.firstRank) continue;
        if (rank <= reward.lastRank) return coinsWithin(reward, rank);
        // An open-ended row pays its first number to every rank from firstRank on, with no steps
        // down.
        if (reward.lastRank == xmlPvpRankReward::kOpenEnd) return reward.coin[0];
    }
    return 0;
}

const xmlCredit* StaticChallenge::getCredit(int id) const {
    return findRow(credits, id);
}

const xmlIntegral* StaticChallenge::getIntegralInfo(int honour) const {
    if (integrals.empty()) return nullptr;
    // Strictly above: with rows at 100 and 200, an honour of 100 already looks to 200, and one of
    // 250 stays with the last row.
    const auto next = integrals.upper_bound(honour);
    return next == integrals.end() ? &integrals.rbegin()->second : &next->second;
}

} // namespace velmora
