#include "game/data/player/global/Tasks.h"

#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"

namespace velmora {

bool isServerHourIn(int start, int end) {
    const int hour = GlobalProxy::shared().getServerTM().tm_hour;
    return hour >= start && hour < end;
}

bool DailyTask::expired() const {
    return isTimed() && !claimed && GlobalProxy::shared().getServerTM().tm_hour >= claimEnd;
}

std::string DailyTask::getIconName() const {
    return formatText("dtc_%02d.png", type);
}

std::string DailyTask::getDesc() const {
    return trId("DailyTaskDesc%d", type);
}

} // namespace velmora
