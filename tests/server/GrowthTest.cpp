/*
 * Tests how a player grows: training, technology, proficiency, use and sale of props, and the
 * exchange of a collection. The first test calls the training rules directly with a fixed seed;
 * the others put a player into an exact state through control, send commands and read the answers.
 * Levels and funds are often set to the very edge of a rule, so that one step succeeds and a
 * repeat is refused. Commands within a test build on each other, so their order matters.
 */
#include "server/base/Random.h"
#include "server/player/Prices.h"
#include "server/rules/growth/Training.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class GrowthTest : public ServerTest {};

TEST(TrainingRules, CapsAreTwoThirdsRoundedUpAndRollsKeepEveryValueInside) {
    Random random(7);
    // The values sit near their limits, 66 of 67, 0 of 1 and 5 of 5, so a roll can easily reach
    // past the range. The changes returned must already be cut to fit: the value after applying
    // has to equal value plus change exactly.
    const std::vector<int> caps{67, 1, 5}, values{66, 0, 5};
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> changes = rollTraining(random, caps, values, kTrainingRolls[0]);
        const std::vector<int> after = applyTraining(caps, values, changes);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(after[k], values[k] + changes[k]);
            EXPECT_TRUE(after[k] >= 0 && after[k] <= caps[k]) << after[k];
        }
    }
    // Applying clamps on its own too: 9 + 5 gives 10, and 1 - 5 gives 0.
    EXPECT_EQ(applyTraining({10, 10, 10}, {9, 1, 4}, {5, -5, 0}), (std::vector<int>{10, 0, 4}));
}

TEST_F(GrowthTest, ARollWaitsUntilItIsSavedAndOnlyTheVipModesNeedTheirLevel) {
    const std::vector<int> prices = tables().row("Train", "train")["cost"].asInts();
    control({{"set", {{"coin", 10000}, {"money", 1000}, {"pay", 0}, {"trainValues", Json::array({0, 0, 0})}}}});
    EXPECT_EQ(refusal("TrainSave"), Error::NotFound);
    EXPECT_EQ(refusal("Train", {{"type", 2}}), Error::VipNeeded);
    EXPECT_EQ(refusal("Train", {{"type", 4}}), Error::BadRequest);

    const Json rolled = call("Train", {{"type", 0}});
    EXPECT_EQ(rolled["coin"], 10000 - prices[0]);
    EXPECT_EQ(rolled["money"], 1000);
    const std::vector<int> changes = rolled["trainTmpInfo"].asInts();
    ASSERT_EQ(changes.size(), 3U);
    EXPECT_EQ(player()["trainInfo"], Json::array({0, 0, 0}));
    EXPECT_EQ(call("Train", {{"type", 1}})["money"], 1000 - prices[1]);

    // Read after the second roll, this is the one pending. As training began at zeros, the saved
    // values equal its changes. Saving uses it up, so a second TrainSave finds nothing.
    const std::vector<int> last = player()["trainTmpInfo"].asInts();
    const Json saved = call("TrainSave");
    EXPECT_EQ(saved["trainInfo"].asInts(), last);
    EXPECT_TRUE(saved["battle"].has("atk"));
    EXPECT_EQ(refusal("TrainSave"), Error::NotFound);
    EXPECT_EQ(player()["trainInfo"].asInts(), last);
}

TEST_F(GrowthTest, TheGuidedRollIsFreeAndPositiveOnlyBeforeAnyTraining) {
    // Nothing enhanced, trained or researched yet, and the training lesson still ahead.
    control({{"set",
              {{"money", 0},
               {"lessonSteps", {{"3", 1}}},
               {"pieces", Json::array()},
               {"trainValues", Json::array({0, 0, 0})},
               {"techLevels", Json::array({0, 0, 0})}}}});
    const std::vector<int> guided = call("TrainByGuide", {{"type", 1}})["trainTmpInfo"].asInts();
    for (const int change : guided) EXPECT_GT(change, 0);
    call("TrainSave");
    // The saved roll counts as training, so the guided command now asks its price, which 0 money
    // cannot pay.
    EXPECT_EQ(refusal("TrainByGuide", {{"type", 1}}), Error::Gems);
}

