// The arena: opponents, history, rankings and the honour shop.
#pragma once

#include <optional>

#include "game/core/Engine.h"
#include "game/data/player/challenge/ChallengeRows.h"
#include "game/data/player/shop/Offers.h"

namespace velmora {

class ChallengeProxy : public Singleton<ChallengeProxy> {
public:
    // The ranked opponents, best first.
    const std::vector<ChallengeEnemyInfo>& getChallengeList();
    // Takes three opponents out of the free lists: lower, middle, higher. None when fewer than three are left.
    std::vector<ChallengeEnemyInfo> getFreedomChallenger();

    void clearEnemyList() { enemies.clear(); }
    void clearFreedomEnemyList();
    void clearRankList() { ranks.clear(); }
    void clearHistoryList() { history.clear(); }

    std::vector<ChallengeEnemyInfo> enemies;
    std::vector<ChallengeEnemyInfo> freedomHigher, freedomMiddle, freedomLower;
    std::vector<ChallengeHistory> history;  // newest first
    std::vector<ChallengeRank> ranks;       // by position
    std::vector<CreditRankY> creditRanks;   // by position
    std::vector<CreditRankH> creditHistory; // newest first

    // What a request is about, for its reply to act on.
    std::optional<ChallengeEnemyInfo> opponent;
    std::optional<ChallengeHistory> replay;

    int rank = 0;
    int pvpTimes = 0, pvpMaxTimes = 0; // fights today: made, and allowed
    // Local times: of the next rank reward, of the next honour reward, and of the cooldown's end.
    std::int64_t pvpRewardTime = 0, creditRewardTime = 0, pvpCDTime = 0;
    float titleRewardTime = 0; // seconds until the title's reward

    int pvpCoin = 0;
    std::vector<PvpBuyItemInfo> pvpShop;
    std::int64_t pvpShopRefreshTime = 0; // local time
};

} // namespace velmora
