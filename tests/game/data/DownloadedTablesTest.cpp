#include "tests/game/data/DataTest.h"

#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

using DownloadedTables = DataTest;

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

} // namespace
} // namespace velmora
