// Checks over the shipped content, on the files as the server and the client read them.
#include "server/world/TableFiles.h"
#include "tests/server/ServerTest.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace server {
namespace {

// The tables are loaded at the first call and live until the program ends, which lets the tests
// below keep references and pointers to rows.
const TableFiles& shipped() {
    static const TableFiles tables(programFolder() / "../assets");
    return tables;
}

const std::array kLanguages{"en_us", "zh_cn", "zh_tw"};

/// What is missing, one line each, so that a failure lists them all.
class Faults {
public:
    // Counts each fault but keeps the first 40 messages: 55 faults print 40 lines and the number
    // 55. The caller builds `what` before the call even when `ok` is true, so the values it prints
    // must be readable for good rows too.
    void operator()(bool ok, const std::string& what) {
        if (!ok && mLines.size() < 40) mLines.push_back(what);
        mCount += !ok;
    }
    // Nothing fails before this call, so a test has to end with it; returning earlier would drop
    // the faults collected so far.
    void expectNone() const { EXPECT_EQ(mCount, 0) << fmt::format("{}", fmt::join(mLines, "\n")); }

private:
    std::vector<std::string> mLines;
    int mCount = 0;
};

std::set<std::string> textKeys(const std::string& language, const std::string& file) {
    std::set<std::string> keys;
    // An id that is not text is dumped, so a numeric id 12 and a key written as "12" come out the
    // same.
    for (const Json& row : shipped().rows(fmt::format("localize/{}/{}", language, file), ""))
        keys.insert(row["id"].isText() ? row["id"].asText() : row["id"].dump());
    return keys;
}

struct Reference {
    std::string file;
    std::string group;
    std::string key = "id";
};

// Checks one mention of an id at a time and notes what is missing in the shared `Faults`, which
// must outlive this object because just a reference is kept. `from` names the row that made the
// mention, so a message points at the place to correct.
class References {
public:
    // Reads the text keys up front, since the tests ask for the same few files over and over. A
    // file passed to `text()` must stand in this list: `operator[]` would create an empty set for
    // another one, and each of its keys would be reported missing.
    explicit References(Faults& faults) : mFaults(faults) {
        for (const char* language : kLanguages)
            for (const char* file : {"StageName", "Story", "MonsterName", "EquipName", "ItemName", "LocalString",
                                     "BuyItemString", "Intro"})
                mTexts[language][file] = textKeys(language, file);
    }

