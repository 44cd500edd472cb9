/*
 * Reads small downloaded XML files into the static tables and checks what a newer copy replaces,
 * adds or leaves alone. Tests that compare with the shipped content set the search paths and call
 * parseStaticTables(true) first, then write downloads and call parseStaticTables(false); the tests
 * of lists and rows go through load instead and need no shipped files. The tables are shared
 * objects that each reading changes in place, so a shipped value must be copied before the next
 * reading if it is to be compared later.
 */
#include "tests/game/data/DataTest.h"

#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticConversation.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"

namespace velmora {
namespace {

using DownloadedTables = DataTest;
using testing::ElementsAre;
using testing::HasSubstr;

// One tiny file for each way of taking a download: a property row is merged attribute by
// attribute, the special stages are replaced as a whole table, and an event is added.
TEST_F(DownloadedTables, ItemsMergeSpecialsAreReplacedEventsAppearAndTheRestStays) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    const StaticItem& items = StaticItem::shared();
    const StaticDungeon& dungeon = StaticDungeon::shared();
    // Gathers the values anew at each call, so the first result stays a record of the shipped
    // state and a second call shows the state after the downloads.
    const auto rest = [&] {
        return std::tuple(items.props.size(), items.getPropInfo(8002)->v, items.equips.size(), items.suits.at(1).size(),
                          dungeon.stages.size(), dungeon.roads.size(), StaticGlobal::shared().player.energyMax);
    };
    // Special stage 1001 has to be there at the start, or its absence at the end would not show
    // that the table was replaced.
    ASSERT_TRUE(items.getPropInfo(8001) && items.getPropInfo(8002) && dungeon.getXMLSpecialInfo(1001));
    // A copy, because the download changes this very row, and a reference would then compare the
    // row with itself.
    const xmlPropInfo shippedGem = *items.getPropInfo(8001);
    const auto shippedRest = rest();

    // Drops whatever the shipped files logged, so that the last check speaks only for the
    // downloads.
    warnings.clear();
    // Only s is given, so v and q must keep their shipped values.
    download("Prop.xml", "<root>" + group("properties", "<P id='8001' s='4321'/>") + "</root>");
    download("Special.xml", "<root>" + group("special", "<S id='2009' level='3'/>") + "</root>");
    download("Event.xml", "<root><event id='23' forever='1'><name><en_us>Fair</en_us></name></event></root>");
    parseStaticTables(false);

