/*
 * Feeds small XML tables to the parsers and reads the results back from the table singletons.
 * Group names, row names and ids decide which rows count, and a later load works on top of what
 * earlier ones left, so the order of loads within a test matters. Some values are checked outside
 * the table that read them, such as prices in UserProxy or the address in gMail. Damaged or
 * missing input has to end in zeros, empty lists or the earlier values.
 */
#include "tests/game/data/DataTest.h"

#include "game/core/SupportMail.h"
#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticConversation.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticRole.h"
#include "game/data/tables/StaticShop.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Tables = DataTest;

TEST_F(Tables, OnlyKnownGroupsAndRowsCountAndTheLastRowWins) {
    load("Box.xml", group("properties", "<Box id='1' point='5'/><box id='2'/><Box id='1' point='7'/>") +
                        group("Properties", "<Box id='3'/>") + "<Box id='4'/>");
    // Names are compared with their case: the row "box", the group "Properties" and the row
    // outside a group are dropped without a warning. Id 1 occurs twice, which leaves one box with
    // the later point of 7.
    EXPECT_EQ(StaticShop::shared().boxes.size(), 1u);
    EXPECT_EQ(StaticShop::shared().getBox(1)->point, 7);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Tables, DamagedFilesAreLoggedByNameAndLoseNothing) {
    // This sound event is loaded first so that the unreadable download after it has something to
    // lose.
    load("Event.xml", "<event id='1'/>");
    download("Event.xml", "no xml at all");
    // The text breaks off inside row 2. Row 1 is complete and still counts, which is why this file
    // is reported as damaged and not as failed.
    download("Box.xml", "<root><Group name='properties'><Box id='1' point='5'/><Box id='2' poi");
    parseStaticTables(false);
    // Box comes before Event although Event was downloaded first: the warnings follow the order of
    // parsing.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("xml [Box.xml] is damaged"), "xml [Event.xml] parse failed!"));
    EXPECT_EQ(StaticShop::shared().getBox(1)->point, 5);
    EXPECT_TRUE(StaticGlobal::shared().getActivity(1));
}