    void row(const Reference& table, const Json& id, const std::string& from) {
        mFaults(!shipped().find(table.file, table.group, id, table.key).isNull(),
                fmt::format("{}: {} {} has no row in {}.xml", from, table.key, id.dump(), table.file));
    }
    void text(const std::string& file, const std::string& key, const std::string& from) {
        for (const char* language : kLanguages)
            mFaults(mTexts[language][file].contains(key),
                    fmt::format("{}: no text {} in {}/{}", from, key, language, file));
    }
    // Asks for the column `q` and not just for a row, so an item listed without a quality is a
    // fault as well.
    void item(const Json& id, const std::string& from) {
        const Json& row = shipped().find("Prop", "properties", id);
        mFaults(row.has("q"), fmt::format("{}: item {} has no row with a quality", from, id.dump()));
    }
    void piece(const Json& id, const std::string& from) {
        row({"Equipage", "properties"}, id, from);
        text("EquipName", fmt::format("e{:08}", id.asInt()), from);
    }
    // A boss is an [id, level] pair. An id above 2000 puts a monster in his place: [2005, 30] asks
    // for the texts m0005 and md0005 and the row 5 of MS, and still for row 30 of BL.
    void boss(const Json& pair, const std::string& from) {
        const int id = pair[0].asInt();
        if (id > 2000) {
            monster(Json::array({id - 2000, pair[1]}), from, false);
        } else {
            text("MonsterName", fmt::format("b{:04}", id), from);
            text("MonsterName", fmt::format("bd{:04}", id), from);
        }
        // A monster in a boss's place takes the monster's cry, but the boss's strength.
        if (id <= 2000) row({"Boss", "BS"}, id, from);
        row({"Boss", "BL"}, pair[1], from);
    }
    // `level` is false when the monster stands in a boss's place, because then its level belongs
    // to BL and not to ML.
    void monster(const Json& pair, const std::string& from, bool level = true) {
        const int id = pair[0].asInt();
        text("MonsterName", fmt::format("m{:04}", id), from);
        text("MonsterName", fmt::format("md{:04}", id), from);
        row({"Monster", "MS"}, id, from);
        if (level) row({"Monster", "ML"}, pair[1], from);
    }
    // Entry 0 of `detail` is the boss and the rest are monsters; the monster objects of a road
    // name them by this index, from 1 up.
    void floor(const Json& row, const std::string& from) {
        const Json& detail = row["detail"];
        mFaults(detail.size() >= 2, from + ": a boss and monsters");
        boss(detail[0], from);
        for (std::size_t i = 1; i < detail.size(); ++i) monster(detail[i], from);
    }
    /// Items in a list of [item, count] pairs.
    void items(const Json& pairs, const std::string& from) {
        for (const Json& pair : pairs.elements()) item(pair[0], from);
    }

private:
    Faults& mFaults;
    std::map<std::string, std::map<std::string, std::set<std::string>>> mTexts;
};

TEST(Content, EveryIdThatOneTableNamesInAnotherHasItsRowAndItsTexts) {
    Faults faults;
    References refer(faults);
    for (const Json& map : shipped().rows("Map", "map")) {
        const std::string from = fmt::format("map {}", map["id"].asInt());
        refer.row({"Dungeon", "node"}, map["id"], from);
        refer.row({"Dungeon", "elite"}, map["id"], from);
        refer.text("StageName", fmt::format("d{:04}", map["id"].asInt()), from);
        refer.text("Story", fmt::format("nd{:04}", map["id"].asInt()), from);
    }
    for (const Json& stage : shipped().rows("Stage", "stage")) {
        const std::string from = fmt::format("stage {}", stage["id"].asInt());
        // A stage id holds its map in the hundreds: stage 1205 belongs to map 12.
        refer.row({"Map", "map"}, stage["id"].asInt() / 100, from);
        refer.text("StageName", fmt::format("s{:04}", stage["id"].asInt()), from);
        refer.floor(stage, from);
        for (const Json& dialogue : stage["dlg"].elements()) refer.row({"Conversation", "c"}, dialogue[2], from);
        // What a stage gives and the road it uses stand in the Drops row of the same id. `prize`
        // is checked only when the row has one.
        const Json& drops = shipped().find("Drops", "stage", stage["id"]);
        refer.row({"StageMap", "stagemap"}, drops["road"], from);
        if (drops.has("prize")) refer.piece(drops["prize"], from);
        refer.items(drops["items"], from);
    }
    for (const Json& conversation : shipped().rows("Conversation", "c")) {
        const std::string from = fmt::format("conversation {}", conversation["id"].asInt());
        for (const Json& role : conversation["role"].elements()) {
            refer.row({"Conversation", "Role"}, role, from);
            refer.text("Story", fmt::format("cr{:04}", role.asInt()), from);
        }
        // The lines are numbered on from `start`: with `start` 40 and `count` 3 the keys are c40,
        // c41 and c42.
        for (int line = 0; line < conversation["count"].asInt(); ++line)
            refer.text("Story", fmt::format("c{}", conversation["start"].asInt() + line), from);
    }
    for (const Json& elite : shipped().rows("Elite", "elite")) {
        const std::string from = fmt::format("elite {}", elite["id"].asInt());
        // An elite shares its id with a normal stage, so that stage has to exist.
        refer.row({"Stage", "stage"}, elite["id"], from);
        refer.boss(elite["boss"], from);
        refer.item(elite["itemid"], from);
        for (const Json& drop : elite["drop1"].elements()) refer.piece(drop[0], from);
    }
    for (const Json& special : shipped().rows("Special", "special")) {
        const std::string from = fmt::format("special {}", special["id"].asInt());
        refer.floor(special, from);
        const Json& drops = shipped().find("Drops", "special", special["id"]);
        refer.row({"StageMap", "stagemap"}, drops["road"], from);
        refer.items(drops["items"], from);
    }
    for (const Json& item : shipped().rows("Prop", "properties")) {
        const int id = item["id"].asInt();
        // The numbered runs 9701–9798, 9801–9898 and 9901–9998 share the name of their first item.
        const int named = id > 9700 && id % 100 >= 1 && id % 100 <= 98 ? id - id % 100 + 1 : id;
        // Item 9745 asks for i9701 and id9701, as 9745 - 45 + 1 is 9701. Items 9799 and 9800 fall
        // outside the runs and use their own names.
        refer.text("ItemName", fmt::format("i{}", named), fmt::format("item {}", id));
        refer.text("ItemName", fmt::format("id{}", named), fmt::format("item {}", id));
    }
    for (const Json& piece : shipped().rows("Equipage", "properties"))
        refer.piece(piece["id"], fmt::format("template {}", piece["id"].asInt()));
    for (const Json& recipe : shipped().rows("Evolve", "evolve"))
        refer.items(recipe["value"], fmt::format("recipe {}", recipe["id"].asInt()));
    for (const Json& offer : shipped().rows("Shop", "saleitem")) {
        const std::string from = fmt::format("offer {}", offer["id"].asInt());
        refer.items(offer["item"], from);
        refer.text("BuyItemString", fmt::format("bin{}", offer["id"].asInt()), from);
        refer.text("BuyItemString", fmt::format("bid{}", offer["id"].asInt()), from);
    }
    // `pay` has one entry a level, so its length is the highest VIP level; the texts count from 1.
    for (std::size_t level = 1; level <= shipped().row("Vip", "vip")["pay"].size(); ++level)
        refer.text("LocalString", fmt::format("Vip_{}", level), "the VIP levels");
    for (const Json& pack : shipped().rows("BuyMoney", "items_taloren"))
        refer.text("LocalString", fmt::format("consume_{}", pack["id"].asInt()), "the gem packs");
    // The families of texts that the screens number themselves.
    struct Family {
        const char* file;
        const char* format;
        int first, last;
    };
    // `first` and `last` are both included: tn{} with 0 and 2 stands for tn0, tn1 and tn2. The
    // pattern is known only at run time, hence `fmt::runtime` where the key is built.
    for (const auto& [file, format, first, last] : {Family{"LocalString", "affix_{}", 1, 29},
                                                    {"LocalString", "Quality_{}", 1, 6},
                                                    {"LocalString", "SuitName{}", 1, 3},
                                                    {"LocalString", "tn{}", 0, 2},
                                                    {"LocalString", "TechTip{}", 0, 2},
                                                    {"LocalString", "SpecialName_{}", 0, 2},
                                                    {"LocalString", "SpecialDesc_{}", 0, 2},
                                                    {"LocalString", "SpecialReward_{}", 0, 2},
                                                    {"LocalString", "SpecialSubTip_{}", 0, 2},
                                                    {"LocalString", "SpecialTime_{}", 0, 2},
                                                    {"LocalString", "Sale_{}", 1, 2},
                                                    {"LocalString", "DailyTaskDesc{}", 1, 13},
                                                    {"LocalString", "Broadcast_{}", 0, 14},
                                                    {"Intro", "intro{:02}", 1, 7}})
        for (int n = first; n <= last; ++n)
            refer.text(file, fmt::format(fmt::runtime(format), n), "the numbered texts");
    // The key goes by the order of the rows of kind 3, from 0, and not by their ids, so moving
    // such a row in the table moves its text.
    int itemStage = 0;
    for (const Json& special : shipped().rows("Special", "special"))
        if (special["id"].asInt() / 1000 == 3)
            refer.text("LocalString", fmt::format("SpecialSubReward_2_{}", itemStage++), "the item stages' rewards");
    for (const Json& title : shipped().rows("Honour", "honor"))
        refer.text("LocalString", fmt::format("honour_{}", title["id"].asInt()), "the titles");
    for (const Json& task : shipped().rows("Task", "task"))
        refer.text("LocalString", fmt::format("task_d_{}", task["id"].asInt()), "the tasks");
    for (const Json& box : shipped().rows("ExchangeCode", "exchange_collection"))
        refer.items(box["cost"], fmt::format("exchange box {}", box["id"].asInt()));
    for (const Json& raid : shipped().rows("Goblin", "goblindetail")) {
        refer.items(raid["mvp"], fmt::format("raid {}", raid["id"].asInt()));
        refer.items(raid["killer"], fmt::format("raid {}", raid["id"].asInt()));
    }
    for (const Json& recipe : shipped().rows("Global", "composeitem")) {
        refer.item(recipe["id"], "material recipe");
        refer.item(recipe["v"][0], "material recipe");
    }
    for (const Json& change : shipped().rows("Global", "orangetogreen")) refer.items(change["prop"], "suit change");
    for (const char* gifts : {"firstrecharge", "betareward"})
        for (const Json& gift : shipped().rows("Global", gifts)) {
            refer.items(gift["prop"], gifts);
            // The template id is the second entry here, unlike `drop1`, where it comes first.
            for (const Json& piece : gift["equip"].elements()) refer.piece(piece[1], gifts);
        }
    faults.expectNone();
}

// A road is 11 × 17 tiles. Blocks: walls, the start (99) and the exit (98). Objects: [x, y, type, value].
enum Tile { Floor, Wall, Start, Exit, Object };
// The numbers are those in the road data, and `readRoad` tests the range Boss to Chance, so a new
// type has to extend the end.
enum ObjectType { Boss = 0, Monster = 1, Box = 2, Potion = 3, Gem = 4, Key = 5, Door = 6, Chance = 7 };
constexpr int kWidth = 11, kHeight = 17;

struct Road {
    // `{}` makes each tile Floor, as that is the first value of `Tile`; `readRoad` writes only
    // what differs. The first index is x, the second y.
    std::array<std::array<Tile, kHeight>, kWidth> tiles{};
    std::map<std::pair<int, int>, std::pair<int, int>> objects; ///< Type and value by place.
    // [-1, -1] means not found, which the road test looks for before it floods.
    std::pair<int, int> start{-1, -1}, exit{-1, -1};
};

// Blocks are read before objects, so an object on a wall, the start or the exit is noticed. Faults
// are noted and reading goes on, so that one pass can list several errors of a road.
Road readRoad(const Json& row, Faults& faults, const std::string& from) {
    Road road;
    // A place outside must be skipped by the caller as well as reported, since it would index past
    // the arrays.
    const auto inside = [&](int x, int y) {
        const bool ok = x >= 0 && x < kWidth && y >= 0 && y < kHeight;
        faults(ok, fmt::format("{}: [{}, {}] lies outside", from, x, y));
        return ok;
    };
    int starts = 0, exits = 0;
    for (const Json& block : row["block"].elements()) {
        const int x = block[0].asInt(), y = block[1].asInt(), kind = block[2].asInt();
        if (!inside(x, y)) continue;
        // A second start replaces the first one's place and raises the count, which the test for
        // exactly one then reports.
        if (kind == 99)
            road.tiles[x][y] = Start, road.start = {x, y}, ++starts;
        else if (kind == 98)
            road.tiles[x][y] = Exit, road.exit = {x, y}, ++exits;
        else {
            faults(kind == 1 || kind == 2 || (kind >= 11 && kind <= 19), fmt::format("{}: wall kind {}", from, kind));
            road.tiles[x][y] = Wall;
        }
    }
    faults(starts == 1 && exits == 1, from + ": one start and one exit");
    const int facing = row["dir2"].asInt();
    faults(facing >= 0 && facing <= 3, fmt::format("{}: start facing {}", from, facing));
    for (const Json& object : row["obj"].elements()) {
        const int x = object[0].asInt(), y = object[1].asInt(), type = object[2].asInt();
        if (!inside(x, y)) continue;
        // Two objects on one tile are caught here too, because the first has already turned the
        // tile into Object.
        faults(road.tiles[x][y] == Floor, fmt::format("{}: an object on a block at [{}, {}]", from, x, y));
        faults(type >= Boss && type <= Chance, fmt::format("{}: object type {} at [{}, {}]", from, type, x, y));
        faults(type != Gem || object[3].asInt() == 0 || object[3].asInt() == 1,
               fmt::format("{}: gem kind {} at [{}, {}]", from, object[3].asInt(), x, y));
        road.tiles[x][y] = Object;
        road.objects[{x, y}] = {object[2].asInt(), object[3].asInt()};
    }
    return road;
}

/// Floods from the start, using every object next to the flood that `usable` allows; a door opens only once its
/// key is used, and the chance tile and the exit never do. Returns whether every object and the exit border it.
struct Flood {
    // `reached` holds the start, the walkable floor and the used objects, `used` just the objects.
    std::set<std::pair<int, int>> reached, used;
    bool exitReached = false;
    bool allReached = true;
    std::vector<std::pair<int, int>> missed;
};

// Alternates two steps until neither adds anything: the queue spreads over the floor, then the
// objects that touch the flood are used and join the queue. A second pass is needed because
// objects are visited by place, so a door at [1, 1] is passed over when its key lies at [5, 5],
// and opens the next time round. Each object is used at most once, so the loop ends.
Flood flood(const Road& road, bool (*usable)(int type)) {
    Flood result;
    std::set<int> keys;
    std::deque<std::pair<int, int>> open{road.start};
    result.reached.insert(road.start);
    const auto neighbours = [](std::pair<int, int> at) {
        std::vector<std::pair<int, int>> found;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int x = at.first + dx, y = at.second + dy;
            if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) found.emplace_back(x, y);
        }
        return found;
    };
    for (bool changed = true; changed;) {
        changed = false;
        while (!open.empty()) {
            const auto at = open.front();
            open.pop_front();
            for (const auto& next : neighbours(at)) {
                if (result.reached.contains(next)) continue;
                const Tile tile = road.tiles[next.first][next.second];
                // An object not yet used blocks like a wall. The exit tile is not entered either,
                // so no way leads through it.
                if (tile == Floor || (tile == Object && result.used.contains(next)))
                    result.reached.insert(next), open.push_back(next);
            }
        }
        for (const auto& [place, object] : road.objects) {
            if (result.used.contains(place) || object.first == Chance || !usable(object.first)) continue;
            if (object.first == Door && !keys.contains(object.second)) continue;
            const auto touching = neighbours(place);
            if (std::ranges::none_of(touching, [&](auto at) { return result.reached.contains(at); })) continue;
            result.used.insert(place);
            if (object.first == Key) keys.insert(object.second);
            result.reached.insert(place);
            open.push_back(place);
            changed = true;
        }
    }
    // The exit, the chance tile and the objects that `usable` forbids are never entered, so
    // standing next to them is enough.
    const auto borders = [&](std::pair<int, int> place) {
        return result.reached.contains(place) ||
               std::ranges::any_of(neighbours(place), [&](auto at) { return result.reached.contains(at); });
    };
    result.exitReached = borders(road.exit);
    for (const auto& [place, object] : road.objects) {
        result.allReached &= borders(place);
        if (!borders(place)) result.missed.push_back(place);
    }
    return result;
}

