// The replies of the equipment, item, gem-factory and growth commands, with values worked out by hand.
#include "engine/base/World.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/WireReaders.h"
#include "game/net/equip/EquipSale.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kNow = 1'800'000'000;

class EquipReplies : public CommandTest {
protected:
    EquipReplies() {
        // Replies give times as seconds from now. A fixed clock makes the stored moments exact:
        // 120 becomes kNow + 120.
        World::shared().setClock([] { return static_cast<double>(kNow); });
        bag.maxCount = 60;
    }

    // Wraps members in the nesting that many replies use: "coin":7 becomes
    // {"player":{"info":{"coin":7}}}.
    static std::string info(const std::string& members) { return R"({"player":{"info":{)" + members + "}}}"; }

    UserVO& player = UserProxy::shared().user;
    EquipProxy& bag = EquipProxy::shared();
    PropProxy& props = PropProxy::shared();
};

// A piece arrives with numbered keys: "0" is the id, which may be text, "1" the template, "5" the
// hole count and "12" the affixes. A missing or zero hole count reads as 1. An affix row holds
// type, value, refine level, locked and flag, in that order.
TEST_F(EquipReplies, APieceReadsItsHolesAffixesAndTextNumbers) {
    const EquipInfo plain = net::_parseEquipageInfo(Json::parse(R"({"0":"17","1":11020101})").value());
    EXPECT_EQ(plain.id, 17);
    EXPECT_EQ(plain.holeCount, 1);
    EXPECT_EQ(net::_parseEquipageInfo(Json::parse(R"({"5":0})").value()).holeCount, 1);
    const EquipInfo holed = net::_parseEquipageInfo(Json::parse(R"({"5":3,"12":[[26,40,12,1,0]]})").value());
    EXPECT_EQ(holed.holeCount, 3);
    ASSERT_EQ(holed.affixes.size(), 1u);
    EXPECT_EQ(holed.affixes[0].type, static_cast<AffixType>(26));
    EXPECT_EQ(holed.affixes[0].value, 40);
    EXPECT_EQ(holed.affixes[0].refineLevel, 12);
    EXPECT_TRUE(holed.affixes[0].locked);
    EXPECT_FALSE(holed.affixes[0].flag);
}

