#include "tests/game/data/DataTest.h"

#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

using DownloadedTables = DataTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(DownloadedTables, ItemsMergeSpecialsAreReplacedEventsAppearAndTheRestStays) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    const StaticItem& items = StaticItem::shared();
    const StaticDungeon& dungeon = StaticDungeon::shared();
    const auto rest = [&] {
        return std::tuple(items.props.size(), items.getPropInfo(8002)->v, items.equips.size(), items.suits.at(1).size(),
                          dungeon.stages.size(), dungeon.roads.size(), StaticGlobal::shared().player.energyMax);
    };
    ASSERT_TRUE(items.getPropInfo(8001) && items.getPropInfo(8002) && dungeon.getXMLSpecialInfo(1001));
    const xmlPropInfo shippedGem = *items.getPropInfo(8001);
    const auto shippedRest = rest();

    warnings.clear();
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

// Events of equal order stand as their tables list them, this server's first; its own event hides the shared one.
TEST_F(DownloadedTables, EventsOfEqualOrderKeepTheirTableOrder) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    download("Event.xml", "<root><event id='23' forever='1' order='2'/><event id='7' forever='1' order='2'/>"
                          "<event id='5' forever='1' order='1'/></root>");
    download("EventForAll.xml", "<root><event id='40' forever='1' order='2'/><event id='31' forever='1' order='2'/>"
                                "<event id='7' forever='1' order='0'/></root>");
    parseStaticTables(false);
    std::vector<int> ids;
    for (const xmlActivity& event : StaticGlobal::shared().getAllActivity()) ids.push_back(event.id);
    EXPECT_THAT(ids, ElementsAre(5, 23, 7, 40, 31));
}

// A download that breaks off anywhere, even inside a row or a list, is named in the log and read as far as it goes.
TEST_F(DownloadedTables, EveryTableCutShortIsLoggedByNameAndNeverCrashes) {
    Files::shared().setSearchPaths({"config", "config/localize/en_us"});
    parseStaticTables(true);
    const std::size_t stages = StaticDungeon::shared().stages.size();
    for (const char* file : {"Dungeon.xml",      "Map.xml",     "Stage.xml",    "StageMap.xml",     "Elite.xml",
                             "Goblin.xml",       "Special.xml", "Global.xml",   "Technology.xml",   "Train.xml",
                             "Proficiency.xml",  "Vip.xml",     "Lesson.xml",   "LoginReward2.xml", "Task.xml",
                             "HelpString.xml",   "Client.xml",  "Evolve.xml",   "Equipage.xml",     "Intensify.xml",
                             "ExchangeCode.xml", "Prop.xml",    "BuyMoney.xml", "Supplement.xml",   "Box.xml",
                             "Lottery.xml",      "Shop.xml",    "Boss.xml",     "Player.xml",       "Monster.xml",
                             "Conversation.xml", "Pvp.xml",     "Honour.xml"}) {
        const std::string whole = Files::shared().read(file).value_or("");
        ASSERT_GT(whole.size(), 50u) << file;
        for (std::size_t length : {whole.size() / 3, whole.size() / 2 + 7, whole.size() - 9}) {
            warnings.clear();
            download(file, whole.substr(0, length));
            parseStaticTables(false);
            EXPECT_THAT(warnings, ElementsAre(HasSubstr("xml [" + std::string(file) + "]"))) << length;
            Files::shared().removeWritable(file);
        }
    }
    EXPECT_EQ(StaticDungeon::shared().stages.size(), stages);
}

} // namespace
} // namespace velmora
