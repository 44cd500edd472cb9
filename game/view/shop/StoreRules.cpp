/*
 * Works out the VIP bar's figures and lists the packs that the player may still buy.
 */
#include "game/view/shop/StoreRules.h"

#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/data/tables/records/Growth.h"

namespace velmora {

// Row n holds the threshold of level n + 1. With thresholds 100, 500 and 1000, level 1 and a pay
// of 300 give 200 still to pay and badge 2; level 3 is the top, with badge 3.
std::optional<VipBar> vipBar(int vipLevel, std::int64_t pay, const std::vector<xmlVipInfo>& vips) {
    const int rows = static_cast<int>(vips.size());
    if (rows == 0) return std::nullopt;
    const std::int64_t threshold = vips[std::clamp(vipLevel, 0, rows - 1)].pay;
    return VipBar{.topLevel = vipLevel >= rows,
                  .stillToPay = vipLevel >= rows ? 0 : threshold - pay,
                  .badgeLevel = std::min(vipLevel + 1, rows),
                  .maximum = threshold,
                  .value = pay};
}

std::vector<int> packsOnOffer() {
    std::vector<int> ids;
    for (const auto& [id, pack] : StaticShop::shared().packs)
        if (UserProxy::shared().canConsume(id)) ids.push_back(id);
    return ids;
}

} // namespace velmora
