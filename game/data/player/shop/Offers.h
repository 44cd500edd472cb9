// What the server has on offer in the shops.
#pragma once

#include <cstdint>

#include "game/data/tables/NumberList.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

enum class CostType { Coin = 0, Money = 1, PvpCoin = 2, WbCoin = 3 };

// An offer of the honour shop or the world-boss shop.
struct PvpBuyItemInfo {
    int id = 0;
    int count = 0; // purchases left
    CostType costType = CostType::Coin;
    std::vector<ObjectCount> items;
    NumberList costs; // by `CostType`

    int getCurCost() const { return costs[static_cast<int>(costType)]; }
};

// An offer of the item shop, or a sale.
struct ShopBuyItemInfo {
    int id = 0;
    int count = 0; // purchases left
    CostType costType = CostType::Coin;
    std::int64_t end = 0; // of the sale
    bool isSale = false;
    std::vector<ObjectCount> items;
    NumberList costs; // by `CostType`; of a sale, [full price, sale price]
    int vip = 0;      // the level that a sale asks for

    CostType getCostType() const { return isSale ? CostType::Money : costType; }
    int getCurCost() const { return costs[isSale ? 1 : static_cast<int>(costType)]; }
    int getOriCost() const { return isSale ? costs[0] : 0; }
};

} // namespace velmora
