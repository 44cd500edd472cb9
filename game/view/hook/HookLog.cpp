/*
 * Turns farming events and times into markup lines for the log, puts finds into the bag and works
 * out the height of a bag panel. Apart from `addHookFind`, which changes the `HookProxy` it is
 * given, the functions only return a value.
 */
#include "game/view/hook/HookLog.h"

#include "game/core/DateText.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"

namespace velmora {
namespace {

// The find as one run of its own colour, for the "%s" of the kind's text.
std::string findRun(const HookEventInfo& event) {
    // A piece reads like "Fine[Sword]|255|0|0", in the colour of its name. Whatever is not
    // equipment is read as a prop, so the caller passes these two kinds only.
    if (event.kind == HookEventKind::Equip) {
        const Color color = event.equip.getNameColor();
        return formatText("%s[%s]|%d|%d|%d", event.equip.getQualityStr(), event.equip.getName(), color.r, color.g,
                          color.b);
    }
    return formatText("[%s]|0|255|0", event.prop.getName());
}

} // namespace

std::string hookTimeLine(std::int64_t serverTime) {
    return formatText("[%s]  |200|200|200", GlobalProxy::shared().getTimeStr(serverTime));
}

std::string hookEventLine(const HookEventInfo& event) {
    // The enum's number is part of the text key: kind 2 with `subId` 3 looks up "hook_2_3".
    // Renumbering the kinds would pick other texts.
    std::string text = trId("hook_%d_%d", static_cast<int>(event.kind), event.subId);
    if (event.kind == HookEventKind::Prop || event.kind == HookEventKind::Equip)
        text = formatText(text, findRun(event));
    // The text follows the last bar and so starts a new run; it has to bring its own colour.
    return formatText("@: |255|0|128|%s", text);
}

std::string hookWaitLine(std::int64_t secondsLeft) {
    return formatText("%s (%s)|255|255|255", tr("hook_wait"), countdownText(static_cast<double>(secondsLeft)));
}

std::string hookWaitLine() {
    return formatText("%s |255|255|255", tr("hook_wait"));
}

void addHookFind(const HookEventInfo& event, HookProxy& hook) {
    // Kinds without a find add nothing. Room is not checked here; `_writeEvent` does that before
    // it calls.
    if (event.kind == HookEventKind::Equip)
        hook.addEquip(event.equip, event.bagType);
    else if (event.kind == HookEventKind::Prop)
        hook.addProp(event.prop.id, event.prop.count, event.bagType);
}

std::string hookLuckyTimeLeft(std::int64_t endTime, std::int64_t now) {
    // Both times must come from the same clock. At the very second of `endTime` the hours are
    // already over.
    return endTime > now ? countdownText(static_cast<double>(endTime - now)) : std::string();
}

} // namespace velmora

namespace velmora {

float hookPanelHeight(int entries) {
    if (entries <= 0) return kHookEmptyPanelHeight;
    constexpr float kMargin = 20;
    // Rounds up to whole rows: 5 entries give 1 row and a height of 140, 6 give 2 rows and 260.
    const int rows = (entries + kHookBagColumns - 1) / kHookBagColumns;
    return static_cast<float>(rows) * kHookRowHeight + kMargin;
}

} // namespace velmora