    const xmlPropInfo& gem = *items.getPropInfo(8001);
    EXPECT_EQ(std::tuple(gem.s, gem.v, gem.q), std::tuple(4321, shippedGem.v, shippedGem.q));
    EXPECT_THAT(dungeon.specials, testing::ElementsAre(testing::Key(2009)));
    EXPECT_EQ(StaticGlobal::shared().events.at(23).name, "Fair");
    EXPECT_EQ(rest(), shippedRest);
    EXPECT_THAT(warnings, testing::IsEmpty());
}

// A list that a newer copy holds is that list whole: a shorter one leaves no tail of the earlier, so a price past its
// end is its own last entry, and an empty one leaves nothing, but where an empty list is kept to leave the old prices.
TEST_F(DownloadedTables, AListReadAgainIsTheNewerListWhole) {
    using List = std::vector<int> (*)();
    // Each case names a list by its file, its group and the row that carries it, with a function
    // that fetches the list after a reading.
    const struct {
        const char *file, *group, *row; // LIST stands for the list
        // A lambda that captures nothing converts to this plain function pointer. It returns a
        // copy of the list as it stands at the time of the call.
        List list;
        // Set for the clearout money and for the unload, transfer and cost lists of the gem, where
        // an empty list means no change.
        bool emptyKeeps = false;
    } cases[] = {
        {"Supplement.xml", "buycoin", "<Item money='LIST'/>",
         [] { return StaticShop::shared().buycoin.money.values(); }},
        {"Supplement.xml", "properties", "<Item name='energy' money='LIST'/>",
         [] { return StaticShop::shared().energy.money.values(); }},
        {"Supplement.xml", "buydungeonlife", "<Item money='LIST'/>",
         [] { return StaticShop::shared().buydungeonlife.money.values(); }},
        {"Supplement.xml", "buyfriendmax", "<Item money='LIST'/>",
         [] { return StaticGlobal::shared().buyfriendmax.money.values(); }},
        {"Supplement.xml", "buyequipagemax", "<Item money='LIST'/>",
         [] { return StaticGlobal::shared().buyequipagemax.money.values(); }},
        {"Lottery.xml", "lottery", "<lottery money='LIST'/>",
         [] { return StaticShop::shared().lottery.money.values(); }},
        {"Dungeon.xml", "openbox", "<Item type='money' v='LIST'/>",
         [] { return StaticDungeon::shared().boxMoney.values(); }},
        {"Dungeon.xml", "openbox", "<Item type='coin' v='LIST'/>",
         [] { return StaticDungeon::shared().boxCoin.values(); }},
        {"Elite.xml", "property", "<EP money='LIST'/>", [] { return StaticDungeon::shared().elite.money.values(); }},
        {"Intensify.xml", "intensify", "<I enhance='LIST'/>",
         [] { return StaticItem::shared().enhanceInfo.enhance.values(); }},
        {"Intensify.xml", "intensify", "<I chance='LIST'/>",
         [] { return StaticItem::shared().enhanceInfo.chance.values(); }},
        {"Intensify.xml", "lock", "<L v='LIST'/>", [] { return StaticItem::shared().lockPrices.values(); }},
        {"Technology.xml", "technology", "<Tech atkcost='LIST'/>",
         [] { return StaticGlobal::shared().tech.costs[0].values(); }},
        {"Technology.xml", "technology", "<Tech defcost='LIST'/>",
         [] { return StaticGlobal::shared().tech.costs[1].values(); }},
        {"Technology.xml", "technology", "<Tech lifecost='LIST'/>",
         [] { return StaticGlobal::shared().tech.costs[2].values(); }},
        {"Technology.xml", "technology", "<Tech value='LIST'/>",
         [] { return StaticGlobal::shared().tech.value.values(); }},
        {"Train.xml", "train", "<Train cost='LIST'/>", [] { return StaticGlobal::shared().train.cost.values(); }},
        {"Proficiency.xml", "proficiency", "<Proficiency value='LIST'/>",
         [] { return StaticGlobal::shared().proficiency.value.values(); }},
        {"Global.xml", "worldboss", "<C opentime='LIST'/>", [] { return StaticGlobal::shared().worldboss.opentime; }},
        {"Global.xml", "friend", "<Friend helper='[LIST]'/>",
         [] { return StaticGlobal::shared().friends.helper.values(); }},
        {"Global.xml", "plugin", "<P dropCost='LIST'/>",
         [] { return StaticGlobal::shared().plugin.dropCost.values(); }},
        {"Global.xml", "plugin", "<P extend='LIST'/>", [] { return StaticGlobal::shared().plugin.extend.values(); }},
        {"Global.xml", "clearout", "<clearout money='LIST'/>",
         [] { return StaticGlobal::shared().clearout.money.values(); }, true},
        {"Global.xml", "gem", "<Gem unload='LIST'/>", [] { return StaticItem::shared().gem.unload.values(); }, true},
        {"Global.xml", "gem", "<Gem transfer='LIST'/>", [] { return StaticItem::shared().gem.transfer.values(); },
         true},
        {"Global.xml", "gem", "<Gem cost='LIST'/>", [] { return StaticItem::shared().gem.cost.values(); }, true},
    };
    // The cases share the same tables, but each fills its own list before checking it, so their
    // order does not matter.
    for (const auto& [file, name, row, list, emptyKeeps] : cases) {
        const auto read = [&](const std::string& numbers) {
            std::string text = row;
            // Each row must contain LIST, since replace throws when find has no match. The friend
            // row has brackets of its own, so [10,20] becomes [[10,20]] there, a list within a
            // list.
            text.replace(text.find("LIST"), 4, numbers);
            load(file, group(name, text));
        };
        // Four numbers first, then two: if the second reading only wrote over the front, the list
        // would be 10, 20, 15, 20.
        read("[5,10,15,20]");
        read("[10,20]");
        EXPECT_THAT(list(), ElementsAre(10, 20)) << row;
        // The list holds 10 and 20 at this point, so the result tells a cleared list from a kept
        // one.
        read("[]");
        EXPECT_EQ(list(), (emptyKeeps ? std::vector{10, 20} : std::vector<int>())) << row;
    }
}

// A row that a newer copy holds is that row alone: what it no longer lists is gone, and a row whose list is emptied
// is no row.
TEST_F(DownloadedTables, ARowReadAgainKeepsNothingThatItNoLongerHolds) {
    // Each case reads a full row and then a poorer one with the same id, and counts what is left.
    // Where a row has two lists, their sizes are added, so that a leftover in either one raises
    // the sum.
    const struct {
        const char* file;
        std::string before, after;
        // A lambda converts to this pointer only if it returns exactly std::size_t, which is why
        // some of the sizes below are cast.
        std::size_t (*left)();
        std::size_t expected;
    } cases[] = {
        {"Stage.xml", group("stage", "<s id='1' detail='[[4,2],[7,1],[9,3]]' dlg='[[0,1,6],[1,0,7]]'/>"),
         group("stage", "<s id='1' detail='[[4,2],[7,1]]'/>"),
         [] {
             // The two pairs left in detail make one monster, and the missing dlg must leave no
             // lines, hence 1.
             return StaticDungeon::shared().getStage(1)->monsters.size() +
                    StaticDungeon::shared().getStage(1)->dlg.size();
         },
         1},
        {"StageMap.xml", group("stagemap", "<m id='1' block='[[1,2,99],[2,2,1]]' obj='[[3,4,2,1]]'/>"),
         group("stagemap", "<m id='1' block='[[1,2,99]]'/>"),
         [] {
             // One block stays. The object is no longer listed, and keeping it would make 2.
             return StaticDungeon::shared().getStageRoad(1)->blocks.size() +
                    StaticDungeon::shared().getStageRoad(1)->objects.size();
         },
         1},
        {"Goblin.xml", group("goblindetail", "<GR id='1' coin='[50,40,30]'/>"),
         group("goblindetail", "<GR id='1' coin='[50]'/>"),
         [] { return std::size_t(StaticDungeon::shared().goblinRewards.at(1).coin.size()); }, 1},
        {"Vip.xml", group("vip", "<vip pay='[10,100,1000]' elite='[1,2,3]'/>"), group("vip", "<vip pay='[10]'/>"),
         [] { return StaticGlobal::shared().vips.size(); }, 1},
        {"Lesson.xml", group("part", "<Part id='1' finish='[2,3]'><Step id='1'/><Step id='2'/></Part>"),
         group("part", "<Part id='1'><Step id='1'/></Part>"),
         [] {
             // One step and no finish make 1. A kept second step would give 2, and a kept finish
             // list would add two more.
             return StaticGlobal::shared().getPartInfo(1)->steps.size() +
                    StaticGlobal::shared().getPartInfo(1)->finish.size();
         },
         1},
        {"Task.xml", group("task", "<T id='1' count='[1,2,3]'/>"), group("task", "<T id='1' count='[4]'/>"),
         [] { return std::size_t(StaticGlobal::shared().tasks.at(1).count.size()); }, 1},
        {"HelpString.xml", "<Item id='3'><Content>a</Content><Content>b</Content></Item>",
         "<Item id='3'><Content>a</Content></Item>",
         [] { return StaticGlobal::shared().getHelpInfo(HelpID::Arena).contents.size(); }, 1},
        {"HelpString.xml", "<Item id='3'><Content>a</Content></Item>", "<Item id='3' title='Arena'/>",
         [] { return StaticGlobal::shared().getHelpInfo(HelpID::Arena).contents.size(); }, 0},
        {"Evolve.xml", group("evolve", "<e id='301' value='[[1101,2],[1102,1]]'/>"),
         group("evolve", "<e id='301' value='[]'/>"), [] { return StaticItem::shared().merges.size(); }, 0},
        {"ExchangeCode.xml", group("exchange_collection", "<Box id='1' cost='[[8000,3]]'/>"),
         group("exchange_collection", "<Box id='1' cost='[]'/>"), [] { return StaticItem::shared().exchanges.size(); },
         0},
        {"Global.xml", group("firstrecharge", "<R prop='[[7000,1],[8000,2]]'/>"),
         group("firstrecharge", "<R coin='5'/>"), [] { return StaticGlobal::shared().firstRecharge.items.size(); }, 0},
        {"Global.xml", group("suit", "<suit id='1' bonus='[[2,10],[4,20]]'/>"),
         group("suit", "<suit id='1' bonus='[[2,10]]'/>"),
         [] { return StaticItem::shared().suitBonuses.at(1).bonus.size(); }, 1},
        {"Shop.xml", group("saleitem", "<T id='1' item='[[7000,1],[8000,2]]'/>"),
         group("saleitem", "<T id='1' item='[[7000,1]]'/>"),
         [] { return StaticShop::shared().saleItems.at(1).items.size(); }, 1},
        {"Global.xml", group("betareward", "<R id='2' prop='[[7000,1],[8000,2]]'/>"),
         group("betareward", "<R id='2' prop='[[7000,1]]'/>"),
         [] { return StaticGlobal::shared().betaRewards.at(2).items.size(); }, 1},
        {"Global.xml", group("orangetogreen", "<R src='3' prop='[[7000,1],[8000,2]]'/>"),
         group("orangetogreen", "<R src='3'/>"), [] { return StaticGlobal::shared().orangeToGreen.at(3).items.size(); },
         0},
        {"Pvp.xml", group("reward", "<Reward id='1' index='[1,10]' coin='[500,400,300]'/>"),
         group("reward", "<Reward id='1' index='[1,10]' coin='[500]'/>"),
         [] { return std::size_t(StaticChallenge::shared().rankRewards.at(1).coin.size()); }, 1},
        {"Conversation.xml", group("c", "<C id='1' role='[1,2,1]' start='100' count='3'/>"),
         group("c", "<C id='1' role='[1]' start='100' count='1'/>"),
         [] {
             // One role and one line make 2, while the row before had three of each.
             return StaticConversation::shared().getConversation(1).roles.size() +
                    StaticConversation::shared().getConversation(1).lines.size();
         },
         2},
        {"Special.xml", group("special", "<S id='1001' week='[6,7]'/><S id='1002'/>"),
         group("special", "<S id='1001' week='[6]'/>"),
         [] {
             // Stage 1002 must go with the table that listed it, which leaves one stage with one
             // weekday: 2 where there were 4.
             return StaticDungeon::shared().specials.size() +
                    StaticDungeon::shared().getXMLSpecialInfo(1001)->week.size();
         },
         2},
    };
    for (const auto& [file, before, after, left, expected] : cases) {
        // This reading gives the row something to lose; without it the second one would pass even
        // if old entries were kept.
        load(file, before);
        load(file, after);
        EXPECT_EQ(left(), expected) << file << " " << after;
    }
}

// The downloaded texts stand over the shipped ones: the texts it holds are its own, and a key that it leaves out keeps
// the shipped text, never shows itself raw, as do the keys of the files that are never downloaded.
TEST_F(DownloadedTables, DownloadedTextsReplaceTheirOwnKeysAndKeepTheRest) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    LocalString::shared().parse(true);
    // Taken before the download is read, since the same calls give the current text afterwards.
    const std::string shipped = tr("Vip_1"), equip = tr("e11000111");
    // A key without a text shows itself, so if the shipped texts had not loaded, both sides of the
    // later comparison could be the bare key and still agree.
    ASSERT_NE(shipped, "Vip_1");
    download("LocalString.xml", "<Root><s id='Home' v='Hearth'/><s id='Vip_2' v=''/></Root>");
    LocalString::shared().parse(false);
    EXPECT_EQ(tr("Home"), "Hearth");
    // An empty text that is present counts as a text, unlike a key that is left out.
    EXPECT_EQ(tr("Vip_2"), "");
    EXPECT_EQ(tr("Vip_1"), shipped);
    EXPECT_EQ(tr("e11000111"), equip);
}

