/*
 * Keeps the item bag as one list with a single entry an id, and answers counts, filters and
 * exchange checks from it. Both sync methods go through `_entry`, which finds or appends, and then
 * sort again, so the list is in display order after each change. Because sorting moves entries,
 * references into the list must not be kept across a sync.
 */
#include "game/data/player/prop/PropProxy.h"

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

constexpr int kHighestGemLevel = 10;

// The shelf of an item, and its place on that shelf.
std::pair<int, int> placeOf(const PropInfo& prop) {
    const int id = prop.id;
    // The negated id turns this shelf around: 2100 comes first, then 1106 down to 1101.
    if ((id >= 1101 && id <= 1106) || id == 2100) return {0, -id};
    if (id >= 2101 && id <= 2220) return {1, id};
    if (id >= 1201 && id <= 1222) return {2, id};
    // Everything else shares one place, so the stable sort leaves it in its existing order.
    return {3, 0};
}

bool passes(ItemTType filter, int id) {
    switch (filter) {
    case ItemTType::NewGem: return xmlPropInfo::isNewGem(id);
    case ItemTType::Activity: return xmlPropInfo::isActivity(id);
    case ItemTType::Gem: return xmlPropInfo::isGem(id);
    case ItemTType::MergeableGem: return xmlPropInfo::isGem(id) && xmlPropInfo::getGemLevel(id) < kHighestGemLevel;
    // Plain gems pass here as well, unless `isNewGem` or `isActivity` claims them.
    default: return !xmlPropInfo::isNewGem(id) && !xmlPropInfo::isActivity(id);
    }
}

} // namespace

PropInfo& PropProxy::_entry(int id) {
    PropInfo* known = findBy(props, &PropInfo::id, id);
    return known ? *known : props.emplace_back(PropInfo{id, 0});
}

PropInfo PropProxy::syncProp(int id, int count) {
    // Built as a separate copy, since the sort below may move another item into the slot that
    // `_entry` returned. A negative `count` takes away, but the entry stays even at 0.
    const PropInfo entry{id, saturate<int>(std::int64_t{getItemCount(id)} + count)};
    _entry(id) = entry;
    sortProp();
    return entry;
}

void PropProxy::syncWithDelProp(int id, int count) {
    // A count of 0 or less removes the entry, and does nothing if the id is not there.
    if (count > 0)
        _entry(id).count = count;
    else
        std::erase_if(props, [&](const PropInfo& prop) { return prop.id == id; });
    sortProp();
}

void PropProxy::sortProp() {
    std::ranges::stable_sort(props, {}, placeOf);
}

const PropInfo* PropProxy::getProp(int id) const {
    return findBy(props, &PropInfo::id, id);
}

std::vector<PropInfo> PropProxy::getPropList(ItemTType filter) const {
    std::vector<PropInfo> list = props;
    std::erase_if(list, [&](const PropInfo& prop) { return !passes(filter, prop.id); });
    return list;
}

int PropProxy::getItemCount(int id) const {
    const PropInfo* prop = getProp(id);
    return prop ? prop->count : 0;
}

bool PropProxy::canExchange(int itemId) const {
    const xmlExchange* box = StaticItem::shared().getExchange(itemId);
    // An item without an exchange row cannot be exchanged; otherwise every cost must be covered,
    // and one short item is enough to refuse.
    return box &&
           std::ranges::all_of(box->cost, [&](const ObjectCount& need) { return getItemCount(need.id) >= need.count; });
}

int PropProxy::getNumFreeIdentify() const {
    return StaticItem::shared().gem.times + UserProxy::shared().getVipPerks().identify;
}

int PropProxy::getIdentifyCost() const {
    return StaticItem::shared().gem.cost.orLast(identifyCount);
}

} // namespace velmora
