// The item bag, and the table on which ore is identified.
#pragma once

#include <vector>

#include "game/core/Engine.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora {

enum class ItemTType {
    Normal = 0,   // all that is in neither of the next two
    NewGem = 1,   // ore, diamonds and gems
    Activity = 2, // event items
    Gem = 4,
    MergeableGem = 5, // below the highest level
};

class PropProxy : public Singleton<PropProxy> {
public:
    static constexpr int kNoStone = -1, kWasteStone = 0;

    // Adds to the count, and returns the entry as it then is.
    PropInfo syncProp(int id, int count);
    // Sets the count; at 0 the entry goes.
    void syncWithDelProp(int id, int count);
    void clearList() { props.clear(); }
    // Forging materials first; all else stays in order of arrival.
    void sortProp();

    // Good until the bag next changes.
    const PropInfo* getProp(int id) const;
    std::vector<PropInfo> getPropList(ItemTType filter) const;
    int getItemCount(int id) const;
    int getItemCountById(int id) const { return getItemCount(id); }
    int getNumDiamond() const { return getItemCount(kDiamondId); }
    int getOriCount() const { return getItemCount(kOreId); }
    int getCount() const { return static_cast<int>(props.size()); }
    // The least number of places that the grid shows.
    int getMaxCount() const { return 20; }
    // Whether the collection that the item belongs to is complete.
    bool canExchange(int itemId) const;

    int getRetainNumFreeIdentify() const { return identifyTimes; }
    int getNumFreeIdentify() const;
    int getIdentifyCost() const;

    std::vector<PropInfo> props; // one entry an id, in display order

    int factoryGem = kNoStone;     // the stone on the table: a gem's id, waste or none
    int identifyCount = 0;         // the identifier at work, 0 to 3
    int factoryFlag = 1;           // 0 while a result is shown, 1 while waiting for the next step
    std::vector<int> factoryCache; // uncollected results: gem ids, and 0 or less for waste
    int identifyTimes = 0;         // free identifications left
    float identifyTime = 0;        // seconds until they refill

private:
    PropInfo& _entry(int id);
};

} // namespace velmora