// The stage tables are read again only when one of their files is new (that any change of any of them is read, the
// test of every table cut short shows): the very bytes they were read from, downloaded, keep every row where it stood,
// and a map moved by the server moves, and comes back with the shipped copy.
TEST_F(DownloadedTables, TheStageTablesFollowTheirFilesAndKeepTheirRowsOverTheSameBytes) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    StaticDungeon& dungeon = StaticDungeon::shared();
    // The address is kept as well as the values: it shows later whether the row stayed in place or
    // was built anew.
    const xmlMapInfo* first = &dungeon.getMapInfo(1);
    // The download below writes into the row that the pointer shows, so the shipped position needs
    // a copy of its own.
    const xmlMapInfo shipped = *first;
    const std::size_t stages = dungeon.stages.size();
    // Every reading empties the special stages first, so only a reading skipped keeps their rows where they stood.
    ASSERT_FALSE(dungeon.specials.empty());
    const int specialId = dungeon.specials.begin()->first;
    const xmlSpecialInfo* special = dungeon.getXMLSpecialInfo(specialId);
    // All seven files are written, each with the bytes it already had, so the tables must go by
    // content and not by the mere presence of a download.
    for (const char* file :
         {"Dungeon.xml", "Map.xml", "Stage.xml", "StageMap.xml", "Elite.xml", "Goblin.xml", "Special.xml"})
        download(file, Files::shared().read(file).value_or(""));
    parseStaticTables(false);
    EXPECT_EQ(&dungeon.getMapInfo(1), first);
    // Only the addresses are compared, as the old one may not be followed if the row was rebuilt.
    EXPECT_EQ(dungeon.getXMLSpecialInfo(specialId), special);
    EXPECT_EQ(dungeon.stages.size(), stages);

    // The new copy holds a single map and only its position, which is enough to have the stage
    // tables read again.
    download("Map.xml", "<root>" + group("map", "<Map id='1' x='11' y='22'/>") + "</root>");
    parseStaticTables(false);
    EXPECT_EQ(std::pair(dungeon.getMapInfo(1).x, dungeon.getMapInfo(1).y), std::pair(11, 22));
    // The read has to give the shipped bytes although a download of that name exists, or 11 and 22
    // would just be written again.
    download("Map.xml", Files::shared().read("Map.xml").value_or(""));
    parseStaticTables(false);
    EXPECT_EQ(std::pair(dungeon.getMapInfo(1).x, dungeon.getMapInfo(1).y), std::pair(shipped.x, shipped.y));
    // Two further readings have changed this row by now, yet it must still stand at its first
    // address, so that pointers to a map survive a download.
    EXPECT_EQ(&dungeon.getMapInfo(1), first);
}