TEST_F(EquipReplies, WearingAndSellingChangeTheBag) {
    bag.addEquip({.id = 1, .templateId = 11020101});
    bag.addEquip({.id = 2, .templateId = 11020101});
    bag.addEquip({.id = 3, .templateId = 12030111});
    reply("LoadEquipage", R"({"loadIndex":2,"energyCur":40,"energyTime":90,"atk":33,"life":500})");
    EXPECT_TRUE(bag.getEquip(2)->equipped);
    EXPECT_EQ(player.energy, 40);
    // The reply's 90 seconds are added to the time of receipt, so the field holds a moment and not
    // a duration.
    EXPECT_EQ(player.energyTime, GlobalProxy::shared().receivedAt + 90);
    EXPECT_EQ(player.atk, 33);
    EXPECT_EQ(player.life, 500);
    reply("UnloadEquipage", R"({"unloadIndex":2,"atk":10})");
    EXPECT_FALSE(bag.getEquip(2)->equipped);
    EXPECT_EQ(player.atk, 10);

    // Coins can exceed 32 bits and may come as text. Id 99 is not in the bag and is passed over,
    // while 1 and 3 are removed.
    reply("SellEquipage", R"({"coin":"4000000000","sellIndexArray":[1,3,99]})");
    EXPECT_EQ(player.coin, 4'000'000'000);
    EXPECT_EQ(column(bag.equips, &EquipInfo::id), (std::vector<int>{2}));
    reply("SellEquipage", R"({"coin":-3})");
    EXPECT_EQ(player.coin, 0); // unsigned

    // The reply names no piece. The parser takes the id and the new lock state from the bag, so
    // both must be set before the command is answered.
    bag.protectId = 2;
    bag.protectFlag = true;
    reply("ProtectEquipage", "{}");
    EXPECT_TRUE(bag.getEquip(2)->locked);
    // With no such piece nothing is locked, but the command is still posted, which makes two
    // "ProtectEquipage" entries in the list below.
    bag.protectId = 50; // gone from the bag
    reply("ProtectEquipage", "{}");
    EXPECT_THAT(posted, ElementsAre("LoadEquipage", "UnloadEquipage", "SellEquipage", "SellEquipage", "ProtectEquipage",
                                    "ProtectEquipage"));
}

TEST_F(EquipReplies, ASaleAsksByTheQualityAndForgetsAPieceThatLeftTheBag) {
    load("Equipage.xml", group("properties", "<P id='12030111' q='2'/><P id='13040101' q='3'/>"
                                             "<P id='16040101' q='6'/><P id='17040101' q='7'/>"));
    // loadBaseInfo() fills in the quality from the table, so the table has to be loaded before any
    // piece is made.
    const auto piece = [&](int id, int templateId, bool worn = false) {
        EquipInfo added{.id = id, .templateId = templateId, .equipped = worn};
        added.loadBaseInfo();
        bag.addEquip(added);
    };
    piece(1, 12030111);
    piece(2, 13040101);
    piece(3, 16040101);
    piece(4, 17040101);
    piece(5, 13040101, true);
    // Quality 2 asks for a plain confirmation, 3 and 6 for the stronger one, and 7 for the plain
    // one again, so this is not a simple threshold. Being worn comes before quality: piece 5 has
    // quality 3 but gives Worn.
    EXPECT_EQ(getEquipSaleStep(1), EquipSaleStep::Confirm);
    EXPECT_EQ(getEquipSaleStep(2), EquipSaleStep::ConfirmSuper);
    EXPECT_EQ(getEquipSaleStep(3), EquipSaleStep::ConfirmSuper);
    EXPECT_EQ(getEquipSaleStep(4), EquipSaleStep::Confirm);
    EXPECT_EQ(getEquipSaleStep(5), EquipSaleStep::Worn);
    EXPECT_EQ(getEquipSaleStep(99), EquipSaleStep::None);

    EXPECT_TRUE(sellConfirm(2));
    EXPECT_EQ(request()["params"].toString(), R"({"index":[2]})");
    // The piece leaves the bag after the question was asked. sellConfirm() looks it up again,
    // returns false and sends nothing, so the count stays at the one request for piece 2.
    bag.remove(3);
    EXPECT_FALSE(sellConfirm(3));
    EXPECT_EQ(requestCount(), 1);
}

TEST_F(EquipReplies, DismantlingKeepsItsItemForTheRewardDialog) {
    bag.addEquip({.id = 8, .templateId = 11020101});
    bag.resolveId = 8;
    DungeonsProxy::shared().curAward.coin = 5;
    // "prop" is the gain, 4 of item 8300, and goes to the award. "propList" is the new total, 6,
    // and goes to the bag. The 5 coins left from an earlier award must be gone, or the dialog
    // would show them again.
    reply("ResolveEquipage", R"({"prop":[8300,4],"player":{"info":{"propList":{"8300":6}}}})");
    const TowerCurAward& award = DungeonsProxy::shared().curAward;
    EXPECT_EQ(award.coin, 0);
    EXPECT_EQ(award.propId, 8300);
    EXPECT_EQ(award.propCount, 4);
    EXPECT_THAT(props.props, ElementsAre(PropInfo{8300, 6}));
    EXPECT_EQ(bag.getEquip(8), nullptr);
}

TEST_F(EquipReplies, WholeBagsAndListsOfChangesAreReadApart) {
    props.syncProp(7000, 3);
    // This reply is read as a whole bag, so one without a list empties the bag.
    reply("ComposeGem", "{}");
    EXPECT_THAT(props.props, IsEmpty());

    props.syncProp(8000, 2);
    props.syncProp(7000, 1);
    // A list of pairs changes only the items it names. Its counts are totals and not additions:
    // 7000 goes from 1 to 3, and a count of 0 removes 8000.
    reply("BuyProp", R"({"coin":-20,"money":4,"propList":[[8000,0],[8100,5],[7000,3]]})");
    EXPECT_EQ(props.getItemCount(8000), 0);
    EXPECT_EQ(props.getItemCount(8100), 5);
    EXPECT_EQ(props.getItemCount(7000), 3);
    EXPECT_EQ(player.coin, -20); // read signed here

    // An object is the whole bag, so item 8100, which it does not name, is gone afterwards.
    reply("ComposeItem", info(R"("propList":{"7001":2,"7000":1})"));
    EXPECT_EQ(props.getItemCount(7001), 2);
    EXPECT_EQ(props.getItemCount(8100), 0);
}

TEST_F(EquipReplies, WorkOnAPieceReplacesItAndPostsWhatTheScreensAskFor) {
    bag.addEquip({.id = 9, .templateId = 11020101, .enhanceLevel = 2});
    // Result 0 is posted as 100 and result 1 as 101. The piece in the reply replaces the one with
    // the same id, so the bag still holds one.
    reply("IntensifyEquipage", R"({"coin":10,"result":0,"equipage":)" + wirePiece(9, 11020101, 5, R"(,"10":2)") + "}");
    EXPECT_EQ(objects.back().as<int>(), 100);
    reply("IntensifyEquipage", R"({"result":1,"equipage":)" + wirePiece(9, 11020101, 5, R"(,"10":3)") + "}");
    EXPECT_EQ(objects.back().as<int>(), 101);
    EXPECT_EQ(bag.getEquip(9)->enhanceLevel, 3);
    EXPECT_EQ(bag.getCount(), 1);

    // The new affixes wait in recastAffixes and the piece keeps its own, here none, until the
    // player saves.
    reply("ResetEquipageExt", R"({"coin":1,"resetEquipExt":{"0":9,"12":[[3,7,0,0,0],[4,8,0,0,0]]}})");
    EXPECT_EQ(bag.recastAffixes.size(), 2u);
    EXPECT_THAT(bag.getEquip(9)->affixes, IsEmpty());
    // Saving takes the affixes from the piece in the reply. The waiting list is not cleared and
    // still has its two entries.
    reply("ResetEquipageExtSave", R"({"equipage":)" + wirePiece(9, 11020101, 5, R"(,"12":[[3,7,0,0,0]])") + "}");
    EXPECT_EQ(bag.getEquip(9)->affixes.size(), 1u);
    EXPECT_EQ(bag.recastAffixes.size(), 2u);

    reply("EvolveEquipage", R"({"equipage":)" + wirePiece(9, 11020101, 5, R"(,"2":1)") +
                                R"(,"player":{"info":{"coin":7,"propList":{"8400":1}}}})");
    EXPECT_EQ(objects.back().as<EquipInfo>().evolveLevel, 1);
    EXPECT_EQ(player.coin, 7);

    bag.addEquip({.id = 10});
    bag.addEquip({.id = 11});
    // The reply carries only the new piece 12. The three pieces used up are known from mergeIds
    // alone, so it must be set before the reply is read.
    bag.mergeIds = {9, 10, 11};
    reply("MakeEquipageQuality", R"({"equipage":)" + wirePiece(12, 13040101, 1) + "}");
    EXPECT_EQ(column(bag.equips, &EquipInfo::id), (std::vector<int>{12}));
    EXPECT_EQ(objects.back().as<EquipInfo>().id, 12);
}

TEST_F(EquipReplies, ASuitPieceIsShownInTheAwardDialog) {
    bag.addEquip({.id = 20});
    props.syncProp(8500, 3);
    // One reply removes piece 20, adds piece 21 and sets item 8500 from 3 to 1. The dialog's name
    // is recorded when the parser asks for it; no dialog opens.
    reply("UpdateEquipage", R"({"coin":50,"delEquipage":20,"addEquipage":)" + wirePiece(21, 11020101, 9) +
                                R"(,"propList":[[8500,1]],"atk":70})");
    EXPECT_EQ(bag.getEquip(20), nullptr);
    EXPECT_NE(bag.getEquip(21), nullptr);
    EXPECT_EQ(props.getItemCount(8500), 1);
    EXPECT_EQ(player.atk, 70);
    EXPECT_THAT(dialogs, ElementsAre("AwardEquipDialog"));
}

TEST_F(EquipReplies, AnEnergyDrinkUsedFromTheBagRaisesTheEnergyAndAReplyWithoutItKeepsIt) {
    player.energy = 50;
    reply("UseProp", R"({"player":{"info":{"energyCur":60,"energyTime":120,"propList":{}}}})");
    EXPECT_EQ(player.energy, 60);
    EXPECT_EQ(player.energyTime, kNow + 120);
    // An absent energy field leaves the value at 60; it is not read as zero.
    reply("UseProp", R"({"player":{"info":{"propList":{}}}})");
    EXPECT_EQ(player.energy, 60);
}

TEST_F(EquipReplies, UsingItemsEndsWithTheWholeBagAndComparesTheLevel) {
    player.level = 3;
    props.syncProp(7000, 5);
    // The reward names item 7100, but the bag ends as just 7000, because the whole bag from
    // "player" is what remains. The user is saved at level 3 before level 4 is written, so that
    // the two can be compared.
    reply("UseProp", R"({"reward":{"coin":20,"propList":[[7100,1]]},"player":{"info":{"coin":"300","exp":9,
        "level":4,"propList":{"7000":4}},"battle":{"atk":1,"def":2,"life":3}}})");
    EXPECT_THAT(props.props, ElementsAre(PropInfo{7000, 4}));
    EXPECT_EQ(GlobalProxy::shared().reward.coin, 20);
    EXPECT_THAT(GlobalProxy::shared().reward.props, ElementsAre(PropInfo{7100, 1}));
    EXPECT_EQ(UserProxy::shared().savedUser.level, 3);
    EXPECT_EQ(player.level, 4);
    EXPECT_EQ(player.life, 3);

    // The level rises again, from 4 to 5, and the old one is saved, but this command posts no
    // "LevelUp" of its own.
    reply("UseItem", R"({"coin":5,"energyTime":60,"energyCur":8,"exp":1,"level":5})");
    EXPECT_EQ(player.energyTime, kNow + 60);
    EXPECT_EQ(UserProxy::shared().savedUser.level, 4);
    EXPECT_THAT(posted, ElementsAre("UseProp", "LevelUp", "UseItem"));

    reply("ExchangeCollection", R"({"player":{"info":{"pvpCoin":6,"propList":{"9000":1}}},
        "reward":{"pvpCoin":2,"propList":[[7100,1]]}})");
    EXPECT_EQ(ChallengeProxy::shared().pvpCoin, 6);
    EXPECT_THAT(props.props, ElementsAre(PropInfo{9000, 1})); // the reward's items were in the bag already
    EXPECT_THAT(GlobalProxy::shared().reward.props, ElementsAre(PropInfo{7100, 1}));
}

