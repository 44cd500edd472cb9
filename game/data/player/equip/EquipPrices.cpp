// What the work on a piece costs. The server charges by the same formulas, so each step keeps its precision.
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

// These places are shared: the same entries also price the steps with those numbers, so a change
// in the table moves several prices.
constexpr int kRecastFactor = 5, kEvolveFactor = 9; // places in the list of factors
constexpr int kLowestChance = 10, kChanceLostPerEvolution = 10;
constexpr int kPurpleChancePenalty = 40, kHighestPurpleChance = 70;
constexpr int kLowestEnhanceMoney = 5;
constexpr float kCoinsPerMoney = 25.0f;
constexpr double kSellMarkup = 1.4;

std::int64_t factor(int index) {
    return StaticItem::shared().getEquipEnhanceInfo().enhance[index];
}

// A long double holds every 64-bit product exactly, and a larger one without overflow.
float product(std::int64_t a, std::int64_t b) {
    return static_cast<float>(static_cast<long double>(a) * static_cast<long double>(b));
}

int roundedUp(double price) {
    return saturate<int>(std::ceil(price));
}

int recastPrice(const EquipInfo& equip, float divisor, float lockFactor) {
    // A zero divisor in the table makes the recast cost nothing, and keeps the division below from
    // running on zero.
    if (divisor == 0) return 0;
    const double unlocked = product(equip.base->s, factor(kRecastFactor)) / divisor;
    // Each locked affix multiplies the price once more: with a lock factor of 2, three locks cost
    // eight times as much, and none leaves it unchanged.
    return roundedUp(unlocked * std::pow(static_cast<double>(lockFactor), equip.getLockedAffixCount()));
}

int refinePrice(int basePrice, int level) {
    // The whole division comes first, so level 23 takes the evolve factor twice and adds the
    // factor at place 3.
    const std::int64_t factors =
        level / kRefineLevelsPerRank * factor(kEvolveFactor) + factor(level % kRefineLevelsPerRank);
    return roundedUp(product(basePrice, factors) / 300.0f);
}

} // namespace

int EquipInfo::getEnhanceNeedCoin() const {
    const std::int64_t evolved = evolveLevel * factor(kEvolveFactor);
    // For green the evolutions weigh only a tenth: a step factor of 50 with 90 from evolutions
    // makes 59 here, against 140 for the other qualities.
    if (getQuality() == EquipQuality::Green)
        return roundedUp(base->s * (static_cast<double>(factor(enhanceLevel)) + static_cast<double>(evolved) * 0.1) /
                         100.0);
    return roundedUp(product(base->s, factor(enhanceLevel) + evolved) / 100.0f);
}

int EquipInfo::getEnhanceChance() const {
    const UserProxy& player = UserProxy::shared();
    std::int64_t chance = StaticItem::shared().getEquipEnhanceInfo().chance[enhanceLevel];
    // The bonus is capped before the losses are taken off, so the order matters: 95 with a bonus
    // of 10 becomes 100, and two evolutions bring it to 80, not 85.
    if (player.getVipLevel() > 0) chance = std::min<std::int64_t>(chance + player.getVipPerks().intensify, 100);
    chance -= std::int64_t{kChanceLostPerEvolution} * evolveLevel;
    if (getQuality() == EquipQuality::Purple)
        chance = std::min<std::int64_t>(chance - kPurpleChancePenalty, kHighestPurpleChance);
    // The floor also keeps the division in getEnhanceNeedMoney away from zero.
    return std::max(saturate<int>(chance), kLowestChance);
}

int EquipInfo::getEnhanceNeedMoney() const {
    // The price of success grows as the chance falls: 10,000 coins at 50 percent come to 8, and at
    // 20 percent to 20.
    const float price =
        static_cast<float>(getEnhanceNeedCoin()) / static_cast<float>(getEnhanceChance()) / kCoinsPerMoney;
    return std::max(roundedUp(price), kLowestEnhanceMoney);
}

int EquipInfo::getRecastCoin() const {
    // The list holds two pairs of divisor and lock factor, the first for coins and the second for
    // premium currency.
    const auto& cost = StaticGlobal::shared().recast.cost;
    return recastPrice(*this, cost[0], cost[1]);
}

int EquipInfo::getRecastMoney() const {
    const auto& cost = StaticGlobal::shared().recast.cost;
    return recastPrice(*this, cost[2], cost[3]);
}

int EquipInfo::getRefineCoin(int affixIndex) const {
    if (affixIndex < 0 || affixIndex >= std::ssize(affixes)) return 0;
    return refinePrice(base->s, affixes[affixIndex].refineLevel);
}

RefineCosts EquipInfo::getRefineAllCoin(int affixIndex) const {
    RefineCosts costs{.maxLevel = getMaxRefineLevel()};
    // An unknown affix keeps the zero costs but still reports the level cap.
    if (affixIndex < 0 || affixIndex >= std::ssize(affixes)) return costs;
    std::int64_t sum = 0, steps = 0;
    for (int level = affixes[affixIndex].refineLevel; level < costs.maxLevel; ++level) {
        // Every level is rounded up by itself, as in getRefineCoin, so the total matches the
        // single prices added up.
        sum += refinePrice(base->s, level);
        costs.allCost = saturate<int>(sum);
        // The running total is frozen as the price of ten levels, while the full price goes on
        // growing. From level 14 with a cap of 30, the first covers levels 14 to 23 and the second
        // all 16.
        if (++steps == 10) costs = {costs.allCost, true, costs.allCost, costs.maxLevel};
    }
    return costs;
}

int EquipInfo::getSellPrize() const {
    const std::int64_t evolved = evolveLevel * factor(kEvolveFactor);
    // Enhancement counts with the factor of the last step taken, hence the level minus one. At
    // level 0 there is no such step, and only the evolutions count.
    const float invested = enhanceLevel > 0 ? static_cast<float>(base->s) *
                                                  (static_cast<float>(factor(enhanceLevel - 1) + evolved) / 100.0f)
                                            : product(base->s, evolved) / 100.0f;
    // Rounding happens twice: a base price of 1000 with 50.2 invested takes 51, then 71.4 and so
    // 72, and sells for 1072.
    return saturate<int>(base->s + std::ceil(std::ceil(invested) * kSellMarkup));
}

} // namespace velmora
