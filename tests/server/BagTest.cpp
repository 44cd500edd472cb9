/*
 * Drives the bag through the server's requests: selling, buying room, forging, merging, fusing
 * gems, buying materials and changing a piece to a suit. A test writes the player's state with
 * `control`, asks for what must be refused and makes calls that must succeed. Amounts come from
 * the tables or from `sellCoins`, so a changed price does not break a test, while a changed rule
 * does.
 */
#include "server/player/Piece.h"
#include "server/player/Prices.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kHelm = 11000111, kWeapon = 11020101;
constexpr int kOrangeHelm = 14000611, kSuitWeapon = 15020102;

// `more` overrides the defaults by field. As it stands the piece can be sold or merged: it is
// neither worn nor locked, its one gem entry is 0, which counts as no gem, and it has an affix.
Json piece(int index, int templateId, Json more = Json::object()) {
    Json saved{{"index", index},
               {"template", templateId},
               {"main", 10},
               {"gems", Json::array({0})},
               {"affixes", Json::array({Json{{"type", 1}, {"value", 5}}})},
               {"worn", false},
               {"locked", false},
               {"enhance", 0},
               {"evolve", 0}};
    return saved.merge(more);
}

class BagTest : public ServerTest {
protected:
    // The index counter is set to 100, above the indexes that the tests give out by hand.
    void setPieces(const Json& pieces, Json more = Json::object()) {
        control({{"set", Json{{"pieces", pieces}, {"lastPieceIndex", 100}}.merge(more)}});
    }
    Json pieces() { return player()["equipageList"]; }
    int heldOf(int id) { return player()["propList"][std::to_string(id)].asInt(); }
};

TEST_F(BagTest, SellingPaysForEveryPieceOnceAndKeepsWhatIsRefused) {
    setPieces(Json::array({piece(1, kHelm), piece(2, kWeapon, {{"enhance", 3}, {"evolve", 1}}),
                           piece(3, kHelm, {{"locked", true}}), piece(4, kHelm, {{"gems", Json::array({8101})}}),
                           piece(5, kHelm, {{"worn", true}})}),
              {{"coin", 0}});
    const Piece enhanced{.templateId = kWeapon, .enhanceLevel = 3, .evolveLevel = 1};
    const int expected = sellCoins(tables(), Piece{.templateId = kHelm}) + sellCoins(tables(), enhanced);
    EXPECT_GT(sellCoins(tables(), enhanced), sellCoins(tables(), Piece{.templateId = kWeapon}));

    struct Case {
        Json indexes;
        Error code;
    };
    // Each list has one thing wrong. Pieces 1 and 2 could be sold, so [1, 3] and [1, 99] also show
    // that one bad index refuses the whole sale, which the count of five afterwards confirms.
    for (const Case& refused :
         {Case{Json::array({1, 3}), Error::PieceLocked}, Case{Json::array({4}), Error::PieceInUse},
          Case{Json::array({5}), Error::PieceInUse}, Case{Json::array({1, 1}), Error::BadRequest},
          Case{Json::array({1, 99}), Error::NotFound}, Case{Json::array(), Error::BadRequest}})
        EXPECT_EQ(refusal("SellEquipage", {{"index", refused.indexes}}), refused.code) << refused.indexes.dump();
    EXPECT_EQ(pieces().size(), 5U);

    const Json reply = call("SellEquipage", {{"index", Json::array({2, 1})}});
    EXPECT_EQ(reply["coin"], expected);
    EXPECT_EQ(reply["sellIndexArray"], Json::array({2, 1}));
    EXPECT_EQ(pieces().size(), 3U);
}

TEST_F(BagTest, RoomIsBoughtStepByStepUpToTheLastPrice) {
    const Json& offer = tables().row("Supplement", "buyequipagemax");
    const int base = tables().row("Global", "init")["equipagemax"].asInt();
    const std::vector<int> prices = offer["money"].asInts();
    control({{"set", {{"bagSize", base}, {"money", 0}}}});
    EXPECT_EQ(refusal("BuyEquipageListMax"), Error::Gems);
    // The sum must cover the whole price list, because the last refusal has to come from the end
    // of the list and not from a lack of money.
    control({{"set", {{"money", 100000}}}});
    int money = 100000;
    // Each purchase takes the next price and adds `add` places. With three prices and an `add` of
    // 5 the bag would end at `base` + 15.
    for (const int price : prices) {
        const Json reply = call("BuyEquipageListMax");
        money -= price;
        EXPECT_EQ(reply["money"], money);
    }
    EXPECT_EQ(player()["equipageListMax"], base + offer["add"].asInt() * static_cast<int>(prices.size()));
    EXPECT_EQ(refusal("BuyEquipageListMax"), Error::AtMaximum);
}