TEST_F(GrowthTest, TechnologyTakesItsPointsAndStopsAtThePlayersLevelAndTheLastCost) {
    const std::vector<int> costs = tables().row("Technology", "technology")["defcost"].asInts();
    const int open = tables().row("Technology", "technology")["level"].asInt(); // and two researches below it
    // costs[n] pays the step from level n to n + 1. Were open 10, the second research would start
    // at 8 with costs[8] + costs[9] points, enough for exactly two steps, while the player at
    // level 9 is still refused for his level. This needs open to be at least 2.
    control({{"set",
              {{"technologyPoint", costs[open - 2] + costs[open - 1]},
               {"level", open - 1},
               {"techLevels", Json::array({0, open - 2, 0})}}}});
    EXPECT_EQ(refusal("UpgradeTechnology", {{"type", 1}}), Error::LevelTooLow); // not open yet
    control({{"set", {{"level", open}}}});
    const Json up = call("UpgradeTechnology", {{"type", 1}});
    EXPECT_EQ(up["technologyPoint"], costs[open - 1]);
    EXPECT_EQ(up["technologyInfo"], Json::array({0, open - 1, 0}));
    EXPECT_GT(up["battle"]["def"].asInt(), 0);
    call("UpgradeTechnology", {{"type", 1}});
    // Research 1 now equals the player's level and is stopped by it, while research 0 has room to
    // rise but finds no points left.
    EXPECT_EQ(refusal("UpgradeTechnology", {{"type", 1}}), Error::LevelTooLow);
    EXPECT_EQ(refusal("UpgradeTechnology", {{"type", 0}}), Error::TechPoints);
    EXPECT_EQ(refusal("UpgradeTechnology", {{"type", 3}}), Error::BadRequest);
    // Already researched: the guided command pays like the other.
    EXPECT_EQ(refusal("UpgradeTechnologyByGuide", {{"type", 0}}), Error::TechPoints);

    // Level 1000 keeps the player's level out of the way. AtMaximum is expected although there are
    // no points either, so the end of the cost list takes precedence over the lack of points.
    control({{"set",
              {{"level", 1000},
               {"technologyPoint", 0},
               {"techLevels", Json::array({static_cast<int>(costs.size()), 0, 0})}}}});
    EXPECT_EQ(refusal("UpgradeTechnology", {{"type", 0}}), Error::AtMaximum);
}

