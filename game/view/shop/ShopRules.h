// The item shop's and the sale shop's rules apart from their views: which offers show and where, and which sale pack
// a leaf of the sale tree names.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"
#include "game/data/player/shop/Offers.h"

namespace velmora::shop {

inline constexpr int kMostShown = 9, kColumns = 3;
inline constexpr float kFirstX = 6, kColumnStep = 192, kFirstY = 513, kRowStep = 256;

// Whether an offer can be shown: in stock, with an item, and priced at its cost type.
bool isListed(const ShopBuyItemInfo& offer);
// The places in the whole list of the offers that show, at most nine, in list order.
std::vector<int> shownOffers(const std::vector<ShopBuyItemInfo>& list);
// Where the i-th offer shown stands: three a row, from the top.
Vec2 offerCell(int i);
// The offer at that place, if the list still holds the same one at the same price.
const ShopBuyItemInfo* sameOffer(const std::vector<ShopBuyItemInfo>& list, const ShopBuyItemInfo& offer);

// The pictures and the pack of a leaf of the sale tree.
struct SaleLeaf {
    int offerId = 0;
    const char* background = "";
    const char* icon = "";
};
// A leaf's path name is "0_q_1_l_2_s" (or "0_2_1_s" under the top quality); other names choose nothing.
std::optional<SaleLeaf> saleLeaf(std::string_view pathName);

} // namespace velmora::shop
