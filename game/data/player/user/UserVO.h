// The player, as the server last told. A "local time" is in seconds on the device's clock.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Before a character is made the sex is 0. Anything above male shows the female figures.
enum class Sex { None = 0, Male = 1, Female = 2 };

struct UserVO {
    int accountId = 0;
    int gid = 0; // the player's id on the game server
    std::string name = "Player";
    Sex sex = Sex::None;
    int avatar = 0;
    std::int64_t newbieEndTime = 0; // local time; 0 once the first three days are over
    std::int64_t energyTime = 0;    // local time of the next point; 0 when full
    int level = 1;
    int exp = 0;
    std::int64_t coin = 0;
    int money = 0; // premium currency
    int energy = 100;
    int life = 0; // the hero's full life
    int power = 0;
    std::int64_t powerTime = 0; // local time of the next point
    int atk = 0, def = 0;
    int atkPercent = 0, defPercent = 0;
    int block = 0, critical = 0; // percent
    int coinPercent = 0, energyRecoverPercent = 0;
    int pay = 0; // all that was ever paid; decides the VIP level
    int payCount = 0;
    int lotteryFree = 0; // lottery tickets
    int technologyPoint = 0;
    int fid = 0;                   // the number in the player's invite code
    std::string parentFid;         // the code of the player who invited this one
    int credit = 0, creditDay = 0; // honour points: all, and today's
    int title = 0;
    int bindTimes = 0;
};

} // namespace velmora
