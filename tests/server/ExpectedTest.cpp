#include "server/rules/player/Expected.h"
#include "server/combat/Fighter.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class ExpectedTest : public ServerTest {
protected:
    ExpectedTest() : ServerTest(Preset::Schooled) {}
};

// The run over the stages stands on this: the player fights as the content's hero would at each stage.
TEST_F(ExpectedTest, ThePlayerBecomesTheHeroExpectedAtTheStageWithItOpenFullEnergyAndRoomInTheBag) {
    for (const int stage : {101, 305, 1210}) {
        SCOPED_TRACE(stage);
        const ExpectedHero hero = expectedAt(tables(), stage);
        control({{"set", {{"energy", 0}}}});
        control({{"expect", stage}});
        const Json info = player(), battle = call("GetSelfInfo")["player"]["battle"];
        const Fighter expected = playerFighter(tables(), hero.player);
        EXPECT_EQ(info["level"].asInt(), hero.player.level);
        EXPECT_EQ(info["dungeonMax"].asInt(), stage);
        EXPECT_EQ(Json::array({battle["atk"], battle["def"], battle["life"]}),
                  Json::array({expected.atk, expected.def, expected.life}));
        EXPECT_EQ(info["energyCur"].asInt(), tables().row("Global", "player")["energyMax"].asInt());
        // He carries what he wears, and room for the run's drops.
        EXPECT_EQ(info["equipageList"].size(), hero.player.pieces.size());
    }
    // Past the first map he is levelled and geared well beyond a new player.
    EXPECT_GT(expectedAt(tables(), 305).player.level, expectedAt(tables(), 101).player.level);
}

TEST_F(ExpectedTest, AStageThatDoesNotExistIsRefusedAndChangesNothing) {
    const Json before = call("GetSelfInfo")["player"]["battle"];
    EXPECT_NE(mGateway.post("/control", Json{{"expect", 111}}.dump()).status, 200);
    EXPECT_EQ(call("GetSelfInfo")["player"]["battle"], before);
}

} // namespace
} // namespace server
