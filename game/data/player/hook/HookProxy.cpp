/*
 * Keeps the two idle-farming bags and their log: items stack by id in sorted lists, while
 * equipment is stored piece by piece.
 */
#include "game/data/player/hook/HookProxy.h"

#include "engine/base/Numbers.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {
namespace {

constexpr std::size_t kMostPlayedEvents = 10;
constexpr int kFirstBagSize = 50, kPlacesPerExtension = 10;

} // namespace

void HookProxy::addProp(int id, int count, HookBagType bag) {
    std::vector<PropInfo>& props = getProps(bag);
    // The binary search relies on the list being sorted by id, and inserting at the place it finds
    // keeps it so.
    const auto place = std::ranges::lower_bound(props, id, {}, &PropInfo::id);
    // Summed in 64 bits, so that a huge stack stops at the limit of `int` instead of overflowing.
    if (place != props.end() && place->id == id)
        place->count = saturate<int>(std::int64_t{place->count} + count);
    else
        props.insert(place, {id, count});
}

void HookProxy::clearBagData() {
    normalEquips.clear();
    luckEquips.clear();
    normalProps.clear();
    luckProps.clear();
}

int HookProxy::getAllCount() const {
    std::int64_t count = std::ssize(normalEquips) + std::ssize(luckEquips);
    // Items count by stack size, equipment one a piece.
    for (const auto* props : {&normalProps, &luckProps})
        for (const PropInfo& prop : *props) count += prop.count;
    return saturate<int>(count);
}

int HookProxy::getBagExtendCost() const {
    const NumberList& extend = StaticGlobal::shared().plugin.extend;
    // The price rises with the extensions already bought: a `bagMax` of 70 is two, so twice
    // `extend[1]` on top of `extend[0]`.
    return saturate<int>((std::int64_t{bagMax} - kFirstBagSize) / kPlacesPerExtension * extend[1] + extend[0]);
}

void HookProxy::cutPlayedEvents() {
    while (playedEvents.size() > kMostPlayedEvents) playedEvents.pop_front();
}

} // namespace velmora
