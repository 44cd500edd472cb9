// The store's rules apart from its views: the VIP bar, the packs on offer and the prices of the purchase pop-ups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/tables/NumberList.h"

namespace velmora {

struct xmlVipInfo;

// What the bar over the gem packs shows for a total pay.
struct VipBar {
    bool topLevel = false; // "CurVipLevel" in place of the gems still to pay
    std::int64_t stillToPay = 0;
    int badgeLevel = 0;       // the VIP picture after the text; 0 for an empty table
    std::int64_t maximum = 0; // the bar's range is 0 to this
    std::int64_t value = 0;
};

// None for an empty VIP table.
std::optional<VipBar> vipBar(int vipLevel, std::int64_t pay, const std::vector<xmlVipInfo>& vips);

// The ids of the packs on offer, in ascending id; a one-time pack already bought is left out.
std::vector<int> packsOnOffer();

// The row of the k-th pack on offer, from the top.
inline constexpr float kPackTop = 660, kPackStep = 103;
inline float packRowY(int k) {
    return kPackTop - kPackStep * static_cast<float>(k);
}

// The price of a purchase that is discounted by its size: the whole product, then the percentage.
inline std::int64_t discountedPrice(std::int64_t lots, std::int64_t unitPrice, int percent) {
    return lots * unitPrice * percent / 100;
}

// The four offers of the coin and rough-stone pop-up.
struct MultiOffer {
    int coinPurchases, roughStones, percent;
};
inline constexpr std::array<MultiOffer, 4> kMultiOffers{
    {{1, 10, 100}, {10, 100, 90}, {50, 1000, 85}, {100, 10000, 80}}};

// An energy purchase's price: the ninth entry serves the ninth and every later purchase of the day.
inline constexpr int kLastEnergyPriceIndex = 8;
inline int energyPrice(const NumberList& prices, int boughtToday) {
    return prices.orLast(std::min(boughtToday, kLastEnergyPriceIndex));
}

// The x of the first of n items in a row of 130 units, centred; the division truncates toward zero.
inline int firstItemX(int n) {
    return -((130 * n - 17) / 2);
}

} // namespace velmora