/// The road with the boss as a wall and every other object taken away, as a run without a chance event or a special
/// run may leave it: none of them may open a way round the boss.
Road withOnlyTheBoss(const Road& road) {
    Road bare = road;
    // Cleared so that the flood has nothing to use; the loop therefore reads the objects from
    // `road`.
    bare.objects.clear();
    for (const auto& [place, object] : road.objects)
        bare.tiles[place.first][place.second] = object.first == Boss ? Wall : Floor;
    return bare;
}

/// The tiles under what always shows over the map at 640 × 960: the avatar, the arrow switch, quick battle and the
/// panel's switch. The map starts at (12, 4); a tile lies under one when its centre does.
bool underAControl(std::pair<int, int> place) {
    struct Rect {
        float x, y, w, h;
    };
    constexpr Rect kControls[]{{6, 856, 96, 96}, {560, 880, 72, 72}, {6, 20, 80, 80}, {538, 12, 88, 88}};
    // Tiles are 56 wide and 28 is half of one. Tile [0, 0] has its centre at (40, 32), inside the
    // third rectangle, which spans 6 to 86 and 20 to 100; tile [2, 0] at (152, 32) is free.
    const float cx = 12 + 28 + 56.0f * place.first, cy = 4 + 28 + 56.0f * place.second;
    return std::ranges::any_of(
        kControls, [&](const Rect& r) { return cx >= r.x && cx <= r.x + r.w && cy >= r.y && cy <= r.y + r.h; });
}

