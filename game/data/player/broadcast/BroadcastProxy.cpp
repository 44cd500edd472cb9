/*
 * Feeds the ticker one item at a time, copied into `current`. News stays in its queue and is held
 * back by its time stamp, player events leave their queue when taken, and tips go round in a
 * circle.
 */
#include "game/data/player/broadcast/BroadcastProxy.h"

#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/global/GlobalProxy.h"

namespace velmora {
namespace {

constexpr std::size_t kMostPlayerEvents = 10, kRecycleBelow = 6;

BroadcastBase takeFirst(std::deque<BroadcastBase>& queue) {
    BroadcastBase item = std::move(queue.front());
    queue.pop_front();
    return item;
}

} // namespace

// Tips are read once, here, so the texts must be loaded before this object is first built.
BroadcastProxy::BroadcastProxy() {
    for (const std::string& tip : StringUtil::split(tr("BroadcastGameTip"), "|"))
        gameTips.push_back({.type = BroadcastType::GameTip, .text = tip});
}

void BroadcastProxy::addBackendBroadcast(const BroadcastBase& item) {
    backend.push_back(item);
    if (backend.size() > kMostPlayerEvents) backend.pop_front();
}

void BroadcastProxy::recycleBroadcast() {
    if (current && current->isPlayerEvent() && backend.size() < kRecycleBelow) backend.push_back(*current);
    current.reset();
}

const BroadcastBase* BroadcastProxy::getBroadcast() {
    // Recycling comes before the choice, so a lone player event returns to its queue and is shown
    // again ahead of the tips.
    recycleBroadcast();
    current = _takeNext();
    return current ? &*current : nullptr;
}

std::optional<BroadcastBase> BroadcastProxy::_takeNext() {
    const GlobalProxy& clock = GlobalProxy::shared();
    for (auto* news : {&systemAll, &system})
        for (BroadcastBase& item : *news) {
            if (!clock.isTimeInRange(item.start, item.end) || clock.serverTime - item.lastShown < item.interval)
                continue;
            // The stamp goes on the queued item, not on the returned copy; otherwise the interval
            // would never hold it back.
            item.lastShown = clock.serverTime;
            return item;
        }
    if (!backend.empty()) return takeFirst(backend);
    if (!gameTips.empty()) return gameTips.emplace_back(takeFirst(gameTips));
    return std::nullopt;
}

} // namespace velmora
