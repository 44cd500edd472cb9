// The rows of the arena's lists. Times are the server's; `vip` is a VIP level.
#pragma once

#include "game/data/player/user/UserVO.h"

namespace velmora {

enum class ChallengeTier { Lower = 0, Middle = 1, Higher = 2 };
enum class RankTrend { Unchanged = 0, Risen = 1, Fallen = 2 };

struct ChallengeEnemyInfo {
    int rank = 0; // in a free list, the place in that list
    int gid = 0;
    std::string name;
    int level = 0;
    Sex sex = Sex::None;
    int avatar = 0;
    int atk = 0, def = 0, life = 0;
    int vip = 0;
    int freedomValue = 0;
    ChallengeTier tier = ChallengeTier::Lower; // of a free challenge
};

// A past fight, with the other player's name and looks.
struct ChallengeHistory {
    std::int64_t time = 0;
    int gid = 0;
    std::string name = "ddd";
    Sex sex = Sex::None;
    int avatar = 0;
    bool isDefender = false; // the player was the one challenged
    int result = 0;          // 1 when the player won
    int rank = 0;            // afterwards
    int coin = 0;
    int index = 0; // its place in the server's list
    bool hasReplay = false;
    int vip = 0;
};

struct ChallengeRank {
    int position = 0, gid = 0;
    std::string name;
    int level = 0;
    Sex sex = Sex::None;
    int avatar = 0;
    RankTrend status = RankTrend::Unchanged;
    int atk = 0, def = 0, life = 0;
};

// A row of today's honour ranking.
struct CreditRankY {
    int position = 0, gid = 0;
    std::string name;
    int level = 0;
    Sex sex = Sex::None;
    int avatar = 0, credit = 0, creditDay = 0, vip = 0;
};

// An entry of an earlier day's honour ranking.
struct CreditRankH {
    int gid = 0;
    std::string name;
    Sex sex = Sex::None;
    int avatar = 0, credit = 0, creditDay = 0;
    std::int64_t time = 0;
};

} // namespace velmora
