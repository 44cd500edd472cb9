/*
 * Decides which offers appear and in which cell, whether an offer still stands as it was, and
 * which sale pack a tree leaf stands for. The functions work only on their arguments and
 * constants, so the views can call them in any order.
 */
#include "game/view/shop/ShopRules.h"

#include <array>
#include <charconv>

namespace velmora::shop {
namespace {

// The packs of the second quality start at these, by level: neighbouring levels share their steps.
constexpr std::array<int, 4> kSecondQualityStarts{0, 2, 4, 5};
constexpr int kSecondQualityFirst = 8, kTopQualityFirst = 16;

// Splits at underscores and accepts whole numbers only: "0_2_1_4" gives {0, 2, 1, 4}, while an
// empty part or a stray character, as in "0__1" or "0_2x", gives an empty result.
std::vector<int> numbers(std::string_view text) {
    std::vector<int> parts;
    while (true) {
        const std::size_t cut = text.find('_');
        const std::string_view part = text.substr(0, cut);
        int n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (error != std::errc{} || end != part.data() + part.size()) return {};
        parts.push_back(n);
        if (cut == std::string_view::npos) return parts;
        text.remove_prefix(cut + 1);
    }
}

} // namespace

bool isListed(const ShopBuyItemInfo& offer) {
    const int costType = static_cast<int>(offer.getCostType());
    // The comparison is unsigned, so a negative cost type becomes a huge number and is refused
    // too.
    return offer.count > 0 && !offer.items.empty() && costType < offer.costs.size();
}

std::vector<int> shownOffers(const std::vector<ShopBuyItemInfo>& list) {
    std::vector<int> shown;
    for (int j = 0; j < std::ssize(list) && std::ssize(shown) < kMostShown; ++j)
        if (isListed(list[j])) shown.push_back(j);
    return shown;
}

Vec2 offerCell(int i) {
    const int row = i / kColumns;
    // The rows stand at y 513, 257 and 1. Cell 4 is in column 1 of row 1, at (6 + 192, 513 - 256)
    // = (198, 257).
    return {kFirstX + static_cast<float>(i % kColumns) * kColumnStep, kFirstY - static_cast<float>(row) * kRowStep};
}

const ShopBuyItemInfo* sameOffer(const std::vector<ShopBuyItemInfo>& list, const ShopBuyItemInfo& offer) {
    // The first entry with the same id decides; a changed price or an empty stock ends the search
    // with null.
    for (const ShopBuyItemInfo& now : list)
        if (now.id == offer.id)
            return now.costType == offer.costType && now.getCurCost() == offer.getCurCost() && now.count > 0 ? &now
                                                                                                             : nullptr;
    return nullptr;
}

std::optional<SaleLeaf> saleLeaf(std::string_view pathName) {
    const std::vector<int> parts = numbers(pathName);
    if (parts.size() < 4) return std::nullopt;
    const int q = parts[1], l = parts[3];
    if (q == 2 && parts.size() == 4) return SaleLeaf{l + kTopQualityFirst, "equip_bg_green.jpg", "buy_icon_s_3.png"};
    if (parts.size() != 6) return std::nullopt;
    const int s = parts[5];
    if (q == 0) return SaleLeaf{l + s + 1, "equip_bg_gold.jpg", "buy_icon_s_1.png"};
    // With steps counted from zero, level 1 covers 10 to 12 (2 + s + 8) and level 2 covers 12 to
    // 14, so both name pack 12. The range check protects the table lookup.
    if (q == 1 && l >= 0 && l < std::ssize(kSecondQualityStarts))
        return SaleLeaf{kSecondQualityStarts[l] + s + kSecondQualityFirst, "equip_bg_orange.jpg", "buy_icon_s_2.png"};
    return std::nullopt;
}

} // namespace velmora::shop
