// Reads the events and the broadcasts, which only the server supplies.
#include "game/core/DateText.h"
#include "game/core/platform/Device.h"
#include "game/core/text/Format.h"
#include "game/data/Lookup.h"
#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

// Accepts a null parent, so that the result of one `child` lookup can be passed straight on to the
// next. A missing element gives empty text.
std::string childText(const XmlElement* parent, std::string_view name) {
    const XmlElement* child = parent ? parent->child(name) : nullptr;
    return child ? child->text : std::string();
}

// The text sits two levels down: the named child holds one element per language. There is no
// fallback to another language; if the device's is missing, the text is empty.
std::string localText(Row row, std::string_view name) {
    return childText(row.element.child(name), gGetDeviceLanguage());
}

// The files give their dates to the minute.
std::string withSeconds(const std::string& date, const char* seconds) {
    // An empty date stays empty. With seconds appended it would no longer count as missing.
    return date.empty() ? date : date + seconds;
}

// Broadcasts keep their values in child elements, whereas events keep their numbers and dates in
// attributes; hence the separate way of reading.
BroadcastBase broadcastOf(Row row, BroadcastType type) {
    const auto text = [&](std::string_view name) { return childText(&row.element, name); };
    return {.id = StringUtil::parseInt(text("id")),
            .type = type,
            .start = withSeconds(text("start"), ":00"),
            .end = withSeconds(text("end"), ":00"),
            .interval = StringUtil::parseInt(text("interval")),
            .text = localText(row, "text")};
}

// Empty lines count, since the second line has a meaning.
std::vector<std::string> linesOf(const std::string& content) {
    // Text without a bar is one line and empty text is none. "a||b" gives "a", "" and "b", and a
    // bar at the end adds an empty last line.
    std::vector<std::string> lines(content.empty() ? 0 : 1);
    for (char c : content) {
        if (c == '|')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// Overwrites the second line of the content with the period of the event, so that line is only a
// placeholder in the file. The content is left alone for events that last forever, for the two
// rankings, when there is no second line, and when either date cannot be parsed.
void writeDatesIntoContent(xmlActivity& event) {
    const bool isRanking = event.id == ActivityId::kFirstRanking || event.id == ActivityId::kSecondRanking;
    const auto start = parseDateText(event.start), end = parseDateText(event.end);
    if (event.forever || isRanking || event.content.size() < 2 || !start || !end) return;
    const auto brief = [](const std::tm& t) {
        // Minutes in two digits, as every clock of the game writes them: "1.1 0:00", not "1.1 0:0".
        return formatText("%d.%d %d:%02d", t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
    };
    event.content[1] = formatText("  %s ~ %s", brief(*start), brief(*end));
}

// The end gets ":59" where the start gets ":00", so the last minute counts in full: an end of
// 10:30 becomes 10:30:59.
xmlActivity eventOf(Row row) {
    xmlActivity event{.id = row["id"],
                      .name = localText(row, "name"),
                      .content = linesOf(localText(row, "content")),
                      .forever = row["forever"] != 0,
                      .start = withSeconds(row.text("start"), ":00"),
                      .end = withSeconds(row.text("end"), ":59"),
                      .order = row["order"],
                      .result = row["result"]};
    if (row.has("enable")) event.enable = row["enable"];
    // `displayStart` decides for both dates: a row that has only `displayEnd` keeps the defaults
    // for the two.
    if (row.has("displayStart")) {
        event.displayStart = withSeconds(row.text("displayStart"), ":00");
        event.displayEnd = withSeconds(row.text("displayEnd"), ":59");
    }
    // Has to come after the fields above are filled, since it reads the id, the dates and
    // `forever` and changes the content.
    writeDatesIntoContent(event);
    return event;
}

void readEvents(const std::string& file, bool shipped, std::map<int, xmlActivity>& events) {
    const auto root = openTable(file, shipped);
    if (!root) return;
    // Cleared only once the file is open, so a missing file keeps the events that were read
    // before.
    events.clear();
    int place = 0;
    readRows(*root, "event", [&](Row row) {
        xmlActivity event = eventOf(row);
        // The map sorts by id, so the place in the file is kept here for `getAllActivity`. If an
        // id occurs twice, the later row replaces the earlier one and brings its own place.
        event.row = place++;
        events[event.id] = std::move(event);
    });
}

} // namespace

// For shipped data this returns before anything is cleared, so the broadcasts already held stay.
// The same goes for a download that does not open.
void StaticGlobal::parseBroadcastForAll(bool shipped) {
    const auto root = shipped ? std::nullopt : openTable("BroadcastForAll.xml", false);
    if (!root) return;
    BroadcastProxy& news = BroadcastProxy::shared();
    news.clearSystemBroadcastAll();
    readRows(*root, "Broadcast",
             [&](Row row) { news.addSystemBroadcastAll(broadcastOf(row, BroadcastType::SystemAll)); });
}

void StaticGlobal::parseBroadcast(bool shipped) {
    const auto root = shipped ? std::nullopt : openTable("Broadcast.xml", false);
    if (!root) return;
    BroadcastProxy& news = BroadcastProxy::shared();
    news.clearSystemBroadcast();
    readRows(*root, "Broadcast", [&](Row row) { news.addSystemBroadcast(broadcastOf(row, BroadcastType::System)); });
}

void StaticGlobal::parseEventForAll(bool shipped) {
    readEvents("EventForAll.xml", shipped, eventsForAll);
}

void StaticGlobal::parseEvent(bool shipped) {
    readEvents("Event.xml", shipped, events);
}

// Neither `enable` nor the dates are checked here, so an event that is disabled or over is
// returned as well.
const xmlActivity* StaticGlobal::getActivity(int id) const {
    return findRow(events.contains(id) ? events : eventsForAll, id);
}

std::vector<xmlActivity> StaticGlobal::getAllActivity() const {
    // This server's table first, each in its own row order; then by order, equal orders keeping that sequence.
    const auto byRow = [](const std::map<int, xmlActivity>& table) {
        // These are copies, so the loop below can move events out of the list without emptying the
        // tables.
        std::vector<xmlActivity> rows;
        rows.reserve(table.size());
        for (const auto& [id, event] : table) rows.push_back(event);
        std::ranges::stable_sort(rows, {}, &xmlActivity::row);
        return rows;
    };
    std::vector<xmlActivity> all = byRow(events);
    for (xmlActivity& event : byRow(eventsForAll))
        if (!events.contains(event.id)) all.push_back(std::move(event));
    // The sort must be stable to keep the sequence built above. If this server has A with order 2
    // and B with order 1, and the common table has C with order 1, the result is B, C, A.
    std::ranges::stable_sort(all, {}, &xmlActivity::order);
    return all;
}

} // namespace velmora
