// The player's allowances, prices and stats.
#include "game/data/player/user/UserProxy.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/core/text/Format.h"
#include "game/data/Lookup.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"
#include "game/data/tables/StaticShop.h"

namespace velmora {

std::string UserProxy::getAvatarUrl(int avatar) {
    // Avatar 0, not chosen yet, borrows the first picture.
    return formatText("avatar_%d.jpg", avatar == 0 ? 1 : avatar);
}

// Walks down from the highest level to the first whose price has been paid, so the rows must rise
// in price. With prices 10, 50 and 100, a pay of 60 stops at level 2; a pay of 5 reaches 0, no
// VIP.
int UserProxy::getVipLevel(int pay) {
    const std::vector<xmlVipInfo>& vips = StaticGlobal::shared().vips;
    int level = static_cast<int>(vips.size());
    while (level > 0 && pay < vips[level - 1].pay) --level;
    return level;
}

xmlVipInfo UserProxy::getVipPerks() const {
    return StaticGlobal::shared().getVipInfo(getVipLevel());
}

int UserProxy::getMaxEnergy() const {
    return StaticGlobal::shared().player.energyMax + getVipPerks().energy;
}

int UserProxy::getMaxPower() const {
    return StaticGlobal::shared().player.powerMax + getVipPerks().power;
}

// The whole allowance: purchases already made, in buyEnergyTimes, are not taken off here.
int UserProxy::getNumBuyEnergy() const {
    return StaticShop::shared().energy.times + getVipPerks().buyenergy;
}

int UserProxy::getNumBuyPvpTimes() const {
    return StaticChallenge::shared().times + getVipPerks().pvptimes;
}

int UserProxy::getDungeonNumBuyLife() const {
    return StaticShop::shared().buydungeonlife.times + getVipPerks().dungeonbuylife;
}

// The bonus raises the speed, not the time: 300 seconds at 40 percent is 300 / 1.4, or 214.3,
// rounded up to 215 so that a point is not shown as due too early.
int UserProxy::getEachEnergyTime() const {
    const double speed = (user.energyRecoverPercent + 100.0) / 100.0;
    return saturate<int>(std::ceil(StaticGlobal::shared().player.energytime / speed));
}

int UserProxy::getChangeNameCost() const {
    // Grows by one step with each rename: a cost of 100 and a step of 50 make 250 after three. The
    // product is taken in 64 bits and narrowed only at the end.
    return saturate<int>(renameCost + std::int64_t{renameTimes} * renameCostStep);
}

int UserProxy::getChangeAvatarCost() const {
    return saturate<int>(changeAvatarCost + std::int64_t{changeAvatarTimes} * changeAvatarCostStep);
}

int UserProxy::getCreditMaxLevel() const {
    const auto& credits = StaticChallenge::shared().credits;
    // The map is sorted by key, so its last key is the highest; the test keeps an empty table from
    // being dereferenced.
    return credits.empty() ? 0 : credits.rbegin()->first;
}

bool UserProxy::canConsume(int packId) const {
    const int* left = findRow(buyMoneyCounts, packId);
    // Only an entry of exactly 0 blocks a purchase.
    return !left || *left != 0;
}

bool UserProxy::hasDraw(int level) const {
    return contains(levelRewards, level);
}

int UserProxy::_stat(TrainStat stat, AffixType affix) const {
    // The first term is widened, which carries the whole sum in 64 bits; keep it first if terms
    // are added.
    return saturate<int>(std::int64_t{trainValues[static_cast<int>(stat)]} +
                         StaticRole::shared().getLevelInfo(user.level).stat(stat) +
                         EquipProxy::shared().getWornBonus(affix));
}

} // namespace velmora