TEST_F(Tables, ListsThatAreNoListsReadAsEmpty) {
    // The values fail in different ways: an unclosed list, a bare number, an object, and for stage
    // 2 a gem list with one number where the complete form has two.
    load("Stage.xml", group("stage", R"(<s id='1' detail='[[4,' dlg='7' gem='{"a":1}'/>
                                        <s id='2' detail='{"a":1,"b":2}' gem='[3]'/>)"));
    for (int id : {1, 2}) {
        const xmlStageInfo& stage = *StaticDungeon::shared().getStage(id);
        EXPECT_EQ(stage.boss.id, 0);
        EXPECT_EQ(stage.defGem, 0);
        EXPECT_TRUE(stage.monsters.empty() && stage.dlg.empty());
    }
}

// Read straight from the text, each inner list padded to its width; anything else reads as empty.
TEST_F(Tables, ListsOfWholeNumbersReadStraightAndAnythingElseAsEmpty) {
    // With a width of 3, the inner list [7] becomes 7, 0, 0 and an empty inner list becomes a row
    // of zeros, while [] has no rows. A fraction, a number too large for int or a character after
    // the end empties the whole value, including rows that were read well.
    const std::pair<std::string, std::vector<std::vector<int>>> cases[] = {
        {"[[1,2,3],[4,5,6]]", {{1, 2, 3}, {4, 5, 6}}},
        {" [ [ -1 , 20 ] ,[7] ] ", {{-1, 20, 0}, {7, 0, 0}}},
        {"[]", {}},
        {"[[]]", {{0, 0, 0}}},
        {"[[1,2]", {}},
        {"[[1,2]]x", {}},
        {"[[1.5]]", {}},
        {"[[1,,2]]", {}},
        {"[[99999999999]]", {}},
        {"[1,2]", {}},
        {R"({"a":1})", {}},
        {"", {}},
    };
    for (const auto& [text, rows] : cases) {
        const XmlElement element{.name = "m", .attributes = {{"block", text}}};
        EXPECT_EQ((Row{element}.intRows("block", 3)), rows) << text;
    }
}

TEST_F(Tables, StagesRoadsAndElites) {
    load("Dungeon.xml", group("node", "<Node id='1' energy='5'/>") + group("elite", "<Node id='1' energy='9'/>") +
                            group("openbox", "<Item type='money' v='[10,5]'/><Item type='coin' v='[100,1]'/>"));
    load("Stage.xml", group("stage", "<s id='101' detail='[[4,2],[7,1],[9,3]]' dlg='[[0,1,6]]' gem='[2,3]'/>"));
    load("StageMap.xml", group("stagemap", "<m id='1' dir2='3' block='[[1,2,99]]' obj='[[3,4,2,1],[4,3,5,2]]'/>"));
    load("Elite.xml", group("elite", "<e id='101' boss='[3,8]' drop1='[[13,1,2]]'/><e id='102'/>"));
    StaticDungeon& table = StaticDungeon::shared();

    // Node 1 stands in both groups with different energy, so the tower mode has to pick the group
    // as well as the id.
    EXPECT_EQ(table.getNodeInfo(TowerMode::Normal, 1).energy, 5);
    EXPECT_EQ(table.getNodeInfo(TowerMode::Elite, 1).energy, 9);
    EXPECT_EQ(table.getStage(101)->monsters.at(1).id, 9);
    EXPECT_TRUE(table.getStage(101)->dlg.at(0).after);
    EXPECT_EQ(table.getDungeonBoxMoney(101), 25);
    EXPECT_EQ(table.getDungeonBoxCoin(101), 201);
    // An unknown stage gives 0 instead of a sum worked out from the id.
    EXPECT_EQ(table.getDungeonBoxCoin(999), 0);

    xmlStageRoad& road = *table.getStageRoad(1);
    // The first two numbers of a block are its place and the third is its kind, here 99.
    EXPECT_EQ(road.getBlock(1, 2)->kind, xmlTowerBlock::kStart);
    EXPECT_TRUE(road.getObj(3, 4, false));
    // The last argument is part of the search: the object at 3, 4 is found with false and not with
    // true.
    EXPECT_FALSE(road.getObj(3, 4, true));
    EXPECT_EQ(road.getObj(4, 3, true)->type, TowerObjectType::Key);

    EXPECT_EQ(table.getEliteInfo(101).dropEvolveLevel, 2);
    // Elite 102 has no drop1, so its drop reads as zeros and takes nothing from row 101.
    EXPECT_EQ(table.getEliteInfo(102).dropEquipId, 0);
    EXPECT_EQ(table.getMapInfo(7).x, 0);
    // Asking for the unknown map 7 gave zeros and must not have added an entry: map 1 is still the
    // only one.
    EXPECT_EQ(table.getMapSize(), 1);
}

TEST_F(Tables, SpecialStagesOpenByLevelAndTheServersWeekday) {
    StaticDungeon& table = StaticDungeon::shared();
    // Without rows the opening level is 100, not 0, so nothing opens by mistake before the table
    // is read.
    EXPECT_EQ(table.getSpecialOpenLevel(), 100);
    load("Special.xml", group("special", "<S id='1002' level='30' week='[1]'/><S id='1001' level='40' week='[6,7]'/>"
                                         "<S id='2001' level='15' coins='9'/>"));
    // Without a type the lowest level of the three rows counts, 15. For Exp it is the lower of 30
    // and 40.
    EXPECT_EQ(table.getSpecialOpenLevel(), 15);
    EXPECT_EQ(table.getSpecialOpenLevel(SpecialType::Exp), 30);
    // The weekdays come from row 1001 although row 1002 stands before it in the file.
    EXPECT_THAT(table.getSpecialWeek(SpecialType::Exp), ElementsAre(6, 7));
    EXPECT_EQ(table.getXMLSpecialInfo(2001)->coin, 9);
    for (auto [day, open] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}}) { // Friday to Monday
        // Day 0 of Unix time is a Thursday. Days 2 and 3 are therefore Saturday and Sunday, the 6
        // and 7 of the week list, so Sunday counts as 7 and not as 0.
        GlobalProxy::shared().serverTime = day * 86400;
        EXPECT_EQ(table.getXMLSpecialInfo(1001)->isOpen(), open) << day;
    }
}

