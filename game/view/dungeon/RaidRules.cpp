/*
 * Turns a goblin's level and type, and a challenger's damage, into rewards, names and picture
 * files. The amounts build on each other: a level picks a bracket, the bracket gives the coins,
 * and the coins are shared by damage.
 */
#include "game/view/dungeon/RaidRules.h"

#include <cmath>

#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticDungeon.h"

namespace velmora::raid {

const xmlGoblinReward* rewardOf(int level) {
    const auto& rewards = StaticDungeon::shared().goblinRewards;
    const auto found = rewards.find(bracketOf(level));
    return found == rewards.end() ? nullptr : &found->second;
}

int coinReward(RaidType type, int level) {
    const xmlGoblinReward* reward = rewardOf(level);
    // The type's numeric value is the index, so `RaidType` and the table's coin order must agree.
    return reward ? reward->coin[static_cast<int>(type)] : 0;
}

std::int64_t challengerReward(const RaidFighter& goblin, int hurt, RaidMark mark) {
    if (goblin.life <= 0) return 0;
    // Computed in `double`, so damage times coins cannot overflow an `int`.
    const double share = static_cast<double>(hurt) * coinReward(goblin.type, goblin.level) / goblin.life;
    // Rounding comes before the multiplier: 250 damage of 3000 life at 1000 coins gives 84, and a
    // multiplier of 2 makes 168.
    auto reward = static_cast<std::int64_t>(std::ceil(share));
    const auto& factors = StaticDungeon::shared().goblinFactors;
    const auto found = factors.find(goblin.type);
    if (mark == RaidMark::None) return reward;
    if (found == factors.end()) return 0;
    return reward * (mark == RaidMark::Killer ? found->second.killer : found->second.mvp);
}

std::string goblinName(RaidType type) {
    return tr(type == RaidType::Normal ? "NomalGoblin" : "AdvancedGoblin");
}

std::string goblinPicture(RaidType type) {
    return type == RaidType::Normal ? "jingying_goblin_normal.png" : "jingying_goblin_adv.png";
}

std::string goblinBigPicture(RaidType type) {
    return type == RaidType::Normal ? "jingying_goblin_big_normal.png" : "jingying_goblin_big_adv.png";
}

} // namespace velmora::raid
