/*
 * Checks equipment arithmetic and the upkeep of the equipment bag against small tables written
 * into the tests. SetUp loads the tables, piece completes an EquipInfo from them, and the tests
 * compare its getters with sums worked out by hand, so a table has to be loaded before the piece
 * is built. Some answers also depend on the pay and level in the shared UserProxy, which are set
 * just before asking. The last tests go through the shared EquipProxy and look at what is worn,
 * counted or suggested.
 */
#include "tests/game/data/DataTest.h"

#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The second digit of an id matches q in the table below, and the next two match t where it is
// given: 13020101 has q 3 and t 2.
constexpr int kPlain = 11020101, kGold = 13020101, kSuitHelm = 15000111, kSuitWeapon = 15020101, kPurple = 16070711;
constexpr int kPriceless = 14020101;
constexpr int kLargest = std::numeric_limits<int>::max();

class Equipment : public DataTest {
protected:
    void SetUp() override {
        load("Equipage.xml",
             group("properties",
                   "<P id='11020101' q='1' t='2' l='1' s='10'/><P id='13020101' q='3' t='2' l='10' s='1000'/>"
                   "<P id='15000111' q='5' t='0' s='1000'/><P id='15020101' q='5' t='2'/>"
                   "<P id='16070711' q='6' t='7'/><P id='14020101' q='4' s='2000000000'/>"));
        // Both lists are indexed by the current enhance level, counted from 0, so level 2 reads
        // factor 30 and chance 80.
        load("Intensify.xml", group("intensify", "<I enhance='[10,20,30,40,50,60,70,80,90,200]' "
                                                 "chance='[120,95,80,70,60,50,40,30,20,15]'/>"));
        load("Global.xml", group("recast", "<R cost='[100,1.5,0,2]'/>") + group("open", "<open refine='20'/>"));
        load("Vip.xml", group("vip", "<vip pay='[10]' intensify='[8]'/>"));
    }

    static EquipInfo piece(EquipInfo equip) {
        equip.loadBaseInfo();
        return equip;
    }
};

TEST_F(Equipment, RefiningDoublesAnAffixEveryTenLevels) {
    const Affix affix{.type = AffixType::Attack, .value = 5, .refineLevel = 19};
    // The value doubles per ten levels and runs straight in between: 5, 10 and 20 at levels 0, 10
    // and 20, so 15 lies halfway with 15. Level 1 is 5.5, rounded to 6. Level 900 would leave the
    // int range and stops at its maximum.
    for (auto [level, value] : {std::pair{0, 5}, {1, 6}, {15, 15}, {20, 20}, {900, kLargest}})
        EXPECT_EQ(affix.getRefineValueByLevel(level), value) << level;
    EXPECT_EQ(affix.getNextRefineValue(), 20);
    EXPECT_EQ(affix.getMaxRefineValue(1), 20);
    EXPECT_EQ(affix.getRefineValueStr(), "+19");
    EXPECT_EQ((Affix{AffixType::Drop, 7}.getRefineValueStr()), "+7%");
}

TEST_F(Equipment, OnlyMatchingAffixesAddToTheMainProperty) {
    const std::vector<Affix> affixes{
        {AffixType::Attack, 1, 10}, {AffixType::Str, 10}, {AffixType::Dex, 100}, {AffixType::Vit, 1000}};
    // The tens digit of the id decides what matches: 0 takes Attack once and Str twice, 1 + 2 * 10
    // = 21; 1 takes Dex twice; 2 takes Vit four times. Refining is left out of this sum.
    for (auto [id, sum] : {std::pair{11020101, 21}, {11020111, 200}, {11020121, 4000}})
        EXPECT_EQ(piece({.templateId = id, .affixes = affixes}).getAffixProperty(), sum);
    const EquipInfo sword = piece({.templateId = kPlain, .mainValue = 25, .enhanceLevel = 3, .affixes = affixes});
    EXPECT_EQ(sword.getRefineAffixProperty(), 22);
    EXPECT_EQ(sword.getEnhanceMainProperty(), 34);
}