TEST_F(Tables, GlobalSettingsConvertTheirUnitsAndReachTheOtherTables) {
    load("Global.xml",
         group("player", "<Player energytime='5'/>") + group("goblin", "<goblin leave='2'/>") +
             group("friend", "<Friend helper='[[5,2],[3,1]]'/>") + group("anim", "<Welfare cycle='2'/>") +
             group("guide", "<Guide id='10001'/><Guide id='10003' coin='8'/>") +
             group("gem", "<Gem unload='[4,6]'/><Gem unload='[]' ori='3'/>") +
             group("firstrecharge", "<R equip='[[0,13040101,1,0,47,0,0,0,0,0,2,0,[[26,5,0,0,1]]]]'/><R coin='4'/>"));
    const StaticGlobal& table = StaticGlobal::shared();
    // The file gives minutes, hours and days, the tables hold seconds: 5 * 60 = 300, 2 * 3600 =
    // 7200 and 2 * 86400 = 172800. The welfare cycle is kept in StaticDungeon although it is read
    // from Global.xml.
    EXPECT_EQ(table.player.energytime, 300);
    EXPECT_EQ(table.goblin.leave, 7200);
    EXPECT_THAT(table.friends.helper.values(), ElementsAre(5, 2, 3, 1));
    EXPECT_EQ(StaticDungeon::shared().welfare.cycle, 172800);
    // A guide id is part * 10000 + step, so part 1, step 3 is row 10003. Part 3, step 1 would be
    // 30001, which has no row.
    EXPECT_EQ(table.getLessonAward(1, 3)->coin, 8);
    EXPECT_FALSE(table.getLessonAward(3, 1));
    // The last digit is the level and picks from [4,6]: level 2 costs 6 and level 3 lies past the
    // end. The second Gem row has an empty list, which must not wipe the first.
    EXPECT_EQ(xmlPropInfo::getUnloadCost(8302), 6);
    EXPECT_EQ(xmlPropInfo::getUnloadCost(8303), 0) << "past the end, as the server charges it";
    EXPECT_EQ(xmlPropInfo::getUnloadCost(kOreId), 0);
    // The equip list is read by position, with the main value fifth and the affixes last. The
    // second row has a coin but no equip and leaves this one in place.
    EXPECT_EQ(table.firstRecharge.equip.mainValue, 47);
    EXPECT_THAT(table.firstRecharge.equip.affixes, ElementsAre(Affix{AffixType::Str, 5, 0, false, true}));
}

TEST_F(Tables, ADownloadKeepsTheFriendLimitThatThePlayerBought) {
    StaticGlobal::shared().friendListMax = 35;
    // The file's 20 must not bring down the 35 that is already held.
    load("Global.xml", group("init", "<Init friendmax='20'/>"));
    EXPECT_EQ(StaticGlobal::shared().friendListMax, 35);
}

TEST_F(Tables, TemplatesAreIndexedOnceInFileOrder) {
    load("Evolve.xml", group("evolve", "<e id='301' value='[[1101,2]]'/><e id='302' value='[]'/>"));
    load("Equipage.xml",
         group("properties", "<P id='13020111' q='3' t='2' l='10'/><P id='13020101' q='3' t='2' l='10'/>"
                             "<P id='13020201' q='3' t='2' l='20'/><P id='15000111' q='5'/>"));
    // Two ids come again, one with a new s, and 13020101 is left out. The repeated ones must not
    // be indexed twice, and the absent one must stay.
    load("Equipage.xml", group("properties", "<P id='13020111' q='3' t='2' l='10' s='9'/><P id='15000111' q='5'/>"));
    StaticItem& table = StaticItem::shared();
    // Gold templates of levels 10 and 20 were loaded, but just one level reaches the index.
    EXPECT_EQ(table.evolveIndex.at(EquipQuality::Gold).size(), 1u);
    // Comparing addresses shows that the index points at the table's own entries, also after the
    // second load. The order is the file's, not that of the ids: 13020111 comes before 13020101.
    EXPECT_THAT(table.evolveIndex[EquipQuality::Gold][10][EquipType::Weapon],
                ElementsAre(&table.getEquipInfo(13020111), &table.getEquipInfo(13020101)));
    // The suit is found through the id of another piece, 15020101, and holds 15000111 once
    // although it was loaded twice.
    EXPECT_EQ(table.getSuit(15020101)->size(), 1u);
    EXPECT_FALSE(table.getSuit(14020101));
}

