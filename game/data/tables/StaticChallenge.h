// The arena's settings, its rank rewards and the honour titles.
#pragma once

#include <map>

#include "game/data/tables/NumberList.h"
#include "game/data/tables/StaticBase.h"

namespace velmora {

struct xmlPvpRankReward {
    static constexpr int kOpenEnd = -1;

    int id = 0;
    int firstRank = 0, lastRank = 0;
    bool down = false; // `coin` is [first reward, step down, ranks a step], not one reward a rank
    NumberList coin;
};

// An honour title.
struct xmlCredit {
    int id = 0;
    int money = 0;    // its reward
    int honour = 0;   // the points it takes
    int needcoin = 0; // its price, in thousands
    int bonus = 0;    // percent on attack, defence and life
};

// A reward for the honour points of one day.
struct xmlIntegral {
    int type = 0;
    int honour = 0; // the threshold
    int bonus = 0;  // the amount
};

class StaticChallenge : public Singleton<StaticChallenge>, public StaticBase {
public:
    void parse(bool shipped) override;

    // The coins that a rank earns a day.
    int getAward(int rank) const;
    const xmlCredit* getCredit(int id) const;
    // The next reward above these points, or else the last.
    const xmlIntegral* getIntegralInfo(int honour) const;

    std::map<int, xmlPvpRankReward> rankRewards;
    std::map<int, xmlCredit> credits;
    std::map<int, xmlIntegral> integrals; // by threshold

    int level = 0;        // the player level that opens the arena
    int times = 0;        // fights a day
    int cdresetmoney = 0; // the price of ending the cooldown
    int buypvptimes = 0;  // the price of one more fight
};

} // namespace velmora
