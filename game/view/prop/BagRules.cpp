/*
 * Works out what the bag pages show and sell, with no state of its own: which pieces are listed
 * and in what order, which can go in a quick sale, what more room costs and where grid slots
 * stand. The piece lists hold pointers into the caller's vector, so they last only while that
 * vector is left unchanged. The sale checks and id lists take such a list as input.
 */
#include "game/view/prop/BagRules.h"

#include <algorithm>

namespace velmora::bag {

std::vector<const EquipInfo*> equipList(const std::vector<EquipInfo>& pieces, int kind, bool enhanceLesson) {
    std::vector<const EquipInfo*> list;
    // Walks backward, so the piece stored last comes first. A kind that is negative or at least
    // kAllSlots lets every piece through.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
        if (kind >= kAllSlots || kind < 0 || static_cast<int>(piece->getType()) == kind) list.push_back(&*piece);
    if (enhanceLesson && kind == static_cast<int>(EquipType::Weapon)) {
        // The search starts at the second entry, and min() keeps that start within an empty list.
        // An equipped weapon found there trades places with the first: A, B, C with C worn becomes
        // C, B, A.
        const auto worn = std::find_if(list.begin() + std::min<std::ptrdiff_t>(1, std::ssize(list)), list.end(),
                                       [](const EquipInfo* piece) { return piece->equipped; });
        if (worn != list.end()) std::iter_swap(list.begin(), worn);
    }
    return list;
}

SellState afterTicks(SellState state, int ticked) {
    // Ticks cannot switch selling on; they matter only once the sale mode is active.
    if (state == SellState::Off) return state;
    return ticked > 0 ? SellState::Ticked : SellState::NoneTicked;
}

bool anySellable(const std::vector<const EquipInfo*>& list) {
    return std::ranges::any_of(list, [](const EquipInfo* piece) { return piece->canSell(); });
}

namespace {

bool isCheap(const EquipInfo& piece) {
    return piece.getQuality() == EquipQuality::White || piece.getQuality() == EquipQuality::Yellow;
}

bool oneKeyTakes(const EquipInfo& piece, OneKeyKind kind) {
    switch (kind) {
    case OneKeyKind::White: return piece.getQuality() == EquipQuality::White;
    case OneKeyKind::Yellow: return piece.getQuality() == EquipQuality::Yellow;
    case OneKeyKind::Both: return isCheap(piece);
    }
    return false;
}

} // namespace

// True exactly when oneKeySale() with OneKeyKind::Both would return at least one id.
bool anyCheapSellable(const std::vector<const EquipInfo*>& list) {
    return std::ranges::any_of(list, [](const EquipInfo* piece) { return piece->canSell() && isCheap(*piece); });
}

std::vector<int> oneKeySale(const std::vector<const EquipInfo*>& list, OneKeyKind kind) {
    std::vector<int> ids;
    for (const EquipInfo* piece : list)
        if (piece->canSell() && oneKeyTakes(*piece, kind)) ids.push_back(piece->id);
    return ids;
}

bool hasSuperPiece(const std::vector<const EquipInfo*>& pieces) {
    return std::ranges::any_of(pieces, [](const EquipInfo* piece) {
        // Goes by the enum's number, with both 3 and 6 included.
        const int quality = static_cast<int>(piece->getQuality());
        return quality >= 3 && quality <= 6;
    });
}

std::optional<int> expansionPrice(int base, int step, const NumberList& prices, int capacity) {
    if (step <= 0 || capacity < base) return std::nullopt;
    // Counts the steps already bought, which is also the index of the next price. With base 50,
    // step 10 and capacity 70, two are bought and prices[2] is due. Past the last price there is
    // nothing to buy.
    const int bought = (capacity - base) / step;
    if (bought >= prices.size()) return std::nullopt;
    return prices[bought];
}

ItemGrid ItemGrid::of(int items) {
    ItemGrid grid;
    // Leaves at least one slot free after the items, also when they reach kLeastSlots.
    grid.slots = items < kLeastSlots ? kLeastSlots : items + 1;
    grid.rows = (grid.slots + kColumns - 1) / kColumns;
    grid.height = (grid.rows - 1) * kGap + grid.rows * kCell;
    return grid;
}

namespace {

// Distance from the grid's top down to the bottom edge of the slot's row: one cell for row 0, two
// cells and a gap for row 1.
float rowTop(int slot) {
    const int row = slot / ItemGrid::kColumns;
    return ItemGrid::kGap * row + ItemGrid::kCell * (row + 1);
}

} // namespace

Vec2 ItemGrid::itemAt(int slot) const {
    // Heights count up from the grid's bottom, so in the last row, where rowTop() equals the
    // height, y is 1.
    return {19 + kPitch * (slot % kColumns), height - rowTop(slot) + 1};
}

Vec2 ItemGrid::frameAt(int slot) const {
    return {74 + kPitch * (slot % kColumns), height - rowTop(slot) + 56};
}

} // namespace velmora::bag