TEST_F(Tables, AnItemsIdTellsItsKindAndLook) {
    EXPECT_EQ(xmlPropInfo::getDemTitle(8305), "CriticalHut");
    EXPECT_EQ(xmlPropInfo::getDemType(8505), DemType::None);
    // In 8305 the hundreds digit is the kind and the last digit the level: merging turns 5 into 6,
    // and changing to Defence turns 3 into 1 and keeps the level.
    EXPECT_EQ(xmlPropInfo::getMergeAfterItemID(8305), 8306);
    EXPECT_EQ(xmlPropInfo::getChangeAfterItemID(8305, DemType::Defence), 8105);
    // Ids 9798 and 9799 are neighbours on two sides of a rule: the first borrows the picture of
    // 9701, the second has its own.
    for (auto [id, icon] :
         {std::pair{7000, "i7000.png"}, {8001, "i8001.png"}, {9798, "i9701.jpg"}, {9799, "i9799.jpg"}})
        EXPECT_EQ(xmlPropInfo::getIcon(id), icon);
    // The big picture counts from 2000 and pads to four digits, so 2005 becomes 0005. The elite
    // picture keeps the whole id.
    EXPECT_EQ(xmlBossInfo::getBigPic(2005), "m0005.png");
    EXPECT_EQ(xmlBossInfo::getElitePic(2000), "eb_2000.png");
}

TEST_F(Tables, SupplementPricesReachTheirOwners) {
    load("Supplement.xml", group("buycoin", "<Item money='[1,2,3]'/>") + group("buyrename", "<Item money='[50,10]'/>") +
                               group("buyfriendmax", "<Item add='5' money='[7]'/>"));
    // The second load has a buycoin group alone. Its list replaces the three earlier prices, while
    // the rename and friend prices of the first load stay.
    load("Supplement.xml", group("buycoin", "<Item money='[9]' vector1='500' vector2='1000'/>"));
    UserProxy::shared().changeAvatarTimes = 2;
    EXPECT_THAT(StaticShop::shared().buycoin.money.values(), ElementsAre(9));
    EXPECT_EQ(StaticShop::shared().getBuyCoin(3), 2500);
    // The price starts at 50 and rises by 10 for each earlier change: 50 + 2 * 10 = 70.
    EXPECT_EQ(UserProxy::shared().getChangeAvatarCost(), 70);
    EXPECT_EQ(StaticGlobal::shared().buyfriendmax.money[0], 7);
}

TEST_F(Tables, RolesAndConversations) {
    load("Player.xml", group("player", "<P id='1' v='[60,1,2,3]'/><P id='2' v='[90,4,5,6]'/>"));
    load("Monster.xml", group("ML", "<ML id='1' p='[7,8,90]'/>") + group("MS", "<MS id='5' i='12'/>"));
    load("Conversation.xml", group("c", "<C id='1' role='[1,2,1]' start='100' count='3'/>"));
    StaticRole& roles = StaticRole::shared();
    // Level 0 lies below the table and reads as zeros, but level 50 lies above it and takes the
    // last row, with 90.
    EXPECT_EQ(roles.getLevelInfo(0).exp, 0);
    EXPECT_EQ(roles.getLevelInfo(50).exp, 90);
    EXPECT_EQ(roles.getMonsterLevelInfo(1).life, 90);
    // Boss 2005 uses row 5, whose 12 is padded to three digits in the file name.
    EXPECT_EQ(roles.getBossSound(2005), "sound/ef_monster_012.mp3");
    // Three lines counted up from the start give 100, 101 and 102.
    EXPECT_THAT(StaticConversation::shared().getConversation(1).lines, ElementsAre(100, 101, 102));
}