TEST(Content, EveryRoadIsSolvedByEveryStageThatUsesIt) {
    Faults faults;
    // Groups the stages by road, so a road shared by several is read and flooded once. A road that
    // no Drops row names is not looked at. The pointers lead into the tables, which stay loaded.
    std::map<int, std::vector<std::pair<std::string, const Json*>>> users;
    for (const Json& drops : shipped().rows("Drops", "stage"))
        users[drops["road"].asInt()].emplace_back("stage", &shipped().find("Stage", "stage", drops["id"]));
    for (const Json& drops : shipped().rows("Drops", "special"))
        users[drops["road"].asInt()].emplace_back("special", &shipped().find("Special", "special", drops["id"]));

    for (const auto& [id, stages] : users) {
        const std::string from = fmt::format("road {}", id);
        const Road road = readRoad(shipped().find("StageMap", "stagemap", id), faults, from);
        // `readRoad` has reported this already, and a flood without a start or an exit would only
        // add misleading faults.
        if (road.start.first < 0 || road.exit.first < 0) continue;
        std::map<int, std::map<int, int>> counts; // by type, then value
        for (const auto& [place, object] : road.objects) ++counts[object.first][object.second];
        // The size is tested first, since `begin()` of an empty map must not be read.
        faults(counts[Boss].size() == 1 && counts[Boss].begin()->second == 1, from + ": one boss");
        // `counts[Door][colour]` adds an entry of 0 for a colour without a door. That changes
        // another inner map than the one being walked, and `std::map` keeps references valid when
        // it grows.
        for (const auto& [colour, keys] : counts[Key])
            faults(keys == 1 && counts[Door][colour] == 1,
                   fmt::format("{}: colour {} has one key and one door", from, colour));
        for (const auto& [colour, doors] : counts[Door])
            faults(counts[Key][colour] == 1, from + ": a door without a key");

        // Three floods ask three things. With everything usable, each object and the exit must be
        // within reach.
        const Flood all = flood(road, [](int) { return true; });
        faults(all.allReached && all.exitReached,
               fmt::format("{}: not every object is reached: {}", from, fmt::join(all.missed, " ")));
        // With the boss barred and the rest used, the exit must stay shut off: the boss may not be
        // walked round.
        const Flood barred = flood(road, [](int type) { return type != Boss; });
        faults(!barred.exitReached, from + ": the exit is reached without the boss");
        // The boss is now a wall and each other object is floor, so even tiles that doors or the
        // chance tile closed are open.
        const Flood bossOnly = flood(withOnlyTheBoss(road), [](int) { return false; });
        faults(!bossOnly.exitReached, from + ": the exit is reached round the boss once the other objects are gone");
        faults(!underAControl(road.exit), from + ": the exit lies under a control");
        for (const auto& [place, object] : road.objects)
            faults(!underAControl(place),
                   fmt::format("{}: an object under a control at [{}, {}]", from, place.first, place.second));
        bool special = false;
        for (const auto& [kind, stage] : stages) {
            special |= kind == "special";
            // The boss fills entry 0, so five entries in `detail` allow the monster values 1 to 4.
            const int monsters = static_cast<int>((*stage)["detail"].size()) - 1;
            for (const auto& [value, count] : counts[Monster])
                faults(value >= 1 && value <= monsters, fmt::format("{} for {} {}: monster {} is not in the detail",
                                                                    from, kind, (*stage)["id"].asInt(), value));
            if (kind == "stage") {
                const int chances = counts[Chance].empty() ? 0 : counts[Chance].begin()->second;
                faults(counts[Chance].size() == 1 && chances == 1, from + ": a normal road has one chance tile");
            }
        }
        if (special) {
            // Leaves the boxes unused, where each of them blocks its tile: a special road must not
            // hide an object or the exit behind one.
            const Flood bare = flood(road, [](int type) { return type != Box; });
            faults(bare.allReached && bare.exitReached,
                   fmt::format("{}: a special road needs a box for {}", from, fmt::join(bare.missed, " ")));
        }
    }
    faults.expectNone();
}

