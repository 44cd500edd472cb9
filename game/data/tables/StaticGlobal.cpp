/*
 * Fills the game's settings and small tables from a series of XML files and answers lookups in
 * them. `parse` runs one reader after another, and the row functions above them turn a single XML
 * row into a record. The Global.xml reader also writes into the dungeon and item tables, so those
 * singletons are touched by this parse too. Events and broadcasts are not part of `parse`: they
 * have entry points of their own, which a caller must run separately. Lookups that return a
 * pointer can return null, and the pointer leads into the table itself, so it must not be kept
 * across another reading.
 */
#include "game/data/tables/StaticGlobal.h"

#include "game/core/SupportMail.h"
#include "game/data/Lookup.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

constexpr std::size_t kLongestMail = 1023;

// Ties each attribute of the VIP row to the member that it fills, so that `_parseVip` can handle
// them all in one loop. A new perk needs its member in `xmlVipInfo` and a line here; the
// attribute's name must match the file exactly.
constexpr std::pair<const char*, int xmlVipInfo::*> kVipPerks[] = {
    {"pvptimes", &xmlVipInfo::pvptimes},
    {"intensify", &xmlVipInfo::intensify},
    {"buymoney", &xmlVipInfo::buymoney},
    {"buyenergy", &xmlVipInfo::buyenergy},
    {"lottery", &xmlVipInfo::lottery},
    {"dungeonbuylife", &xmlVipInfo::dungeonbuylife},
    {"trainGold", &xmlVipInfo::trainGold},
    {"trainCrown", &xmlVipInfo::trainCrown},
    {"elite", &xmlVipInfo::elite},
    {"clearouttimes", &xmlVipInfo::clearouttimes},
    {"buyclearouttimes", &xmlVipInfo::buyclearouttimes},
    {"identify", &xmlVipInfo::identify},
};

// Children of a step with other names are skipped, so a new kind of element has to be added here
// before it is read.
constexpr std::array<std::string_view, 8> kStepElements = {"Girl",  "Text", "Explain", "Mask",
                                                           "Light", "Rect", "Arrow",   "Eb"};
// Only these attributes are copied, all as floats, even those that serve as flags or ids.
constexpr std::array kElementValues = {"x",      "y",   "w",     "h",     "scale",  "rotate", "blink",
                                       "direct", "btn", "flipx", "flipy", "textid", "side"};

// A step may hold several children of the same name: they share one list in `elements`, in the
// order of the file. The three flags are true only for the exact text "true"; "1" or "True" counts
// as false.
xmlStepInfo stepOf(Row row) {
    xmlStepInfo step{.id = row["id"],
                     .next = row["next"],
                     .key = row.text("key") == "true",
                     .touch = row.text("touch") == "true",
                     .sync = row.text("sync") == "true",
                     .offset = row.text("offset")};
    // Read only when present, so that a step without it keeps the default of the record instead of
    // becoming 0.
    if (row.has("alpha")) step.alpha = attrToFloat(row.element, "alpha");
    for (const XmlElement& child : row.element.children) {
        if (!contains(kStepElements, child.name)) continue;
        DWValues& element = step.elements[child.name].emplace_back(DWValues{child.name});
        // An absent attribute gets no entry in `values`, which lets a reader tell it from one that
        // is written as 0.
        for (const char* name : kElementValues)
            if (hasAttr(child, name)) element.values[name] = attrToFloat(child, name);
    }
    return step;
}

// The steps are nested in the part's own element, so they are read from there and not from the
// root of the file.
xmlPartInfo lessonOf(Row row) {
    xmlPartInfo lesson{row["id"], row.ints("finish")};
    readRows(row.element, "Step", into(lesson.steps, stepOf));
    return lesson;
}

xmlLoginReward loginRewardOf(Row row) {
    return {row["id"], row["day"], row["num"], LoginRewardType(row["type"])};
}

xmlTaskInfo taskOf(Row row) {
    return {row["id"], row.text("type"), row["level"], row.ints("count")};
}

} // namespace

void StaticGlobal::parse(bool shipped) {
    _parseGlobal(shipped);
    _parseTech(shipped);
    _parseTrain(shipped);
    _parseProficiency(shipped);
    _parseVip(shipped);
    _parseLesson(shipped);
    _parseLoginReward(shipped);
    _parseTask(shipped);
    _parseHelp(shipped);
    _parseClient(shipped);
}

void StaticGlobal::_parseTech(bool shipped) {
    // The places in `costs` are fixed: 0 is attack, 1 is defence and 2 is life.
    const auto read = [&](Row row) {
        tech.level = row["level"];
        tech.costs[0] = row.ints("atkcost");
        tech.costs[1] = row.ints("defcost");
        tech.costs[2] = row.ints("lifecost");
        tech.value = row.ints("value");
    };
    readTable("Technology.xml", shipped, {{"technology", "Tech", read}});
}