TEST_F(Equipment, Prices) {
    const EquipInfo gold =
        piece({.templateId = kGold,
               .enhanceLevel = 2,
               .evolveLevel = 1,
               .affixes = {{.refineLevel = 9, .locked = true}, {.refineLevel = 18, .locked = true}}});
    EXPECT_EQ(gold.getEnhanceNeedCoin(), 2300);
    EXPECT_EQ(gold.getEnhanceNeedMoney(), 5);
    EXPECT_EQ(gold.getRecastCoin(), 1350);
    EXPECT_EQ(gold.getRecastMoney(), 0) << "no divisor";
    EXPECT_EQ(gold.getSellPrize(), 4080);
    EXPECT_EQ(gold.getRefineCoin(0), 667);
    EXPECT_EQ(gold.getRefineCoin(2), 0);

    const RefineCosts far = gold.getRefineAllCoin(0), near = gold.getRefineAllCoin(1);
    // Level 9 is eleven steps below the cap of 20: ten cost 8170 and the last one, 19 to 20, costs
    // 1334, together 9504.
    EXPECT_EQ(std::tuple(far.canTen, far.tenCost, far.allCost, far.maxLevel), std::tuple(true, 8170, 9504, 20));
    EXPECT_EQ(std::tuple(near.canTen, near.tenCost, near.allCost), std::tuple(false, 0, 967 + 1334));

    EXPECT_EQ(piece({.templateId = kSuitHelm, .enhanceLevel = 2, .evolveLevel = 1}).getEnhanceNeedCoin(), 500);
    const EquipInfo dear = piece({.templateId = kPriceless, .evolveLevel = 3});
    EXPECT_EQ(dear.getEnhanceNeedCoin(), kLargest);
    EXPECT_EQ(dear.getSellPrize(), kLargest);
}

// A downloaded list shorter than the levels: past its end a factor and a chance are 0. The server's own test has the
// same case, so that both price the work alike.
TEST_F(Equipment, PastTheEndOfTheFactorsTheyAreNought) {
    load("Intensify.xml", group("intensify", "<I enhance='[10,20,30]' chance='[120,95,80]'/>"));
    const EquipInfo gold = piece({.templateId = kGold, .enhanceLevel = 3, .evolveLevel = 1});
    EXPECT_EQ(gold.getEnhanceNeedCoin(), 0);
    // The missing chance counts as 0, and the result is lifted to the lowest chance, 10.
    EXPECT_EQ(gold.getEnhanceChance(), 10);
    EXPECT_EQ(gold.getSellPrize(), 1420);
}

TEST_F(Equipment, EnhanceChance) {
    struct Case {
        int templateId, level, evolved, pay, chance;
    };
    // Gold at level 2 reads 80; one evolution takes 10 and the first VIP level adds 8, giving 78.
    // At level 1 the same sum is 95 - 10 + 8 = 93, held to 90. At level 9 two evolutions push 15
    // below the floor of 10.
    for (Case c : {Case{kGold, 2, 0, 0, 80},
                   {kGold, 2, 1, 10, 78},
                   {kGold, 1, 1, 10, 90},
                   {kGold, 9, 2, 0, 10},
                   {kPurple, 0, 0, 0, 70},
                   {kPurple, 2, 0, 0, 40},
                   {kPurple, 8, 0, 0, 10}}) {
        UserProxy::shared().user.pay = c.pay;
        EXPECT_EQ(
            piece({.templateId = c.templateId, .enhanceLevel = c.level, .evolveLevel = c.evolved}).getEnhanceChance(),
            c.chance);
    }
}