TEST(Content, EveryPieceCanBeForgedEvolvedAndItsMaterialsBought) {
    Faults faults;
    const auto recipe = [&](int id, int templateId, const char* what) {
        const Json& row = shipped().find("Evolve", "evolve", id);
        faults(
            !row.isNull() && row["value"].size() >= 1 && row["value"].size() <= 4,
            fmt::format("template {}: {} recipe {} is missing or has no one to four materials", templateId, what, id));
    };
    for (const Json& piece : shipped().rows("Equipage", "properties")) {
        const int id = piece["id"].asInt();
        // Template 14000611 splits into quality 4, slot 0 and tier 6. The slot is read from `t`,
        // which another test holds equal to the id's digits.
        const int quality = id / 1000000 % 10, tier = id / 100 % 100, slot = piece["t"].asInt();
        if (quality < 3) continue;
        // The number of evolve steps by quality. A quality missing from this map would give 0
        // steps, as `operator[]` adds a zero, and so skip the loop without a fault.
        const int cap = std::map<int, int>{{3, 2}, {4, 3}, {5, 9}, {6, 3}}[quality];
        const int extra = id == 16070711 ? 10 : id == 16070721 ? 20 : 0;
        // Quality 6 has one recipe a slot, 607 to 677 at tier 7, and `extra` moves the two further
        // pieces of slot 7 to 687 and 697. Template 14000611 forges with 400 + 6 + 10 = 416.
        const int forge = quality == 6 ? 600 + 10 * slot + tier + extra : quality * 100 + tier + 10;
        recipe(forge, id, "forge");
        for (int evolve = 0; evolve < cap; ++evolve) {
            // Evolving 14000611 from level 0, 1 and 2 takes the recipes 407, 408 and 409. Quality
            // 6 uses its forging recipe for each step.
            recipe(quality == 6 ? forge : quality * 100 + tier + evolve + 1, id, "evolve");
            if (quality == 6) continue;
            const int level = piece["l"].asInt();
            // `l` / 10 is the tier, so 14000611 with level 60 asks for packs 13, 14 and 15.
            // Quality 5 uses packs 16 to 24 whatever its level.
            const int pack = quality == 3 ? level / 10 + evolve : quality == 4 ? level / 10 + evolve + 7 : evolve + 16;
            faults(!shipped().find("Shop", "saleitem", pack).isNull(),
                   fmt::format("template {} at evolve {}: no material pack {}", id, evolve, pack));
        }
    }
    faults.expectNone();
}

TEST(Content, TheTablesKeepTheRulesThatTheScreensRelyOn) {
    Faults faults;
    const auto rows = [](std::string_view file, std::string_view group) -> const Json::Array& {
        return shipped().rows(file, group);
    };

    std::map<std::pair<int, int>, std::set<int>> slotsByQualityAndTier;
    for (const Json& piece : rows("Equipage", "properties")) {
        const int id = piece["id"].asInt();
        // 15020102 reads as a leading 1, quality 5, slot 2 and tier 1; the last two digits are not
        // used here.
        const int quality = id / 1000000 % 10, slot = id / 10000 % 100, tier = id / 100 % 100;
        const std::string from = fmt::format("template {}", id);
        faults(id / 10000000 == 1 && piece["q"].asInt() == quality && piece["t"].asInt() == slot,
               from + ": q and t agree with the id");
        faults(piece["m"][0].asInt() < piece["m"][1].asInt(), from + ": m is [low, high]");
        // Qualities 1 and 2 start at level 1 in tier 1; the other qualities start that tier at
        // level 10.
        faults(piece["l"].asInt() == (tier == 1 && quality <= 2 ? 1 : tier * 10), from + ": l is tier × 10");
        faults(!piece["i"].asText().ends_with(".png"), from + ": i has no .png");
        slotsByQualityAndTier[{quality, tier}].insert(slot);
    }
    // Each pair of quality and tier must cover the eight slots, except for quality 5, whose pieces
    // are listed one by one in the next test.
    for (const auto& [qualityAndTier, slots] : slotsByQualityAndTier)
        faults(qualityAndTier.first == 5 || slots.size() == 8,
               fmt::format("quality {} tier {} covers all eight slots", qualityAndTier.first, qualityAndTier.second));

    const Json& intensify = shipped().row("Intensify", "intensify");
    faults(intensify["enhance"].size() == 10 && intensify["chance"].size() == 10,
           "enhance and chance have ten entries");

    const Json& vip = shipped().row("Vip", "vip");
    const std::size_t vipLevels = vip["pay"].size();
    for (const auto& [column, list] : vip.members())
        faults(!list.isArray() || list.size() == vipLevels, fmt::format("Vip {} has one entry a level", column));
    for (std::size_t i = 1; i < vipLevels; ++i) faults(vip["pay"][i].asInt() > vip["pay"][i - 1].asInt(), "pay rises");

    const auto& players = rows("Player", "player");
    // The count is tested first, so `players[0]` is read only when it exists.
    faults(players.size() >= 70 && players[0]["v"][0].asInt() > 50, "70 levels; level 1 needs more than 50");
    for (std::size_t i = 0; i < players.size(); ++i)
        faults(players[i]["id"].asInt() == int(i) + 1, "levels run from 1");

    // An id of 2001 or more would stand for a monster in the boss's place, which is not allowed
    // for an elite.
    for (const Json& elite : rows("Elite", "elite"))
        faults(elite["boss"][0].asInt() < 2001 && elite["drop1"].size() == 1,
               fmt::format("elite {}", elite["id"].asInt()));

    // The thousands of the id give the kind. The rows of one kind are compared with its first row,
    // so they must agree in `week`.
    std::map<int, std::vector<const Json*>> specialsByKind;
    for (const Json& special : rows("Special", "special"))
        specialsByKind[special["id"].asInt() / 1000].push_back(&special);
    faults(specialsByKind.size() == 3, "three kinds of special stage");
    for (const auto& [kind, specials] : specialsByKind) {
        faults(specials.size() == 3, fmt::format("three special stages of kind {}", kind));
        for (const Json* special : specials)
            faults((*special)["week"] == (*specials[0])["week"] && (*special)["node"].asInt() >= 1 &&
                       (*special)["node"].asInt() <= 24,
                   fmt::format("special {}: its kind's week and a node 1–24", (*special)["id"].asInt()));
    }

    int highestBoss = 0;
    for (const Json& level : rows("Boss", "BL")) highestBoss = std::max(highestBoss, level["id"].asInt());
    const auto& raids = rows("Goblin", "goblindetail");
    // With a highest boss level of 70 there must be 70 / 10 + 1 = 8 rows, with the ids 10 to 80.
    faults(std::ssize(raids) == highestBoss / 10 + 1, "a raid reward for every ten boss levels");
    for (std::size_t i = 0; i < raids.size(); ++i)
        faults(raids[i]["id"].asInt() == 10 * (int(i) + 1) && raids[i]["coin"].size() == 2, "raid rewards 10, 20, …");

    const auto& packs = rows("BuyMoney", "items_taloren");
    std::set<int> sales;
    for (const Json& pack : packs) sales.insert(pack["sale"].asInt());
    faults(packs.size() <= 6 && sales.contains(1) && sales.contains(2), "at most six packs, with sales 1 and 2");

    // Starts at 0, so the first reward needs a day of 1 or more, and each later one a day after
    // the one before.
    int day = 0;
    for (const Json& reward : rows("LoginReward2", "loginreward2")) {
        faults(reward["day"].asInt() > day && reward["type"].asInt() >= 1 && reward["type"].asInt() <= 5,
               fmt::format("login reward {}", reward["id"].asInt()));
        day = reward["day"].asInt();
    }

    const auto& ranks = rows("Pvp", "reward");
    // The ranges must join without a gap or an overlap: after [1, 1] and [2, 5] the next begins at
    // 6. A last rank of -1 leaves the range open, so it belongs at the end.
    int nextRank = 1;
    for (const Json& reward : ranks) {
        faults(reward["index"][0].asInt() == nextRank, fmt::format("rank {} has a reward", nextRank));
        nextRank = reward["index"][1].asInt() + 1;
    }
    faults(!ranks.empty() && ranks.back()["index"][1].asInt() == -1, "the rank rewards end with last rank -1");

    const std::size_t qualities = rows("Task", "quality").size();
    for (const Json& task : rows("Task", "task")) {
        const int id = task["id"].asInt();
        // For these tasks each quality must ask for exactly 1; the others need just an entry for
        // each quality.
        const bool single = (id >= 16 && id <= 55) || id == 59;
        faults(task["count"].size() == qualities &&
                   (!single || std::ranges::all_of(task["count"].elements(), [](const Json& n) { return n == 1; })),
               fmt::format("task {}: a count a quality", id));
    }

    const Json& proficiency = shipped().row("Proficiency", "proficiency");
    const Json& recast = shipped().row("Global", "recast");
    faults(proficiency["value"][0].asInt() > 0 && recast["cost"][0].asInt() > 0 && recast["cost"][2].asInt() > 0,
           "the price divisors are above 0");
    for (const Json& box : rows("Box", "properties")) faults(box["point"].asInt() > 0, "a box's point is above 0");
    for (const Json& quality : rows("Task", "quality")) faults(quality["expparam"].asInt() > 0, "expparam is above 0");
    faults.expectNone();
}

