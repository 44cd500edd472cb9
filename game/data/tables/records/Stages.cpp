/*
 * Decides whether a special stage is open today.
 */
#include "game/data/tables/records/Stages.h"

#include "game/data/Lookup.h"
#include "game/data/player/global/GlobalProxy.h"

namespace velmora {

bool xmlSpecialInfo::isOpen() const {
    constexpr int kSundayLast = 7;
    const int today = GlobalProxy::shared().getServerTM().tm_wday;
    // tm_wday counts Sunday as 0, so a list holding 7 needs this second test.
    return contains(week, today) || (today == 0 && contains(week, kSundayLast));
}

} // namespace velmora