TEST_F(Tables, ArenaRewards) {
    load("Pvp.xml", group("reward", "<Reward id='1' index='[1,10]' coin='[500,400,300]'/>"
                                    "<Reward id='2' index='[11,100]' down='1' coin='[300,10,5]'/>"
                                    "<Reward id='3' index='[101,110]' down='1' coin='[90,10]'/>"
                                    "<Reward id='4' index='[111,-1]' coin='[50]'/>"));
    load("Honour.xml", group("integral", "<H honour='500'/><H honour='100'/>"));
    const StaticChallenge& table = StaticChallenge::shared();
    // Without down, the place within the range picks from the list: rank 2 gets 400, and rank 4 is
    // past its three values. With down='1' the list is a start, a drop and the ranks per drop:
    // rank 16 is one step of 5 after 11, so 300 - 10 = 290, and rank 31 is four steps, so 260.
    // Rank 105 gets 0 because its list lacks the third number. An upper end of -1 leaves the range
    // open, so rank 9000 gets 50.
    for (auto [rank, coins] :
         {std::pair{0, 0}, {2, 400}, {4, 0}, {11, 300}, {16, 290}, {31, 260}, {105, 0}, {9000, 50}})
        EXPECT_EQ(table.getAward(rank), coins) << rank;
    // The result is the lowest threshold above the points, whatever the file order: exactly 100
    // already moves on to 500. Past the highest one, the highest is kept.
    for (auto [points, next] : {std::pair{50, 100}, {100, 500}, {700, 500}})
        EXPECT_EQ(table.getIntegralInfo(points)->honour, next) << points;
}

TEST_F(Tables, LessonsHelpAndSupportMail) {
    load("Lesson.xml", group("part", "<Part id='1'><Step id='2' next='-1' key='TRUE' sync='true'>"
                                     "<Text x='1.5' colour='2'/><Other/><Text y='3'/></Step></Part>"));
    load("HelpString.xml", "<Item id='3' title='Arena'><Content>a</Content><Content>b</Content></Item>"
                           "<Item id='4' title='Bare'/>");
    // Ids are matched as text. Read as a number, "05" would also be 5 and, coming later, would put
    // "x" into gMail.
    load("Client.xml", group("common", "<Item id='5' email='help@example.org'/><Item id='05' email='x'/>"));
    StaticGlobal& table = StaticGlobal::shared();
    const xmlStepInfo& step = *table.getStepInfo(1, 2);
    // A flag is set by "true" in lower case, so key='TRUE' stays false.
    EXPECT_TRUE(step.sync && !step.key);
    EXPECT_EQ(step.alpha, 0.5f);
    // The two Text elements share one entry and Other gets none. Of the first Text, x is kept and
    // colour is dropped.
    ASSERT_EQ(step.elements.size(), 1u);
    EXPECT_THAT(step.elements.at("Text").at(0).values, ElementsAre(testing::Pair("x", 1.5f)));
    EXPECT_FALSE(table.hasStep(2, 2));
    EXPECT_THAT(table.getHelpInfo(HelpID::Arena).contents, ElementsAre("a", "b"));
    EXPECT_EQ(table.getHelpInfo(HelpID::Hook).title, "");
    EXPECT_EQ(gMail, "help@example.org");
}

