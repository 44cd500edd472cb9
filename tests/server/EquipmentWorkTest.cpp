/*
 * Works on single pieces of equipment through the server commands: enhancing, refining, recasting,
 * evolving, breaking down and wearing. The fixture grants a new piece and returns its instance
 * index, which the commands take; piece() then reads the stored state back, so that replies can be
 * checked against it. Pieces use numeric keys: "10" is the enhancement level, "2" the evolutions,
 * "3" the lock, "9" whether it is worn and "12" the affixes. An affix is a row with its type first
 * and its refinement level at place 2.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

constexpr int kGoldBlade = 13020601; // quality 3, tier 6, worn from level 60

class EquipmentWorkTest : public ServerTest {
protected:
    /// A new piece of that template in the bag; its instance index.
    int grant(int templateId = kGoldBlade) {
        control({{"grant", {{"pieces", Json::array({templateId})}}}});
        // Relies on a granted piece being appended at the end of the player's list.
        return piece(-1)["0"].asInt();
    }
    /// A piece as the player data lists it; -1 is the newest.
    Json piece(int index) {
        // Each call reads the player afresh, so a result kept by a test does not follow later
        // changes.
        const Json list = player()["equipageList"];
        if (index < 0) return list[list.size() - 1];
        for (const Json& entry : list.elements())
            if (entry["0"] == index) return entry;
        // A piece that is gone gives a null value, which the breaking-down test uses as proof.
        return {};
    }
    int coin() { return player()["coin"].asInt(); }
    int money() { return player()["money"].asInt(); }
    /// The place of its first affix that refines, or -1.
    int refinableAffix(int index) {
        const Json affixes = piece(index)["12"];
        for (int i = 0; i < static_cast<int>(affixes.size()); ++i) {
            const int type = affixes[i][0u].asInt();
            // Types up to 3 and from 26 to 28 can be refined: 27 qualifies, 4 and 25 do not.
            if (type <= 3 || (type >= 26 && type <= 28)) return i;
        }
        return -1;
    }
    // Uses the step paid in gems because it cannot fail, so each pass gains a level and the loop
    // ends. It spends the player's gems, so balances to compare must be read afterwards.
    void enhanceTo(int index, int level) {
        while (piece(index)["10"].asInt() < level) call("IntensifyEquipageByMoney", {{"index", index}});
    }
};

// The client reads a missing member as 0, so a reply that leaves out the coins would empty the purse on the screen.
TEST_F(EquipmentWorkTest, EveryReplyCarriesWhatTheClientReadsOfIt) {
    const int index = grant();
    // Follows each path key by key through the reply, such as player, info, money. Only a missing
    // or null member fails; a value of 0 passes.
    const auto paths = [](const Json& reply, std::initializer_list<std::vector<std::string>> wanted) {
        for (const auto& path : wanted) {
            const Json* at = &reply;
            for (const std::string& key : path) at = &(*at)[key];
            EXPECT_FALSE(at->isNull()) << testing::PrintToString(path);
        }
    };
    // These names hide the fixture's coin(), money() and piece() for the rest of this test.
    const std::vector<std::string> coin{"coin"}, money{"money"}, piece{"equipage"}, stats{"atk"};
    paths(call("IntensifyEquipage", {{"index", index}, {"protect", 0}}), {coin, piece, stats, {"result"}});
    paths(call("IntensifyEquipageByMoney", {{"index", index}}), {money, piece, stats});
    // Without a refinable affix the helper gives -1, which must not be sent as a place.
    ASSERT_GE(refinableAffix(index), 0);
    paths(call("IntensifyEquipageExt", {{"index", index}, {"ext", refinableAffix(index)}}), {coin, piece, stats});
    paths(call("LockEquipageExt", {{"index", index}, {"ext", 0}, {"state", 0}}), {piece});
    paths(call("ResetEquipageExt", {{"index", index}}), {coin, {"resetEquipExt"}});
    paths(call("ResetEquipageExtByMoney", {{"index", index}}), {money, {"resetEquipExt"}});
    // Needs the offer made by the recast just before it; without one the save is refused.
    paths(call("ResetEquipageExtSave"), {piece, stats});
    paths(call("BuyLimitItem2", {{"id", 1}}), {{"reward", "propList"}, {"player", "info", "money"}});
    paths(call("LoadEquipage", {{"index", index}}), {{"loadIndex"}, {"energyCur"}, {"energyTime"}, stats});
    // The first piece is worn by now and could not be broken down, so a second one is needed.
    const int spare = grant();
    paths(call("ResolveEquipage", {{"index", spare}}), {{"player", "info", "propList"}, {"prop"}});
}

TEST_F(EquipmentWorkTest, AFailedEnhancementCostsItsCoinsAndKeepsTheLevel) {
    bool failed = false, succeeded = false;
    // The outcome is random, so new pieces are tried from level 9 until both a success and a
    // failure have been seen, at most 20 times.
    for (int tries = 0; tries < 20 && !(failed && succeeded); ++tries) {
        const int index = grant();
        enhanceTo(index, 9);
        const int before = coin();
        const Json reply = call("IntensifyEquipage", {{"index", index}, {"protect", 0}});
        EXPECT_LT(reply["coin"].asInt(), before);
        EXPECT_EQ(reply["coin"], coin());
        // The result is 1 or 0, so a success reads 10 and a failure stays at 9 without falling
        // back.
        EXPECT_EQ(reply["equipage"]["10"].asInt(), 9 + reply["result"].asInt());
        EXPECT_TRUE(reply.has("atk"));
        (reply["result"] == 1 ? succeeded : failed) = true;
    }
    EXPECT_TRUE(failed && succeeded);
}

TEST_F(EquipmentWorkTest, ASureStepChargesGemsAndTheTopLevelIsRefused) {
    const int index = grant();
    const int before = money();
    const Json reply = call("IntensifyEquipageByMoney", {{"index", index}});
    EXPECT_EQ(reply["equipage"]["10"], 1);
    EXPECT_EQ(reply["money"], money());
    EXPECT_GE(before - money(), 5);
    enhanceTo(index, 10);
    // Level 10 is the top, for gems as well as for coins.
    EXPECT_EQ(refusal("IntensifyEquipageByMoney", {{"index", index}}), Error::AtMaximum);
    EXPECT_EQ(refusal("IntensifyEquipage", {{"index", index}, {"protect", 0}}), Error::AtMaximum);
    // The lesson's free step is not for a grown character.
    EXPECT_EQ(refusal("IntensifyEquipageByMoneyByGuide", {{"index", grant()}}), Error::NotAllowed);
}

// Starts from the new character, since the free lesson step is refused to the grown one of the
// other fixture.
struct NewcomerWorkTest : ServerTest {
    NewcomerWorkTest() : ServerTest(Preset::New) {}
};

TEST_F(NewcomerWorkTest, TheLessonsStepIsFreeOnceForACharacterThatHasNotGrown) {
    constexpr int kFirstDrop = 4; // the Candle Ring of the first lesson
    const int gems = player()["money"].asInt();
    const Json reply = call("IntensifyEquipageByMoneyByGuide", {{"index", kFirstDrop}});
    EXPECT_EQ(reply["equipage"]["10"], 1);
    EXPECT_EQ(reply["money"], gems);
    // The first call used up the free step, so the same request is refused although the piece
    // could go higher.
    EXPECT_EQ(refusal("IntensifyEquipageByMoneyByGuide", {{"index", kFirstDrop}}), Error::NotAllowed);
}

TEST_F(EquipmentWorkTest, RefiningGoesALevelTenOrToTheCapAndOnlyForRefinableAffixes) {
    const int index = grant();
    const Json affixes = piece(index)["12"];
    // Finds one affix of each sort. If every affix can be refined, other stays -1 and its check
    // below is skipped.
    int refinable = -1, other = -1;
    for (int i = 0; i < static_cast<int>(affixes.size()); ++i) {
        const int type = affixes[i][0u].asInt();
        (type <= 3 || (type >= 26 && type <= 28) ? refinable : other) = i;
    }
    ASSERT_GE(refinable, 0);
    const Json one = call("IntensifyEquipageExt", {{"index", index}, {"ext", refinable}});
    EXPECT_EQ(one["equipage"]["12"][refinable][2], 1);
    // Refine10 does not shorten itself: from level 1 only nine levels remain up to 10, so it is
    // refused, while RefineAll takes exactly those nine.
    EXPECT_EQ(refusal("Refine10", {{"index", index}, {"ext", refinable}}), Error::AtMaximum); // nine are left
    const int before = coin();
    const Json all = call("RefineAll", {{"index", index}, {"ext", refinable}});
    EXPECT_EQ(all["equipage"]["12"][refinable][2], 10);
    EXPECT_LT(all["coin"].asInt(), before);
    EXPECT_EQ(refusal("IntensifyEquipageExt", {{"index", index}, {"ext", refinable}}), Error::AtMaximum);
    if (other >= 0) {
        EXPECT_EQ(refusal("IntensifyEquipageExt", {{"index", index}, {"ext", other}}), Error::NotAllowed);
    }
    EXPECT_EQ(refusal("RefineAll", {{"index", index}, {"ext", 9}}), Error::BadRequest);
}

// A recast only makes an offer; the piece changes when the offer is saved. The offer can be saved
// once, and changing a lock discards it.
TEST_F(EquipmentWorkTest, ARecastIsAnOfferThatKeepsLockedAffixesUntilSavedAndALockWithdrawsIt) {
    const int index = grant();
    const Json own = piece(index)["12"];
    // The lock must be set before the recast, which then has to repeat the type and value at place
    // 1.
    call("LockEquipageExt", {{"index", index}, {"ext", 1}, {"state", 1}});
    const Json offer = call("ResetEquipageExt", {{"index", index}})["resetEquipExt"]["12"];
    ASSERT_EQ(offer.size(), own.size());
    EXPECT_EQ(offer[1][0u], own[1][0u]);
    EXPECT_EQ(offer[1][1], own[1][1]);
    const Json unsaved = piece(index)["12"];
    EXPECT_EQ(unsaved[0u], own[0u]); // not yet

    const Json saved = call("ResetEquipageExtSave");
    EXPECT_EQ(saved["equipage"]["12"], offer);
    EXPECT_EQ(piece(index)["12"], offer);
    EXPECT_EQ(refusal("ResetEquipageExtSave"), Error::NotFound); // once

    // Makes a second offer, so that the refusal below comes from the lock and not from a missing
    // offer.
    call("ResetEquipageExtByMoney", {{"index", index}});
    call("LockEquipageExt", {{"index", index}, {"ext", 0}, {"state", 1}});
    EXPECT_EQ(refusal("ResetEquipageExtSave"), Error::NotFound);
    // Places 0 and 1 are locked already, so starting at 2 completes the set and leaves nothing to
    // recast.
    for (int i = 2; i < static_cast<int>(offer.size()); ++i)
        call("LockEquipageExt", {{"index", index}, {"ext", i}, {"state", 1}});
    EXPECT_EQ(refusal("ResetEquipageExt", {{"index", index}}), Error::NotAllowed); // every affix is locked
}

TEST_F(EquipmentWorkTest, EvolvingNeedsTheTopLevelPaysTheRecipeAndStartsTheEnhancementAgain) {
    const int index = grant();
    EXPECT_EQ(refusal("EvolveEquipage", {{"index", index}}), Error::NotAllowed);
    enhanceTo(index, 10);
    // The main value is read at level 10, just before the evolution, because the growth is
    // computed from it.
    const int main = piece(index)["4"].asInt();
    const int before = coin();
    const Json reply = call("EvolveEquipage", {{"index", index}});
    EXPECT_EQ(reply["equipage"]["2"], 1);
    EXPECT_EQ(reply["equipage"]["10"], 0);
    // The product is cut to a whole number: 101 * 2.1 = 212.1 gives 212.
    EXPECT_EQ(reply["equipage"]["4"].asInt(), static_cast<int>(main * 2.1));
    EXPECT_LT(reply["player"]["info"]["coin"].asInt(), before);
    EXPECT_TRUE(reply["player"]["info"]["propList"].isObject());
    enhanceTo(index, 10);
    call("EvolveEquipage", {{"index", index}});
    // Back at level 10, so that the refusal is for the number of evolutions and not for a level
    // that is too low.
    enhanceTo(index, 10);
    EXPECT_EQ(refusal("EvolveEquipage", {{"index", index}}), Error::AtMaximum); // a gold piece evolves twice
}

TEST_F(EquipmentWorkTest, AKitForGemsHoldsAnEvolutionsMaterials) {
    const Json& pack = tables().find("Shop", "saleitem", 6);
    const int before = money();
    const Json reply = call("BuyLimitItem2", {{"id", 6}});
    EXPECT_EQ(reply["player"]["info"]["money"], before - pack["cost"].asInt());
    // The reward has one entry for each item the pack lists in the table.
    EXPECT_EQ(reply["reward"]["propList"].size(), pack["item"].size());
    EXPECT_EQ(refusal("BuyLimitItem2", {{"id", 999}}), Error::NotFound);
    control({{"set", {{"money", 0}}}});
    EXPECT_EQ(refusal("BuyLimitItem2", {{"id", 6}}), Error::Gems);
}

TEST_F(EquipmentWorkTest, BreakingDownRefusesWornLockedAndLowPiecesAndGivesOre) {
    const int index = grant();
    // The player's own lock protects the piece from being broken down until type 0 takes it off
    // again.
    call("ProtectEquipage", {{"index", index}, {"type", 1}});
    EXPECT_EQ(piece(index)["3"], 1);
    EXPECT_EQ(refusal("ResolveEquipage", {{"index", index}}), Error::PieceLocked);
    call("ProtectEquipage", {{"index", index}, {"type", 0}});
    const Json reply = call("ResolveEquipage", {{"index", index}});
    // The reply names a single prop as a pair, with the amount second.
    ASSERT_EQ(reply["prop"].size(), 2u);
    EXPECT_GT(reply["prop"][1].asInt(), 0);
    EXPECT_TRUE(piece(index).isNull());
    EXPECT_EQ(refusal("ResolveEquipage", {{"index", index}}), Error::NotFound);

    const int worn = grant();
    call("LoadEquipage", {{"index", worn}});
    EXPECT_EQ(refusal("ResolveEquipage", {{"index", worn}}), Error::PieceInUse);
    // This template fails for its low quality alone: the new piece is neither locked nor worn.
    EXPECT_EQ(refusal("ResolveEquipage", {{"index", grant(11020101)}}), Error::NotAllowed); // quality 1
}

TEST_F(EquipmentWorkTest, WearingTakesOffThePieceOfTheSameSlotAndNeedsItsLevel) {
    const int index = grant();
    const Json reply = call("LoadEquipage", {{"index", index}});
    EXPECT_EQ(reply["loadIndex"], index);
    EXPECT_TRUE(reply.has("energyCur"));
    int wornBlades = 0;
    const Json list = player()["equipageList"];
    // The slot is the third and fourth digit of the template number: 13020601 / 10000 = 1302, and
    // 1302 % 100 = 2. Each worn piece of that slot adds 1, so two worn blades would show as 2.
    for (const Json& entry : list.elements()) wornBlades += entry["9"] == 1 && entry["1"].asInt() / 10000 % 100 == 2;
    EXPECT_EQ(wornBlades, 1);
    EXPECT_EQ(refusal("LoadEquipage", {{"index", index}}), Error::AlreadyDone);
    // The blade needs level 60, so a new one is refused at level 10.
    control({{"set", {{"level", 10}}}});
    EXPECT_EQ(refusal("LoadEquipage", {{"index", grant()}}), Error::LevelTooLow);
}

} // namespace
} // namespace server
