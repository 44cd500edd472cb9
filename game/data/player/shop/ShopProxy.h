// The lottery wheel, the shop's offers and what the last box held.
#pragma once

#include <optional>

#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/shop/Offers.h"

namespace velmora {

enum class PrizeKind { Equip, Prop, Money, Coin, Other };

// One prize of the wheel.
struct LotteryInfo {
    int type = 0;   // the server's finer code for `getKind`
    int amount = 0; // of a currency
    std::optional<EquipInfo> equip;
    bool drawn = false;
    int propId = 0, propCount = 0;

    PrizeKind getKind() const;
};

// What opened boxes gave. The "OpenBox" reply fills the list of pieces and leaves the rest empty.
struct OpenBoxResult {
    std::optional<EquipInfo> equip;
    std::optional<PropInfo> prop;
    std::vector<EquipInfo> equips;
    std::vector<PropInfo> props;
};

class ShopProxy : public Singleton<ShopProxy> {
public:
    void clearLotteryList() { lotteryList.clear(); }
    // Free draws: a day, and left today.
    int getFreeLotteryEveryMaxCount() const;
    int getFreeLotteryCount() const;

    OpenBoxResult openBox;

    std::vector<LotteryInfo> lotteryList; // in the wheel's order
    std::vector<int> drawnList;           // the places drawn on this wheel
    int lotteryResult = -1;               // the place of the last draw
    int lotteryTimes = 0;                 // paid draws made
    int lotteryFreeTimes = 0;             // free draws used today
    float lotteryFreeTime = 0;            // seconds until those start over
    std::int64_t lotteryRefreshTime = 0;  // local time

    std::vector<ShopBuyItemInfo> normalShop;
    std::vector<ShopBuyItemInfo> saleShop; // lowest id first
    std::int64_t shopRefreshTime = 0;      // local time
};

} // namespace velmora