void StaticGlobal::_parseTrain(bool shipped) {
    const auto read = [&](Row row) {
        train.level = row["level"];
        train.cost = row.ints("cost");
    };
    readTable("Train.xml", shipped, {{"train", "Train", read}});
}

void StaticGlobal::_parseProficiency(bool shipped) {
    const auto read = [&](Row row) { proficiency = {row["level"], row["start"], row["up"], row.ints("value")}; };
    readTable("Proficiency.xml", shipped, {{"proficiency", "Proficiency", read}});
}

void StaticGlobal::_parseVip(bool shipped) {
    const auto read = [&](Row row) {
        // A level for each threshold, and no more: a shorter download leaves none of the higher levels behind.
        const NumberList pay = row.ints("pay");
        // Besides setting the size, this resets every perk to its default, so nothing of an
        // earlier reading survives. Three numbers in `pay` give three levels: `vips[0]` is level 1
        // and `vips[2]` is level 3.
        vips.assign(pay.values().size(), {});
        for (int i = 0; i < pay.size(); ++i) vips[i].pay = pay[i];
        for (const auto& [name, perk] : kVipPerks) {
            const NumberList column = row.ints(name);
            // The loop runs over the thresholds, not over the column, so surplus numbers in a
            // column are ignored. A negative number becomes 0.
            for (int i = 0; i < pay.size(); ++i) vips[i].*perk = std::max(column[i], 0);
        }
    };
    readTable("Vip.xml", shipped, {{"vip", "vip", read}});
}

void StaticGlobal::_parseLesson(bool shipped) {
    readTable("Lesson.xml", shipped, {{"part", "Part", into(lessons, lessonOf)}});
}

void StaticGlobal::_parseLoginReward(bool shipped) {
    readTable("LoginReward2.xml", shipped, {{"loginreward2", "l", into(loginRewards, loginRewardOf)}});
}

void StaticGlobal::_parseTask(bool shipped) {
    const auto readSettings = [&](Row row) {
        task = {row["refreshTime"], row["refreshTimes"], row["finishTimes"], row["refreshMoney"]};
    };
    readTable("Task.xml", shipped,
              {{"refresh", "R", readSettings},
               {"quality", "Q", numbersInto(taskQualities, "expparam", "coinparam", "techparam", "diamondparam")},
               {"task", "T", into(tasks, taskOf)}});
}

// A file that does not open leaves the help texts as they were. The paragraphs are the text inside
// the `Content` elements, while id and title are attributes of the item.
void StaticGlobal::_parseHelp(bool shipped) {
    const auto root = openTable("HelpString.xml", shipped);
    if (!root) return;
    readRows(*root, "Item", [&](Row row) {
        xmlHelpInfo help{HelpID(row["id"]), row.text("title")};
        readRows(row.element, "Content", [&](Row content) { help.contents.push_back(content.element.text); });
        storeUnlessEmpty(helps, help.id, help, help.contents);
    });
}

void StaticGlobal::_parseClient(bool shipped) {
    const auto read = [](Row row) {
        // Of all the rows only the one with id 5 matters here. Its address goes into the global
        // `gMail`, cut to 1023 bytes.
        if (row.text("id") == "5") gMail = row.text("email").substr(0, kLongestMail);
    };
    readTable("Client.xml", shipped, {{"common", "Item", read}});
}

const xmlPartInfo* StaticGlobal::getPartInfo(int part) const {
    return findRow(lessons, part);
}

const xmlStepInfo* StaticGlobal::getStepInfo(int part, int step) const {
    const xmlPartInfo* lesson = getPartInfo(part);
    return lesson ? findRow(lesson->steps, step) : nullptr;
}

// The search goes through the whole map, comparing part and step, and returns the first match in
// key order, or null when no step has an award.
const xmlLessonAward* StaticGlobal::getLessonAward(int part, int step) const {
    for (const auto& [id, award] : lessonAwards)
        if (award.part == part && award.step == step) return &award;
    return nullptr;
}

// Returns a copy, so the result outlives a new reading of the table. Levels below 1 and above the
// last threshold both get the default record: with three levels, 3 gives `vips[2]` and 4 gives the
// defaults, not the perks of level 3.
xmlVipInfo StaticGlobal::getVipInfo(int vipLevel) const {
    return vipLevel >= 1 && vipLevel <= std::ssize(vips) ? vips[vipLevel - 1] : xmlVipInfo();
}

} // namespace velmora
