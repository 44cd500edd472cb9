/*
 * Answers questions about server time, running events, daily tasks and task pay from the state
 * that the proxy holds. Every date is made by shifting a UTC time by `timeOffset`, so `serverTime`
 * and that offset must be set before any of them means something. An event is looked up in the
 * static table first, then checked against the server's hours or its own dates. Task pay joins the
 * player's level with the table of qualities.
 */
#include "game/data/player/global/GlobalProxy.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/core/Calendar.h"
#include "game/core/DateText.h"
#include "game/core/text/LocalString.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"

namespace velmora {
namespace {

std::string amountOf(std::int64_t count, const char* unitKey) {
    return formatText("%d %s", count, tr(unitKey));
}

} // namespace

std::tm GlobalProxy::getTM(std::int64_t time) const {
    return timet_to_tm(time_utc_to_localtime(time, timeOffset));
}

std::string GlobalProxy::getTimeStr(std::int64_t time) const {
    return dateText(getTM(time));
}

std::string GlobalProxy::getPassedTimeStr(std::int64_t time, int maxDays) const {
    // A time still to come counts as just passed, which ends below as one minute.
    const std::int64_t passed = time < serverTime ? serverTime - time : 0;
    // The largest whole unit wins and the rest is dropped: 49 hours give 2 days. With a `maxDays`
    // of 7, ten days read as 7.
    if (const std::int64_t days = passed / kSecondsPerDay; days >= 1)
        return amountOf(maxDays >= 1 && days > maxDays ? maxDays : days, days == 1 ? "Day" : "Days");
    if (const std::int64_t hours = passed / kSecondsPerHour; hours >= 1)
        return amountOf(hours, hours == 1 ? "Hour" : "Hours");
    const std::int64_t minutes = passed / kSecondsPerMinute;
    return minutes > 1 ? amountOf(minutes, "Minutes") : amountOf(1, "Minute");
}

bool GlobalProxy::isTimeInRange(const std::string& start, const std::string& end) const {
    auto from = parseDateText(start), until = parseDateText(end);
    const std::int64_t now = time_utc_to_localtime(serverTime, timeOffset);
    // `timegm` reads the parsed fields without any zone, and `now` is already shifted to the
    // server's, so both sides count the same wall clock.
    return from && until && timegm(&*from) <= now && now < timegm(&*until);
}

bool GlobalProxy::hasActivity(int id) const {
    const xmlActivity* event = StaticGlobal::shared().getActivity(id);
    if (!event || event->enable != 1) return false;
    // Hourly events ignore the table's dates: they run only in the hours the server sent, and not
    // at all when it sent none.
    if (id >= ActivityId::kFirstHourly && id <= ActivityId::kLastHourly) {
        const ActivityInfo* window = findBy(activityTimes, &ActivityInfo::id, id);
        return window && isServerHourIn(window->startHour, window->endHour);
    }
    // One missing date is enough to leave the event without limits.
    return event->forever || event->start.empty() || event->end.empty() || isTimeInRange(event->start, event->end);
}

bool GlobalProxy::hasStage14(int stageId) const {
    return contains(stages14, stageId);
}

bool GlobalProxy::hasStage15(int stageId) const {
    return contains(stages15, stageId);
}

bool GlobalProxy::hasStage16(int stageId) const {
    return contains(stages16, stageId);
}

DailyTaskState GlobalProxy::getUnClaimedDailyTaskCount() const {
    DailyTaskState state = DailyTaskState::NoneOpen;
    for (const DailyTask& task : dailyTasks) {
        if (task.claimed || task.expired()) continue;
        // One claimable task settles the answer, whereas `Open` must wait for the end of the list,
        // since a later task may be claimable.
        if (task.canClaim()) return DailyTaskState::Claimable;
        state = DailyTaskState::Open;
    }
    return state;
}

TaskReward GlobalProxy::getTaskReward(TaskQuality quality) const {
    const int level = UserProxy::shared().user.level;
    const xmlTaskQualityInfo* params = findRow(StaticGlobal::shared().taskQualities, quality);
    if (!params || level == 0) return {};
    // Experience per level is the base of all four rewards; the check above keeps level 0 out of
    // the division. With 1000 experience at level 10 the unit is 100: a `diamondparam` of 250
    // gives 2.5, rounded up to 3, so 30 money. `expparam` divides instead, so 3 gives 34
    // experience, and 0 means none.
    const double unit = static_cast<double>(StaticRole::shared().getLevelInfo(level).exp) / level;
    return {.coin = saturate<int>(std::ceil(unit * params->coinparam)),
            .money = saturate<int>(10 * std::ceil(unit * params->diamondparam / 10000)),
            .tech = saturate<int>(5 * std::ceil(unit * params->techparam / 2500)),
            .exp = params->expparam == 0 ? 0 : saturate<int>(std::ceil(unit / params->expparam))};
}

} // namespace velmora