TEST_F(EquipReplies, TheGemFactoryWritesOnlyWhatWasSent) {
    props.factoryCache = {8101};
    props.identifyTimes = 3;
    // The three numbers are the gem, the identify count and the flag. The cache and identifyTimes
    // are absent from this reply and keep their values.
    reply("GemFactoryRef", R"({"gemFactory":[8102,2,0],"identifyTime":120})");
    EXPECT_EQ(props.factoryGem, 8102);
    EXPECT_EQ(props.identifyCount, 2);
    EXPECT_EQ(props.factoryFlag, 0);
    EXPECT_FLOAT_EQ(props.identifyTime, 120);
    EXPECT_THAT(props.factoryCache, ElementsAre(8101));
    EXPECT_EQ(props.identifyTimes, 3);
    // Here the cache is present but empty, and that does clear it. The posted value is the 250
    // coins from selling the waste.
    reply("GemFactoryIdentifyAll", R"({"coin":9,"sellWasteCoin":250,"gemFactoryCache":[],"identifyTimes":0})");
    EXPECT_THAT(props.factoryCache, IsEmpty());
    EXPECT_EQ(props.identifyTimes, 0);
    EXPECT_EQ(objects.back().as<int>(), 250);
}

TEST_F(EquipReplies, AnEmptyGrowthListKeepsTheOldOne) {
    UserProxy& users = UserProxy::shared();
    reply("Train", R"({"coin":1,"money":2,"trainTmpInfo":[3,-1,2]})");
    EXPECT_EQ(users.trainTempValues.values(), (std::vector<int>{3, -1, 2}));
    // Unlike the gem cache above, an empty growth list is ignored, so the earlier 3, -1, 2 stay on
    // offer.
    reply("Train", R"({"trainTmpInfo":[]})");
    EXPECT_EQ(users.trainTempValues.values(), (std::vector<int>{3, -1, 2}));
    // Saving writes the list sent as "trainInfo" to the lasting values and leaves the temporary
    // ones as they were.
    reply("TrainSave", R"({"battle":{"atk":44},"trainInfo":[5,4,6]})");
    EXPECT_EQ(users.trainValues.values(), (std::vector<int>{5, 4, 6}));
    EXPECT_EQ(users.trainTempValues.values(), (std::vector<int>{3, -1, 2}));
    EXPECT_EQ(player.atk, 44);
    reply("UpgradeTechnology", R"({"technologyPoint":7,"technologyInfo":[2,1,1]})");
    EXPECT_EQ(player.technologyPoint, 7);
    EXPECT_EQ(users.techLevels.values(), (std::vector<int>{2, 1, 1}));
    // A null list is passed over like an empty one, and the nine levels remain.
    reply("UpgradeProficiency", R"({"coin":3,"proficiencyInfo":null})");
    EXPECT_EQ(users.proficiencyLevels.size(), 9);
}

} // namespace
} // namespace velmora