TEST_F(BagTest, ForgingTakesTheRecipeAndSomeWeaponsNeedHalfAsMuchAgain) {
    // Quality 5 × 100, tier 1 and 10 for forging give recipe 511; the 5 and the 1 are digits of
    // 15020102.
    const Json& recipe = tables().find("Evolve", "evolve", 5 * 100 + 1 + 10);
    ASSERT_FALSE(recipe.isNull());
    setPieces(Json::array(), {{"items", Json::object()}});
    EXPECT_EQ(refusal("ComposeEquipage", {{"equipageID", kSuitWeapon}}), Error::Materials);
    Json items = Json::object();
    // Stocks one more than half as much again, rounded up. For a recipe count of 5 that is (15 +
    // 1) / 2 + 1 = 9; forging takes 8, and the 1 left is what the loop below expects of each
    // material.
    for (const Json& material : recipe["value"].elements())
        items[material[0].dump()] = (material[1].asInt() * 3 + 1) / 2 + 1;
    control({{"set", {{"items", items}}}});
    const Json reply = call("ComposeEquipage", {{"equipageID", kSuitWeapon}});
    EXPECT_EQ(reply["equipage"]["1"], kSuitWeapon);
    const int holes = reply["equipage"]["5"].asInt();
    EXPECT_TRUE(holes >= 1 && holes <= 4) << holes;
    for (const Json& material : recipe["value"].elements())
        EXPECT_EQ(reply["player"]["info"]["propList"][material[0].dump()], 1) << material.dump();
    EXPECT_EQ(refusal("ComposeEquipage", {{"equipageID", 99999999}}), Error::NotFound);
}

TEST_F(BagTest, ThreeFreePiecesWithAffixesMergeIntoOneOfTheNextQuality) {
    const Json bare = piece(4, kHelm, {{"affixes", Json::array()}});
    setPieces(Json::array({piece(1, kHelm), piece(2, kWeapon), piece(3, kHelm, {{"locked", true}}), bare,
                           piece(5, kOrangeHelm), piece(6, kHelm)}));
    struct Case {
        Json indexes;
        Error code;
    };
    // Pieces 1 and 2 fit each other, so the third index decides: 3 is locked, 4 has no affix, 5 is
    // of quality 4 instead of 1. The last list is one piece short.
    for (const Case& refused :
         {Case{Json::array({1, 2, 3}), Error::PieceLocked}, Case{Json::array({1, 2, 4}), Error::NotAllowed},
          Case{Json::array({1, 2, 5}), Error::NotAllowed}, Case{Json::array({1, 2}), Error::BadRequest}})
        EXPECT_EQ(refusal("MakeEquipageQuality", {{"index", refused.indexes}}), refused.code) << refused.indexes.dump();
    const Json made = call("MakeEquipageQuality", {{"index", Json::array({1, 2, 6})}})["equipage"];
    // The quality is the second digit of a template id: 11000111 / 1000000 is 11, and 11 % 10 is
    // 1, so three such pieces must give a 2.
    EXPECT_EQ(made["1"].asInt() / 1000000 % 10, 2);
    EXPECT_EQ(pieces().size(), 4U);
}

