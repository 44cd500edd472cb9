// Where the world boss stands: its windows, its life, and who has struck it how hard.
#include "server/combat/Fighter.h"
#include "server/player/Population.h"
#include "server/rules/worldboss/WorldBoss.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kBossLevel = 60;
constexpr int kLifeTimesFoe = 400;  // the boss has this many times a level-60 boss's life
constexpr int kSimulatedShare = 70; // percent of its life that the simulated strike off in a whole window
constexpr int kSimulatedStrikers = 9;
constexpr int kStrongestStriker = 1; // simulated gids count down in strength from 1

std::vector<int> openHours(const Context& c) {
    return c.tables.row("Global", "worldboss")["opentime"].asInts();
}

} // namespace

std::vector<Int> openTimes(const Context& c, Int day) {
    std::vector<Int> times;
    const Int start = day * kDay - kTimeOffset;
    for (const int hour : openHours(c)) times.push_back(start + Int{hour} * kHour);
    std::ranges::sort(times);
    return times;
}

Int currentWindow(const Context& c) {
    for (Int day = c.now.day(); day >= c.now.day() - 1; --day) {
        const std::vector<Int> times = openTimes(c, day);
        for (auto it = times.rbegin(); it != times.rend(); ++it)
            if (*it <= c.now.seconds) return *it;
    }
    return openTimes(c, c.now.day() - 2).back();
}

Int windowBefore(const Context& c, Int start) {
    const Int day = (start + kTimeOffset) / kDay;
    const std::vector<Int> today = openTimes(c, day);
    const auto it = std::ranges::find(today, start);
    if (it != today.begin() && it != today.end()) return *(it - 1);
    return openTimes(c, day - 1).back();
}

BossStanding standing(const Context& c, Int start) {
    BossStanding boss;
    const Int day = (start + kTimeOffset) / kDay;
    const std::vector<Int> today = openTimes(c, day);
    const Int number = day * std::ssize(today) + (std::ranges::find(today, start) - today.begin());
    boss.type = static_cast<int>(number % kWorldBossTypes) + 1;
    boss.fullLife = std::max<Int>(Int{foeFighter(c.tables, FoeKind::Boss, kBossLevel).life} * kLifeTimesFoe, 1);

    // The simulated strike at steady paces, the strongest hardest, for as long as the window lasts.
    const Int elapsed = std::clamp<Int>(c.now.seconds - start, 0, kWindowSeconds);
    const Int weights = kSimulatedStrikers * (kSimulatedStrikers + 1) / 2;
    for (int i = 0; i < kSimulatedStrikers; ++i) {
        const int gid = kStrongestStriker + static_cast<int>((number * 7 + i * 13) % 60);
        const Int whole = boss.fullLife * kSimulatedShare / 100 * (kSimulatedStrikers - i) / weights;
        boss.hurt[gid] += whole * elapsed / kWindowSeconds;
        boss.hits[gid] += static_cast<int>(elapsed / (2 * kMinute));
        boss.names[gid] = simulatedName(gid);
    }
    const Json saved = c.store.get("worldBoss", std::to_string(start));
    for (const auto& [key, hurt] : saved["hurt"].members()) {
        const int gid = std::stoi(key);
        boss.hurt[gid] += hurt.asInt64();
        boss.hits[gid] += saved["hits"][key].asInt();
        boss.names[gid] = saved["names"][key].asText();
    }
    Int total = 0;
    for (const auto& [gid, hurt] : boss.hurt) total += hurt;
    boss.lifeLeft = std::max<Int>(boss.fullLife - total, 0);
    return boss;
}

std::vector<std::pair<int, Int>> ranking(const BossStanding& boss) {
    std::vector<std::pair<int, Int>> rows(boss.hurt.begin(), boss.hurt.end());
    std::ranges::stable_sort(rows, std::greater<>{}, &std::pair<int, Int>::second);
    if (rows.size() > kRankingRows) rows.resize(kRankingRows);
    return rows;
}

} // namespace server
