// What the bag's tabs decide without a scene: which pieces a filter lists, the sell mode, the one-key sale, the
// price of more room and where the item grid puts its slots.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/NumberList.h"

namespace velmora::bag {

// The filter that keeps every slot; 0 to 7 keep that slot alone.
constexpr int kAllSlots = 8;

// Newest first. In the enhancement lesson's weapon list the worn weapon is moved to the top.
std::vector<const EquipInfo*> equipList(const std::vector<EquipInfo>& pieces, int kind, bool enhanceLesson);

enum class SellState { Off = 0, Ticked = 1, NoneTicked = 2 };
// The state once the ticks have changed; outside sell mode nothing changes.
SellState afterTicks(SellState state, int ticked);

bool anySellable(const std::vector<const EquipInfo*>& list);
// Sellable pieces of quality 1 or 2, which the one-key sale takes.
bool anyCheapSellable(const std::vector<const EquipInfo*>& list);

enum class OneKeyKind { White = 0, Yellow = 1, Both = 2 };
std::vector<int> oneKeySale(const std::vector<const EquipInfo*>& list, OneKeyKind kind);
// Whether any of them asks for the warning about good pieces first.
bool hasSuperPiece(const std::vector<const EquipInfo*>& pieces);

// The gems of the next step of room, or none when no step is left or the table cannot price it.
std::optional<int> expansionPrice(int base, int step, const NumberList& prices, int capacity);

// The item grid: five a row, at least 20 slots, and one empty slot after a full bag.
struct ItemGrid {
    static constexpr int kColumns = 5, kLeastSlots = 20;
    static constexpr float kCell = 113, kGap = 10, kPitch = 123, kWidth = 640;

    int slots = 0;
    int rows = 0;
    float height = 0;

    static ItemGrid of(int items);
    // The bottom left corner of an item, and the middle of an empty frame.
    Vec2 itemAt(int slot) const;
    Vec2 frameAt(int slot) const;
};

} // namespace velmora::bag