TEST(Content, TheWorldTheEquipmentTheItemsAndThePricesHaveTheirFixedShape) {
    Faults faults;
    const auto rows = [](std::string_view file, std::string_view group) -> const Json::Array& {
        return shipped().rows(file, group);
    };
    const auto ids = [&](std::string_view file, std::string_view group) {
        std::vector<int> found;
        for (const Json& row : rows(file, group)) found.push_back(row["id"].asInt());
        return found;
    };
    const auto count = [](const Json& list) { return static_cast<int>(list.size()); };
    const auto run = [](int first, int last, int step = 1) {
        std::vector<int> numbers;
        for (int n = first; n <= last; n += step) numbers.push_back(n);
        return numbers;
    };
    // Rows must be in order as well as complete, since the two lists are compared entry by entry;
    // an empty group fails.
    const auto fromOne = [&](std::string_view file, std::string_view group) {
        const std::vector<int> found = ids(file, group);
        return !found.empty() && found == run(1, static_cast<int>(found.size()));
    };

    // The world map, its nodes and its stages.
    for (const char* group : {"map", "bossmap"})
        for (const Json& point : rows("Map", group))
            faults(point["x"].asInt() >= 0 && point["x"].asInt() <= 1800 && point["y"].asInt() >= 0 &&
                       point["y"].asInt() <= 1280,
                   fmt::format("{} {} lies on the world map", group, point["id"].asInt()));
    // More maps may follow the 24 of the story; each has ten stages.
    const std::vector<int> maps = ids("Map", "map");
    faults(fromOne("Map", "map") && maps.size() >= 24, "maps from 1, at least 24");
    faults(fromOne("Map", "bossmap"), "boss maps from 1");
    // Adding a map therefore means raising both of these, adding ten stages and a reward for the
    // last one.
    const Json& dungeon = shipped().row("Global", "dungeon");
    faults(dungeon["maxnode"] == std::ssize(maps) && dungeon["opennode"] == std::ssize(maps),
           "maxnode and opennode count the maps");
    std::vector<int> stages;
    for (int map : maps)
        for (int number = 1; number <= 10; ++number) stages.push_back(map * 100 + number);
    faults(ids("Stage", "stage") == stages, "stages are map × 100 + 1…10");
    // With 24 maps the ids run 110, 210 and so on to 2410.
    faults(ids("Global", "dungeonReward") == run(110, 100 * std::ssize(maps) + 10, 100),
           "a reward for each map's last stage");
    for (const Json& stage : rows("Stage", "stage"))
        for (const Json& dialogue : stage["dlg"].elements())
            faults(std::set<std::pair<int, int>>{{1, 0}, {0, 0}, {0, 1}}.contains(
                       {dialogue[0].asInt(), dialogue[1].asInt()}),
                   fmt::format("stage {}: a conversation where it can be shown", stage["id"].asInt()));

    // Equipment.
    std::map<int, std::set<int>> tiers;
    std::set<int> green;
    for (const Json& piece : rows("Equipage", "properties")) {
        const int id = piece["id"].asInt();
        tiers[id / 1000000 % 10].insert(id / 100 % 100);
        if (id / 1000000 % 10 == 5) green.insert(id);
    }
    faults(tiers[3] == std::set{1, 2, 3, 4, 5, 6} && tiers[4] == std::set{1, 3, 5, 6} && tiers[6] == std::set{7},
           "the tiers of qualities 3, 4 and 6");
    // Eight first ids and three suits make 24 pieces: the one for a suit is the first id plus 0, 1
    // or 2, which is how a suit change picks its result.
    std::set<int> suitPieces;
    for (int first : {15000111, 15010121, 15020101, 15030111, 15040101, 15050111, 15060111, 15070101})
        for (int suit : {0, 1, 2}) suitPieces.insert(first + suit);
    faults(green == suitPieces, "the suit pieces");
    // Each value must be one that the piece can have, ends included; 15 on 11020101 is the sword
    // of the first combat test.
    for (const auto& [id, value] : std::map<int, int>{{11020101, 15}, {12030111, 12}, {12070111, 12}, {13040101, 47}}) {
        const Json& range = shipped().find("Equipage", "properties", id)["m"];
        faults(range[0].asInt() <= value && value <= range[1].asInt(), fmt::format("template {} can be {}", id, value));
    }
    for (const int id : {16070711, 16070721})
        faults(!shipped().find("Equipage", "properties", id).isNull(), "quality 6");
    faults(ids("Global", "suit") == run(1, 3), "suits 1–3");
    for (const Json& suit : rows("Global", "suit")) faults(count(suit["bonus"]) == 3, "a suit has three tiers");
    // Built in rising order, because it is compared as a list with the ids as they stand in the
    // table. 607 to 697 are the ten recipes of quality 6.
    std::vector<int> recipes = run(301, 308);
    for (const auto& more :
         {run(311, 316), run(401, 409), std::vector{411, 413, 415, 416}, run(501, 511), run(607, 697, 10)})
        recipes.insert(recipes.end(), more.begin(), more.end());
    faults(ids("Evolve", "evolve") == recipes, "the evolve recipes");
    for (const Json& pack : rows("Shop", "saleitem")) {
        const int id = pack["id"].asInt();
        // Turns the pack number of the forging test back into its recipe. Pack 13 gives 394 + 13 =
        // 407, the first evolve recipe of tier 6 in quality 4; packs 1 to 7 belong to quality 3
        // and 16 to 24 to quality 5.
        const auto [recipe, icon] = id <= 7    ? std::pair{301 + id, 1}
                                    : id <= 15 ? std::pair{394 + id, 2}
                                               : std::pair{486 + id, 3};
        // The sets hold the material ids without their counts, so the amounts in a pack and its
        // recipe are not compared.
        std::set<int> packed, needed;
        for (const Json& pair : pack["item"].elements()) packed.insert(pair[0].asInt());
        for (const Json& pair : shipped().find("Evolve", "evolve", recipe)["value"].elements())
            needed.insert(pair[0].asInt());
        faults(pack["icon"] == icon && packed == needed, fmt::format("pack {} holds what recipe {} needs", id, recipe));
    }
    faults(ids("Shop", "saleitem") == run(1, 24), "packs 1–24");
    const Json& change = shipped().row("Global", "orangetogreen");
    faults(change["src"] == 6 && count(change["dst"]) == 2 && count(change["prop"]) == 2, "the change to a suit");
    for (const Json& pair : change["prop"].elements())
        faults(shipped().find("Prop", "properties", pair[0])["shop"].asInt() > 0, "its materials have a price");

    // Items.
    std::set<int> items;
    for (const Json& item : rows("Prop", "properties")) items.insert(item["id"].asInt());
    faults(items.contains(7000) && items.contains(8000), "diamond and ore");
    for (int kind = 0; kind <= 4; ++kind)
        for (int level = 1; level <= 10; ++level) {
            const int gem = 8000 + kind * 100 + level;
            faults(shipped().find("Prop", "properties", gem)["v"].asInt() > 0, fmt::format("gem {}", gem));
        }
    const Json& gem = shipped().row("Global", "gem");
    faults(count(gem["unload"]) == 10 && count(gem["transfer"]) == 10 && count(gem["cost"]) == 4, "gem prices");
    // Counts the boxes that ask for each item. An item that none asks for reads as 0 below, so it
    // fails just like one in two boxes.
    std::map<int, int> boxesAsking;
    for (const Json& box : rows("ExchangeCode", "exchange_collection"))
        for (const Json& pair : box["cost"].elements()) ++boxesAsking[pair[0].asInt()];
    for (const int id : items) {
        if (id > 1000 && id < 7000)
            faults((id >= 1101 && id <= 1106) || (id >= 1201 && id <= 1222) || (id >= 2100 && id <= 2220),
                   fmt::format("material {} lies in its range", id));
        if (id >= 9000 && id <= 9700) faults(boxesAsking[id] == 1, fmt::format("item {} is in one exchange box", id));
    }

    // The player, the opening levels and the prices.
    const Json& open = shipped().row("Global", "open");
    // A set drops repeats, so its size is 8 only when no two of these levels are equal.
    const std::set<int> opening{shipped().row("Pvp", "pvp")["level"].asInt(),
                                shipped().row("Train", "train")["level"].asInt(),
                                shipped().row("Technology", "technology")["level"].asInt(),
                                shipped().row("Proficiency", "proficiency")["level"].asInt(),
                                shipped().row("Elite", "property")["level"].asInt(),
                                open["refine"].asInt(),
                                open["recast"].asInt(),
                                shipped().row("Global", "clearout")["level"].asInt()};
    faults(opening.size() == 8, "the eight opening levels differ");
    const Json& worldBoss = shipped().row("Global", "worldboss");
    faults(worldBoss["level"] == 40 && count(worldBoss["opentime"]) <= 3, "the world boss");
    const Json& vip = shipped().row("Vip", "vip");
    for (const char* perk : {"trainGold", "trainCrown", "buyclearouttimes"})
        faults(std::ranges::any_of(vip[perk].elements(), [](const Json& n) { return n.asInt() > 0; }),
               fmt::format("a VIP level opens {}", perk));
    // Sums the lengths of the inner lists, so the three helpers may be spread over them in any
    // way.
    int helpers = 0;
    for (const Json& list : shipped().row("Global", "friend")["helper"].elements()) helpers += count(list);
    const Json& energy = shipped().find("Supplement", "properties", Json("energy"), "name");
    faults(count(energy["money"]) >= 9 && count(shipped().row("Train", "train")["cost"]) == 4 &&
               count(shipped().row("Global", "invite")["reward"]) == 4 && helpers == 3,
           "the lengths of the energy, training, invite and helper lists");
    const Json& technology = shipped().row("Technology", "technology");
    const auto& values = technology["value"].elements();
    // Entry n is the total after n + 1 levels, so the list may never fall; equal neighbours pass.
    faults(std::ranges::is_sorted(values, {}, &Json::asInt), "technology values add up");
    for (const char* costs : {"atkcost", "defcost", "lifecost"})
        faults(count(technology[costs]) == count(technology["value"]), fmt::format("a {} for each value", costs));
    faults(shipped().row("Global", "init")["equipagemax"].asInt() > 24, "the bag holds more than 24");
    faults(fromOne("Honour", "honor"), "honour ids from 1");
    faults(fromOne("LoginReward2", "loginreward2") && rows("LoginReward2", "loginreward2").front()["day"] == 1,
           "login rewards from day 1");
    for (const char* language : kLanguages)
        faults(ids(fmt::format("localize/{}/HelpString", language), "") == run(0, 8), "help topics 0–8");

    // The names offered to a new player: none may be refused, none is too long.
    std::set<std::string> refused;
    std::ifstream filter(shipped().assets() / "config/Filter.txt");
    for (std::string name; std::getline(filter, name);) {
        faults(!name.empty(), "Filter.txt has no empty line");
        // A word is compared whole, so a CR or a blank at either end would let the word itself through.
        const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
        // The test for empty comes first because `front()` and `back()` need at least one
        // character.
        faults(name.empty() || (!blank(name.front()) && !blank(name.back())),
               fmt::format("Filter.txt: {} has LF line ends and no blank at either end", name));
        refused.insert(name);
    }
    std::vector<std::string> offered;
    for (const auto& [first, last] : {std::pair{1, 632}, {1001, 1477}})
        for (int n = first; n <= last; ++n) offered.push_back(fmt::format("pn{:04}", n));
    for (const char* language : kLanguages) {
        std::vector<std::string> keys;
        for (const Json& name : rows(fmt::format("localize/{}/PlayerName", language), "")) {
            const std::string& text = name["v"].asText();
            // Counts characters, not bytes: in UTF-8 each byte after the first of a character
            // starts with the bits 10 and is skipped, so a Chinese name of two characters and six
            // bytes counts 2.
            const auto characters = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
            faults(characters >= 1 && characters <= 8 && !refused.contains(text),
                   fmt::format("{} name {} may be taken", language, text));
            // The wide space is several bytes long, so it needs `find`; `find_first_of` would
            // match each of its bytes alone.
            faults(text.find_first_of(" \t") == std::string::npos && text.find("\u3000") == std::string::npos,
                   fmt::format("{} name {} holds a blank, which the new character refuses", language, text));
            keys.push_back(name["id"].asText());
        }
        faults(keys == offered, fmt::format("{}: the offered names are pn0001–pn0632 and pn1001–pn1477", language));
    }

    // The events that the game acts on, dated to the minute when they are dated at all.
    std::set<int> events;
    // The whole text must match, so a time with seconds or a month of one digit fails. The pattern
    // tests digits and not the calendar.
    const std::regex minute(R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2})");
    for (const char* file : {"Event", "EventForAll"})
        for (const Json& event : rows(file, "")) {
            const int id = event["id"].asInt();
            events.insert(id);
            if (id == 5 || id == 6) faults(event["result"] == 1, fmt::format("ranking {} ends in a ranking", id));
            // An event with neither date is skipped; one with either of them needs all four.
            if (!event.has("start") && !event.has("end")) continue;
            for (const char* date : {"start", "end", "displayStart", "displayEnd"})
                faults(std::regex_match(event[date].asText(), minute), fmt::format("event {}: its {}", id, date));
        }
    for (const int id : {5, 6, 14, 15, 16, 23, 27}) faults(events.contains(id), fmt::format("event {}", id));

    // One format for each kind of the day's honour reward: coins and gems come formatted, the others as numbers.
    for (const char* language : kLanguages) {
        const std::string file = fmt::format("localize/{}/LocalString", language);
        std::vector<std::string> formats;
        // Splits the text at each bar; the position of a part, from 0, is the reward type it
        // formats.
        std::istringstream list(shipped().find(file, "", Json("IntegralRewardKey"))["v"].asText());
        for (std::string format; std::getline(list, format, '|');) formats.push_back(format);
        for (const Json& reward : rows("Honour", "integral")) {
            const int type = reward["type"].asInt();
            const char* wanted = type <= 1 ? "%s" : "%d";
            // The range of `type` is tested before it is used as an index. Equal results from
            // `find` and `rfind` mean one single percent sign, so a format with a second
            // placeholder fails.
            faults(type >= 0 && type < std::ssize(formats) && formats[type].find(wanted) != std::string::npos &&
                       formats[type].find('%') == formats[type].rfind('%'),
                   fmt::format("{}: IntegralRewardKey has a {} for type {}", language, wanted, type));
        }
    }

    // The mop-up's sale options name the qualities that their requests sell: "sellBlue" 1, "sellYellow" 2.
    for (const char* language : kLanguages) {
        const std::string file = fmt::format("localize/{}/LocalString", language);
        // Lower case lets the two texts differ in their capitals. The lambda takes `unsigned char`
        // because `tolower` is undefined for the negative values that bytes of Chinese text can
        // have as plain `char`.
        const auto lowered = [&](const char* key) {
            std::string text = shipped().find(file, "", Json(key))["v"].asText();
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            return text;
        };
        for (const auto& [option, quality] :
             {std::pair{"AutoSellBlueOption", "Quality_1"}, std::pair{"AutoSellYellowOption", "Quality_2"}})
            faults(lowered(option).find(lowered(quality)) != std::string::npos,
                   fmt::format("{}: {} names the quality of {}", language, option, quality));
    }
    faults.expectNone();
}

} // namespace
} // namespace server
