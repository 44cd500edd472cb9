// The server charges what the client shows: the same cases as the client's own price tests.
#include "server/player/Prices.h"
#include "server/base/Random.h"
#include "server/player/Piece.h"
#include "server/world/TableFiles.h"
#include "tests/server/ServerTest.h"

#include <fstream>

namespace server {
namespace {

class Prices : public testing::Test {
protected:
    Prices() {
        std::filesystem::create_directories(mFolder / "config");
        write("Equipage", R"(<Group name="properties"><P id="13020101" q="3" t="2" l="10" s="1000"/>
            <P id="15000111" q="5" t="0" s="1000"/><P id="16070711" q="6" t="7"/><P id="14020101" q="4" s="2000000000"/>
            </Group>)");
        write("Intensify", R"(<Group name="intensify"><I enhance="[10,20,30,40,50,60,70,80,90,200]"
            chance="[120,95,80,70,60,50,40,30,20,15]"/></Group>)");
        write("Proficiency", R"(<Group name="proficiency"><Proficiency level="1" start="4" up="1" value="[10,2,100,0]"/>
            </Group>)");
        write("Global", R"(<Group name="player"><Player energyMax="100" energytime="19" powertime="30"/></Group>)");
    }
    ~Prices() override { std::filesystem::remove_all(mFolder); }

    void write(const std::string& table, const std::string& groups) {
        std::ofstream(mFolder / "config" / (table + ".xml")) << "<Root>" << groups << "</Root>";
    }

    std::filesystem::path mFolder =
        std::filesystem::temp_directory_path() / fmt::format("velmora-prices-{}", ::getpid());
    TableFiles mTables{mFolder};
};

TEST_F(Prices, EnhancementCostsAndChances) {
    EXPECT_EQ(enhanceCoins(mTables, {.templateId = 13020101, .enhanceLevel = 2, .evolveLevel = 1}), 2300);
    EXPECT_EQ(enhanceCoins(mTables, {.templateId = 15000111, .enhanceLevel = 2, .evolveLevel = 1}), 500);
    EXPECT_EQ(enhanceCoins(mTables, {.templateId = 14020101, .evolveLevel = 3}), INT32_MAX) << "saturates";

    struct Case {
        int templateId, level, evolved, vipBonus, chance;
    };
    for (Case c : {Case{13020101, 2, 0, 0, 80},
                   {13020101, 2, 1, 8, 78},
                   {13020101, 1, 1, 8, 90},
                   {13020101, 9, 2, 0, 10},
                   {16070711, 0, 0, 0, 70},
                   {16070711, 2, 0, 0, 40},
                   {16070711, 8, 0, 0, 10}})
        EXPECT_EQ(enhanceChance(mTables,
                                {.templateId = c.templateId, .enhanceLevel = c.level, .evolveLevel = c.evolved},
                                c.vipBonus),
                  c.chance)
            << c.templateId << " at " << c.level;
}

// A table sent shorter than the levels: past its end a factor and a chance are 0, as the client reads them, never the
// last entry. The client's own test has the same case.
TEST_F(Prices, PastTheEndOfTheFactorsTheyAreNought) {
    mTables.replace("Intensify", R"(<Root><Group name="intensify"><I enhance="[10,20,30]" chance="[120,95,80]"/>
        </Group></Root>)");
    const Piece gold{.templateId = 13020101, .enhanceLevel = 3, .evolveLevel = 1};
    EXPECT_EQ(enhanceCoins(mTables, gold), 0);
    EXPECT_EQ(enhanceChance(mTables, gold), 10);
    EXPECT_EQ(sellCoins(mTables, gold), 1420);
}

// Of a damaged table, what can be read is the table, as the client reads the same download; no document changes
// nothing.
TEST_F(Prices, ADamagedTableIsWhatCanBeReadOfIt) {
    mTables.replace("Intensify", "<Root><Group name='intensify'><I enhance='[10,20,30]'/>");
    EXPECT_EQ(mTables.row("Intensify", "intensify")["enhance"].size(), 3);
    mTables.replace("Intensify", "");
    EXPECT_EQ(mTables.row("Intensify", "intensify")["enhance"].size(), 3);
}

// A template is one of its quality and slot at the highest level within reach, else at the lowest, and a row is
// found by its id, in the table as it stands now: the rows sorted by a key go with a table that is replaced.
TEST_F(Prices, TemplatesAndRowsAreThoseOfTheTableAsItStands) {
    Random random(1);
    EXPECT_EQ(pickTemplate(mTables, random, 3, 2, 30), 13020101);
    EXPECT_EQ(mTables.find("Equipage", "properties", 13020101)["l"].asInt(), 10);
    mTables.replace("Equipage", R"(<Root><Group name="properties"><P id="1" q="3" t="2" l="10"/>
        <P id="2" q="3" t="2" l="20"/><P id="3" q="3" t="1" l="20"/><P id="4" q="2" t="2" l="20"/>
        <P id="5" q="3" t="2" l="30"/><P id="2" q="3" t="2" l="25"/></Group></Root>)");
    for (auto [level, id] : {std::pair{25, 2}, {21, 2}, {19, 1}, {5, 1}, {40, 5}})
        EXPECT_EQ(pickTemplate(mTables, random, 3, 2, level), id) << level;
    EXPECT_EQ(mTables.find("Equipage", "properties", 2)["l"].asInt(), 25) << "of two rows, the last";
    EXPECT_TRUE(mTables.find("Equipage", "properties", 13020101).isNull());
    EXPECT_EQ(pickTemplate(mTables, random, 2, 2), 4);
    EXPECT_THROW(pickTemplate(mTables, random, 5, 0, 10), Refusal);
}

TEST_F(Prices, ProficiencyIsPricedInWholeHundreds) {
    for (auto [level, price] : {std::pair{0, 100}, {9, 1000}, {19, 2000}})
        EXPECT_EQ(proficiencyCoins(mTables, level), price) << level;
}

// The header's pace: 1140 s over 1.14 is 1000 by the book, and 1001 in double precision, as the client counts it.
TEST_F(Prices, EnergyComesFasterWithABonusAsTheClientCountsIt) {
    for (auto [bonus, seconds] : {std::pair{0, 1140}, {14, 1001}, {7, 1066}, {100, 570}})
        EXPECT_EQ(secondsPerEnergyPoint(mTables, bonus), seconds) << bonus;
}

} // namespace
} // namespace server