// Events of equal order stand as their tables list them, this server's first; its own event hides the shared one.
TEST_F(DownloadedTables, EventsOfEqualOrderKeepTheirTableOrder) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    // The ids do not ascend, so a sort that fell back on the id would put 7 before 23 and show up.
    download("Event.xml", "<root><event id='23' forever='1' order='2'/><event id='7' forever='1' order='2'/>"
                          "<event id='5' forever='1' order='1'/></root>");
    // The shared event 7 has order 0 and would come first of all if this server's own event 7 did
    // not hide it.
    download("EventForAll.xml", "<root><event id='40' forever='1' order='2'/><event id='31' forever='1' order='2'/>"
                                "<event id='7' forever='1' order='0'/></root>");
    parseStaticTables(false);
    std::vector<int> ids;
    for (const xmlActivity& event : StaticGlobal::shared().getAllActivity()) ids.push_back(event.id);
    // Order 1 puts 5 first. The rest have order 2: 23 and 7 from this server's table, then 40 and
    // 31 from the shared one.
    EXPECT_THAT(ids, ElementsAre(5, 23, 7, 40, 31));
}

// A download that breaks off anywhere, even inside a row or a list, is named in the log and read as far as it goes.
TEST_F(DownloadedTables, EveryTableCutShortIsLoggedByNameAndNeverCrashes) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    // Counted from the whole files, to show at the end that no cut copy cost the table its rows.
    const std::size_t stages = StaticDungeon::shared().stages.size();
    for (const char* file : {"Dungeon.xml",      "Map.xml",     "Stage.xml",    "StageMap.xml",     "Elite.xml",
                             "Goblin.xml",       "Special.xml", "Global.xml",   "Technology.xml",   "Train.xml",
                             "Proficiency.xml",  "Vip.xml",     "Lesson.xml",   "LoginReward2.xml", "Task.xml",
                             "HelpString.xml",   "Client.xml",  "Evolve.xml",   "Equipage.xml",     "Intensify.xml",
                             "ExchangeCode.xml", "Prop.xml",    "BuyMoney.xml", "Supplement.xml",   "Box.xml",
                             "Lottery.xml",      "Shop.xml",    "Boss.xml",     "Player.xml",       "Monster.xml",
                             "Conversation.xml", "Pvp.xml",     "Honour.xml"}) {
        const std::string whole = Files::shared().read(file).value_or("");
        // A file that cannot be read gives an empty text, and then the size less 9 would wrap
        // round to a huge length.
        ASSERT_GT(whole.size(), 50u) << file;
        // A file of 900 bytes is cut at 300, 457 and 891. Even the last cut must leave the
        // document unfinished, since a warning is expected each time.
        for (std::size_t length : {whole.size() / 3, whole.size() / 2 + 7, whole.size() - 9}) {
            warnings.clear();
            download(file, whole.substr(0, length));
            parseStaticTables(false);
            // Exactly one line is allowed, and it must name this file: a second complaint, or one
            // about another table, fails the test.
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("xml [" + std::string(file) + "]"))) << length;
            // Without this, the broken copy would still be there when the next file is tested, and
            // could be logged along with it.
            Files::shared().removeWritable(file);
        }
    }
    EXPECT_EQ(StaticDungeon::shared().stages.size(), stages);
}

} // namespace
} // namespace velmora