TEST_F(BagTest, GemsFuseByFoursAndChangeKindForCoins) {
    const Json& prices = tables().row("Global", "gem")["transfer"];
    control({{"set", {{"items", {{"8103", 10}, {"8210", 4}}}, {"coin", 1000}}}});
    // 8210 is a gem of level 10, the highest. Four are held, enough to fuse, so it is the level
    // that refuses.
    EXPECT_EQ(refusal("ComposeGem", {{"id", 8210}, {"all", 0}}), Error::AtMaximum);
    const Json fused = call("ComposeGem", {{"id", 8103}, {"all", 1}})["propList"];
    EXPECT_EQ(Json::array({fused["8103"], fused["8104"]}), Json::array({2, 2}));

    EXPECT_EQ(refusal("ChangeGem", {{"id", 8103}, {"type", 1}, {"all", 0}}), Error::NotAllowed);
    const Json changed = call("ChangeGem", {{"id", 8104}, {"type", 4}, {"all", 1}});
    // The price goes by level, so a gem of level 4 pays entry 3, once for each of the two changed.
    EXPECT_EQ(changed["coin"], 1000 - 2 * prices[3].asInt());
    // An item used up loses its key, so 8104 reads as null and not as 0.
    EXPECT_EQ(Json::array({changed["propList"]["8104"], changed["propList"]["8404"]}), Json::array({Json(), 2}));
}

TEST_F(BagTest, MaterialsAreMadeAndBoughtAtTheirPrices) {
    const Json& recipe = tables().find("Global", "composeitem", 1201);
    const int source = recipe["v"][0].asInt(), needed = recipe["v"][1].asInt();
    control({{"set", {{"items", {{std::to_string(source), 3 * needed}}}, {"money", 1000}}}});
    EXPECT_EQ(refusal("ComposeItem", {{"id", 1201}, {"num", 4}}), Error::Materials);
    EXPECT_EQ(call("ComposeItem", {{"id", 1201}, {"num", 3}})["player"]["info"]["propList"]["1201"], 3);

    const int shop = tables().find("Prop", "properties", 2102)["shop"].asInt();
    ASSERT_GT(shop, 0);
    const Json bought = call("BuyProp", {{"prop", Json::array({Json::array({2102, 2})})}});
    EXPECT_EQ(bought["money"], 1000 - 2 * shop);
    EXPECT_EQ(bought["propList"], Json::array({Json::array({2102, 2})}));
    EXPECT_EQ(refusal("BuyProp", {{"prop", Json::array({Json::array({2102, 0})})}}), Error::BadRequest);
    EXPECT_EQ(refusal("BuyProp", {{"prop", Json::array({Json::array({8101, 1})})}}), Error::NotAllowed);
}

TEST_F(BagTest, ASuitChangeKeepsThePieceButItsShapeAndCanBeSwitchedOff) {
    // `src` is the tier of the piece to change: 14000611 has tier 6. The items and coins set below
    // are exactly the cost, so the coins must end at 0.
    const Json& row = tables().find("Global", "orangetogreen", 6, "src");
    Json items = Json::object();
    for (const Json& material : row["prop"].elements()) items[material[0].dump()] = material[1];
    const Json orange = piece(7, kOrangeHelm,
                              {{"main", 2000},
                               {"enhance", 10},
                               {"evolve", 3},
                               {"locked", true},
                               {"worn", true},
                               {"gems", Json::array({8101, 0})}});
    setPieces(Json::array({orange, piece(8, kOrangeHelm, {{"enhance", 9}, {"evolve", 3}})}),
              {{"items", items}, {"coin", row["coin"]}});
    EXPECT_EQ(refusal("UpdateEquipage", {{"index", 8}, {"type", 0}}), Error::NotAllowed);

    const Json reply = call("UpdateEquipage", {{"index", 7}, {"type", 2}});
    const Json made = reply["addEquipage"];
    EXPECT_EQ(reply["delEquipage"], 7);
    // The suit piece is 15000111 plus the `type` asked for, here 2.
    EXPECT_EQ(made["1"], 15000113);
    EXPECT_EQ(Json::array({made["2"], made["10"], made["3"], made["9"], made["6"]}),
              Json::array({row["dst"][0], row["dst"][1], 1, 1, Json::array({8101, 0})}));
    EXPECT_EQ(made["12"], Json::array({Json::array({1, 5, 0, 0, 0})}));
    EXPECT_EQ(reply["coin"], 0);
    EXPECT_TRUE(reply.has("atk"));

    control({{"o2genable", false}});
    // Piece 8 was refused with NotAllowed before; NotOpen now shows that the switch is tested
    // first.
    EXPECT_EQ(refusal("UpdateEquipage", {{"index", 8}, {"type", 0}}), Error::NotOpen);
}

} // namespace
} // namespace server