TEST_F(Equipment, EvolvingAndRefiningStopAtTheirCaps) {
    EquipInfo gold =
        piece({.templateId = kGold, .enhanceLevel = 9, .evolveLevel = 1, .affixes = {{AffixType::Life, 1, 19}}});
    EXPECT_FALSE(gold.canContinueEvolve() || gold.canContinueRefine());
    gold.enhanceLevel = 10;
    UserProxy::shared().user.level = 20;
    EXPECT_TRUE(gold.canContinueEvolve() && gold.canContinueRefine());
    gold.evolveLevel = 2;
    // The second evolution raised the refine cap from 20 to 30, so the affix must stand at 30 to
    // be full again.
    gold.affixes[0].refineLevel = 30;
    EXPECT_FALSE(gold.canContinueEvolve() || gold.canContinueRefine());
}

TEST_F(Equipment, NameColours) {
    EXPECT_EQ(piece({.templateId = kPlain}).getNameColor(), EquipQualityColor_White);
    EXPECT_EQ(piece({.templateId = kPlain, .affixes = {{}}}).getNameColor(), EquipQualityColor_Blue);
    EXPECT_EQ(piece({.templateId = kPurple}).getNameColor(), EquipQualityColor_Purple);
    EXPECT_EQ(EquipInfo::getNameColor(kPurple), EquipQualityColor_White);
}

TEST_F(Equipment, APieceTakesOneGemOfAKind) {
    for (int id : {8001, 8002, 8103, 8201, kOreId}) PropProxy::shared().syncProp(id, 1);
    const EquipInfo sword = piece({.templateId = kGold, .gems = {8001, 8101}});
    // Slot 0 holds 8001, so another 80xx may replace it, but not the same id. 8103 is out because
    // 8101, of the same kind, sits in slot 1.
    EXPECT_THAT(EquipProxy::shared().getGemChangeList(sword, 0), ElementsAre(PropInfo{8002, 1}, PropInfo{8201, 1}));
    EXPECT_THAT(EquipProxy::shared().getGemChangeList(sword, 2), ElementsAre(PropInfo{8201, 1}));
    EXPECT_FALSE(sword.canSell());
}

TEST_F(Equipment, WearingAPieceTakesOffTheOtherOfItsSlot) {
    EquipProxy& bag = EquipProxy::shared();
    bag.addEquip(piece({.id = 1, .templateId = kPlain, .equipped = true, .affixes = {{AffixType::Drop, 5}}}));
    bag.addEquip(piece({.id = 2, .templateId = kGold}));
    // Adding an id that is already there replaces the stored piece, which is why the count below
    // is 3.
    bag.addEquip(piece({.id = 2, .templateId = kSuitWeapon, .affixes = {{AffixType::Drop, 3}}}));
    bag.addEquip(piece({.id = 3, .templateId = kSuitHelm, .equipped = true}));
    bag.load(2);
    bag.load(99);
    bag.remove(99);
    EXPECT_EQ(bag.getCount(), 3);
    EXPECT_EQ(bag.getLoadedEquip(EquipType::Weapon)->id, 2);
    // The drop of 5 is on the piece just taken off, so the 3 of the worn one counts.
    EXPECT_EQ(bag.getHighestDrop(), 3);
    EXPECT_EQ(bag.getSuitCount(kSuitHelm), 2);
}

TEST_F(Equipment, TheTutorialFindsABetterPieceThatCanBeWorn) {
    EquipProxy& bag = EquipProxy::shared();
    bag.addEquip(piece({.id = 1, .templateId = kPlain, .mainValue = 15, .equipped = true}));
    bag.addEquip(piece({.id = 2, .templateId = kGold, .mainValue = 40}));
    // The better piece needs level 10, which the player has not reached yet.
    EXPECT_EQ(bag.getChangeGuideType(), EquipType::None);
    UserProxy::shared().user.level = 10;
    EXPECT_EQ(bag.getChangeGuideType(), EquipType::Weapon);
    EXPECT_EQ(std::pair(bag.guideIndex, bag.guideFlag), std::pair(0, 1));
}

} // namespace
} // namespace velmora