TEST_F(GrowthTest, ShortListsOfAnOlderRecordReadAsZerosAndGrowToTheirLength) {
    control({{"set", {{"proficiencyLevels", Json::array({Json(1)})}, {"techLevels", Json::array()}}}});
    const Json info = player();
    EXPECT_EQ(info["proficiencyInfo"], Json::array({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(info["technologyInfo"], Json::array({0, 0, 0}));
    // Type 7 is the eighth entry, far past the single stored one, so the entries between them must
    // appear as zeros after the raise.
    EXPECT_EQ(call("UpgradeProficiency", {{"type", 7}})["proficiencyInfo"], Json::array({1, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(call("UpgradeTechnology", {{"type", 2}})["technologyInfo"], Json::array({0, 0, 1}));
}

TEST_F(GrowthTest, TheGuidedResearchIsFreeBeforeAnyOther) {
    control({{"set",
              {{"technologyPoint", 0},
               {"lessonSteps", {{"4", 1}}},
               {"pieces", Json::array()},
               {"trainValues", Json::array({0, 0, 0})},
               {"techLevels", Json::array({0, 0, 0})}}}});
    EXPECT_EQ(call("UpgradeTechnologyByGuide", {{"type", 2}})["technologyInfo"], Json::array({0, 0, 1}));
}

TEST_F(GrowthTest, ProficiencyCostsItsPriceAndStaysBelowThePlayersLevel) {
    const int open = tables().row("Proficiency", "proficiency")["level"].asInt();
    const int price = proficiencyCoins(tables(), open - 1);
    // The coins cover exactly one step, from open - 1 to open. It leaves 0, so afterwards type 2
    // is refused for its level and type 3, still at level 0, for its price.
    control({{"set",
              {{"coin", price},
               {"level", open - 1},
               {"proficiencyLevels", Json::array({0, 0, open - 1, 0, 0, 0, 0, 0})}}}});
    EXPECT_EQ(refusal("UpgradeProficiency", {{"type", 0}}), Error::LevelTooLow); // not open yet
    control({{"set", {{"level", open}}}});
    const Json up = call("UpgradeProficiency", {{"type", 2}});
    EXPECT_EQ(up["coin"], 0);
    EXPECT_EQ(up["proficiencyInfo"], Json::array({0, 0, open, 0, 0, 0, 0, 0}));
    EXPECT_EQ(refusal("UpgradeProficiency", {{"type", 2}}), Error::LevelTooLow);
    EXPECT_EQ(refusal("UpgradeProficiency", {{"type", 3}}), Error::Coins);
    EXPECT_EQ(refusal("UpgradeProficiency", {{"type", 8}}), Error::BadRequest);
}

TEST_F(GrowthTest, UsingAndSellingTakeWhatIsHeldAndPayOrRaise) {
    control({{"set", {{"items", {{"9801", 3}, {"1101", 5}, {"8000", 2}}}, {"coin", 0}, {"exp", 0}, {"level", 1}}}});
    const int price = tables().find("Prop", "properties", 1101)["s"].asInt();
    const Json sold = call("SellProp", {{"props", Json::array({Json::array({1101, 2})})}});
    EXPECT_EQ(sold["player"]["info"]["coin"], 2 * price);
    EXPECT_EQ(sold["player"]["info"]["propList"]["1101"], 3);

    struct Case {
        const char* command;
        Json props;
        Error code;
    };
    // After the sale 3 of 1101 remain, so 4 are too many. Listing 9801 twice is a bad request
    // although 3 are held, and the use of all 3 below shows that no refusal took one.
    for (const Case& refused :
         {Case{"SellProp", Json::array({Json::array({1101, 4})}), Error::Materials},
          Case{"SellProp", Json::array({Json::array({8000, 1})}), Error::NotAllowed},
          Case{"SellProp", Json::array({Json::array({1101, 0})}), Error::BadRequest},
          Case{"UseProp", Json::array({Json::array({1101, 1})}), Error::NotAllowed},
          Case{"UseProp", Json::array({Json::array({9801, 1}), Json::array({9801, 1})}), Error::BadRequest}})
        EXPECT_EQ(refusal(refused.command, {{"props", refused.props}}), refused.code) << refused.props.dump();

    const Json used = call("UseProp", {{"props", Json::array({Json::array({9801, 3})})}});
    EXPECT_EQ(used["reward"]["exp"], 3 * tables().find("Prop", "properties", 9801)["v"].asInt());
    EXPECT_GT(used["player"]["info"]["level"].asInt(), 1);
    EXPECT_FALSE(used["player"]["info"]["propList"].has("9801"));
    EXPECT_TRUE(used["player"]["battle"].has("life"));
}

TEST_F(GrowthTest, AFullCollectionIsExchangedForItsBox) {
    control({{"set", {{"items", {{"9001", 1}, {"9002", 1}, {"9003", 1}}}, {"coin", 0}}}});
    EXPECT_EQ(refusal("ExchangeCollection", {{"id", 1}}), Error::Materials);
    // Coins are still 0 from the first setup, so the balance after the exchange is the box's coins
    // alone. One 9004 of two must remain, while a piece held once vanishes from propList instead
    // of staying at 0.
    control({{"set", {{"items", {{"9001", 1}, {"9002", 1}, {"9003", 1}, {"9004", 2}}}}}});
    const Json box = tables().find("ExchangeCode", "exchange_collection", 1);
    const Json got = call("ExchangeCollection", {{"id", 1}});
    EXPECT_EQ(got["player"]["info"]["coin"], box["coin"]);
    EXPECT_EQ(got["player"]["info"]["propList"]["9004"], 1);
    EXPECT_FALSE(got["player"]["info"]["propList"].has("9001"));
    EXPECT_EQ(got["reward"]["propList"], box["prop"]);
    EXPECT_EQ(refusal("ExchangeCollection", {{"id", 9}}), Error::NotFound);
}

} // namespace
} // namespace server