TEST_F(Tables, EventsShowTheirDatesAndHideThoseForAllServers) {
    const auto event = [](const std::string& attributes) {
        return "<event start='2030-05-01 10:00' end='2030-05-03 23:59' " + attributes +
               "><content><en_us>Title|x|Body</en_us><zh_cn>-</zh_cn></content></event>";
    };
    load("Event.xml", event("id='7' order='2'") + event("id='5' order='2'") + event("id='8' forever='1' order='3'"));
    load("EventForAll.xml", "<event id='7'/><event id='9' order='1'/>");
    const StaticGlobal& table = StaticGlobal::shared();
    // Event 7 stands in both files, and its middle part gives way to the date range, without year
    // or leading zeros. Events 5 and 8 are not in EventForAll.xml and keep their "x".
    EXPECT_THAT(table.getActivity(7)->content, ElementsAre("Title", "  5.1 10:00 ~ 5.3 23:59", "Body"));
    EXPECT_EQ(table.getActivity(5)->content[1], "x");
    EXPECT_EQ(table.getActivity(8)->content[1], "x");
    // Event 9 is known from EventForAll.xml alone. It has no dates but is still listed, and its
    // order of 1 puts it first.
    EXPECT_EQ(table.getActivity(9)->start, "");
    std::vector<int> ids;
    for (const xmlActivity& activity : table.getAllActivity()) ids.push_back(activity.id);
    // 7 and 5 share an order and keep the table's sequence.
    EXPECT_THAT(ids, ElementsAre(9, 7, 5, 8));
}

TEST_F(Tables, SettingsReadOnlyTheirOwnRowsAndLengths) {
    load("Goblin.xml",
         group("goblin", "<Goblin id='2' normal='[9,9,9,9,9,9]'/><Goblin id='1' super='[1,2,3,4,5,6]'/>"));
    load("Intensify.xml", group("lock", "<L v='[1,2,3,4,5,6,7]'/>"));
    load("Shop.xml", group("refresh", "<R refreshMoney='20' pvpShopRefreshMoney='30'/>"));
    load("BuyMoney.xml",
         group("items_taloren", "<Item id='2' identifier='gems.60'/><Item id='1' identifier='Gems.60'/>"));
    load("Vip.xml", group("vip", "<vip pay='[1,2,3]' elite='[4]'/>"));
    const StaticDungeon& dungeon = StaticDungeon::shared();
    // The normal list belongs to row 2, which is ignored. Row 1 has just the super list, so the
    // advanced raid gets an entry and the normal one does not.
    EXPECT_FALSE(dungeon.goblinFactors.contains(RaidType::Normal));
    const GoblinFactors& advanced = dungeon.goblinFactors.at(RaidType::Advanced);
    EXPECT_EQ(std::tuple(advanced.life, advanced.killer, advanced.mvp), std::tuple(3, 5, 6));
    // Seven prices are given and the first five kept.
    EXPECT_THAT(StaticItem::shared().lockPrices.values(), ElementsAre(1, 2, 3, 4, 5));
    StaticShop& shop = StaticShop::shared();
    // The row has no wbShop price, so that shop shares the pvpShop one.
    EXPECT_EQ(shop.wbShopRefreshMoney, shop.pvpShopRefreshMoney);
    // Identifiers match whole and with their case: "Gems.60" is another row, and the shorter
    // "gems.6" finds nothing.
    EXPECT_EQ(shop.getBuyMoneyByIdentifier("gems.60")->id, 2);
    EXPECT_FALSE(shop.getBuyMoneyByIdentifier("gems.6"));
    const StaticGlobal& global = StaticGlobal::shared();
    // The length of pay sets the number of levels. The elite list is shorter, so levels past its
    // end read 0.
    ASSERT_EQ(global.vips.size(), 3u);
    EXPECT_EQ(std::tuple(global.vips[0].elite, global.vips[2].elite, global.vips[2].pay), std::tuple(4, 0, 3));
}

TEST_F(Tables, ShippedBroadcastsAreNoneAndAMissingDownloadKeepsTheQueue) {
    load("Broadcast.xml", "<Broadcast><id>4</id><interval>60</interval></Broadcast>");
    StaticGlobal& global = StaticGlobal::shared();
    for (bool shipped : {true, false}) {
        // Neither call may empty the queue or add the same broadcast again, so the size stays 1
        // after both.
        global.parseBroadcast(shipped);
        ASSERT_EQ(BroadcastProxy::shared().system.size(), 1u) << shipped;
    }
}

} // namespace
} // namespace velmora
