/*
 * Checks the rules kept by the player's proxies: VIP perks, energy, lessons, stats, map rewards,
 * saved switches, items, chats and challengers. The tests load just the tables they need, put
 * state straight into the shared proxies and then ask for the derived answer. The proxies read
 * each other, so a piece added to EquipProxy changes the player's strength and the lessons due,
 * and a new run takes its life from the user. Several tests change the state between two
 * questions, so the order of their lines matters.
 */
#include "tests/game/data/DataTest.h"

#include "engine/storage/Settings.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Player : public DataTest {
protected:
    UserProxy& player = UserProxy::shared();
    DungeonsProxy& dungeons = DungeonsProxy::shared();
};

TEST_F(Player, WithoutTablesEverythingIsZero) {
    // With no VIP table there are no levels to reach, so even a large pay leaves the level at 0.
    player.user.pay = 1000;
    EXPECT_EQ(player.getVipLevel(), 0);
    EXPECT_EQ(player.getVit() + player.getRewardCount() + player.getCreditMaxLevel(), 0);
    EXPECT_EQ(dungeons.getEliteCost() + dungeons.getBuyClearOutTimesCost() + PropProxy::shared().getIdentifyCost(), 0);
    EXPECT_EQ(ShopBuyItemInfo{.isSale = true}.getCurCost(), 0);
    EXPECT_FALSE(player.isLessonEnd(1, 1));
}

TEST_F(Player, VipLevelsAddTheirPerks) {
    load("Vip.xml", group("vip", "<vip pay='[10,50,200]' pvptimes='[2,-1]' lottery='[1,1,1]'/>"));
    load("Pvp.xml", group("pvp", "<Pvp times='5'/>"));
    // A pay of 199 has passed 50 but not 200, hence level 2. The level picks one entry of
    // pvptimes: 5 + 2 = 7 at level 1, while the -1 at level 2 and the missing entry at level 3 add
    // nothing.
    for (auto [pay, level, fights] : {std::tuple{9, 0, 5}, {10, 1, 7}, {199, 2, 5}, {9000, 3, 5}}) {
        player.user.pay = pay;
        EXPECT_EQ(player.getVipLevel(), level);
        EXPECT_EQ(player.getNumBuyPvpTimes(), fights);
    }
    EXPECT_EQ(ShopProxy::shared().getFreeLotteryCount(), 1);
    ShopProxy::shared().lotteryFreeTimes = 4;
    EXPECT_EQ(ShopProxy::shared().getFreeLotteryCount(), 0);
}

TEST_F(Player, EnergyComesFasterWithABonus) {
    load("Global.xml", group("player", "<Player energytime='6'/>"));
    // Six minutes are 360 seconds, divided by one plus the bonus and rounded up: 360 / 1.07 is
    // about 336.4 and gives 337.
    for (auto [bonus, seconds] : {std::pair{0, 360}, {20, 300}, {7, 337}}) {
        player.user.energyRecoverPercent = bonus;
        EXPECT_EQ(player.getEachEnergyTime(), seconds);
    }
    // The server counts the same, in the same precision (its prices test has this case).
    load("Global.xml", group("player", "<Player energytime='19'/>"));
    player.user.energyRecoverPercent = 14;
    // On paper 1140 / 1.14 is exactly 1000. The 1001 comes from rounding up a floating-point
    // quotient slightly above it, so another type or order of operations can change the result.
    EXPECT_EQ(player.getEachEnergyTime(), 1001);
}

TEST_F(Player, CodesAndTheOrderOfServers) {
    EXPECT_EQ(UserProxy::getInviteCode(123, 7), "07123");
    EXPECT_EQ(UserProxy::getInviteCode(123, 100), "100123");
    for (auto [id, status] : {std::pair{5, 2}, {6, 1}, {7, 3}, {8, 1}, {9, 99}})
        player.serverList.push_back({.id = id, .sts = ServerStatus(status)});
    player.sortServerList();
    // Status 1 comes first with the higher id ahead, then 3, then 99, and 2 is last.
    EXPECT_THAT(column(player.serverList, &ServerInfo::id), ElementsAre(8, 6, 7, 9, 5));
}

TEST_F(Player, ALessonIsDueUntilItIsFinishedOrNeedless) {
    load("Lesson.xml", group("part", "<Part id='2' finish='[2]'><Step id='1' next='2'/><Step id='2' next='3'/>"
                                     "<Step id='3' next='-1'/></Part><Part id='3'/><Part id='7'/>"));
    // Step 2 is in the finish list, so the lesson counts as done there although its steps run on
    // to 3.
    for (auto [step, due] : {std::pair{1, true}, {2, false}, {3, false}, {4, false}}) {
        player.guideSteps[2] = step;
        EXPECT_EQ(player.canLesson(2), due) << step;
    }
    EXPECT_FALSE(player.canLesson(5));
    EXPECT_TRUE(player.canLesson(LessonId::kTrain) && player.canLesson(LessonId::kEnhance));
    // One trained value and one enhanced piece make both lessons needless, though no step of
    // either was recorded.
    player.trainValues = std::vector{0, 1, 0};
    EquipProxy::shared().addEquip({.enhanceLevel = 1});
    EXPECT_FALSE(player.canLesson(LessonId::kTrain) || player.canLesson(LessonId::kEnhance));
}

TEST_F(Player, StatsAndBadges) {
    load("Player.xml", group("player", "<P id='1' v='[60,15,0,15]'/>"));
    load("Technology.xml", group("technology", "<Tech level='2' lifecost='[30]'/>"));
    load("Global.xml", group("level", "<Gift id='1'/><Gift id='2'/><Gift id='3'/>"));
    EquipProxy::shared().addEquip({.id = 1, .equipped = true, .affixes = {{AffixType::Str, 100}}});
    EquipProxy::shared().addEquip({.id = 2, .affixes = {{AffixType::Str, 1000}}});
    player.trainValues = std::vector{5, 0, 4};
    // The second number of v gives 15, training 5 and the worn piece 100, together 120; the 1000
    // is on a piece that is not worn.
    EXPECT_EQ(player.getStr(), 120);
    EXPECT_TRUE(player.isTrainMark());
    player.trainValues = std::vector{5, 0, 5};
    EXPECT_EQ(player.getRewardCount(), 1);

    player.user.technologyPoint = 30;
    EXPECT_EQ(player.getRewardCount(), 1) << "technology is not open yet";
    player.user.level = 2;
    player.levelRewards = {1};
    // At level 2 the second gift is due and the first is claimed; the 30 points now cover the
    // lifecost of 30, which makes two rewards.
    EXPECT_EQ(player.getRewardCount(), 2);
    player.techLevels = std::vector{0, 0, 1};
    EXPECT_FALSE(player.isTechMark());
}

TEST_F(Player, MapRewardsAndRisingPrices) {
    load("Map.xml", group("map", "<Map id='1'/><Map id='2'/><Map id='3'/>"));
    load("Elite.xml", group("property", "<EP money='[20,40]'/>"));
    load("Global.xml", group("dungeonReward", "<Gift id='110'/><Gift id='210'/><Gift id='310'/>") +
                           group("clearout", "<clearout money='[1,2,3]'/>"));
    dungeons.dungeonMax = 305;
    dungeons.dungeonRewards = {110};
    // A gift is due once dungeonMax has passed its id: 110 is claimed, 210 is open, and 310 still
    // lies beyond 305.
    EXPECT_THAT(dungeons.getDungeonRewardList(), ElementsAre(210));
    EXPECT_EQ(dungeons.getNextDungeonReward(), 310);
    dungeons.dungeonMax = 401;
    EXPECT_EQ(dungeons.getNextDungeonReward(), -1);

    dungeons.eliteResetCount = 9;
    EXPECT_EQ(dungeons.getEliteCost(), 40);
    // The price rises after every ten purchases and stays at the last entry: 9 / 10 = 0 reads 1,
    // 10 / 10 = 1 reads 2, and 500 runs past the list and reads 3.
    for (auto [bought, price] : {std::pair{9, 1}, {10, 2}, {500, 3}}) {
        dungeons.buyClearoutTimes = bought;
        EXPECT_EQ(dungeons.getBuyClearOutTimesCost(), price);
    }
}

TEST_F(Player, TheDevicesSwitchesKeepTheirDefaultsAndKeys) {
    EXPECT_FALSE(DungeonsProxy::isArrowTip());
    EXPECT_TRUE(DungeonsProxy::isEatHPTip() && DungeonsProxy::isSkipCaption() && DungeonsProxy::getAnimEnabled());
    DungeonsProxy::saveArrowTip(true);
    DungeonsProxy::saveEatHPTip(false);
    DungeonsProxy::saveAnimEnabled(false);
    // The stored keys are not the method names, and a changed key would lose the choice a device
    // has saved.
    EXPECT_THAT(*Files::shared().readWritable(Settings::kFileName),
                testing::AllOf(testing::HasSubstr("\"ArrowTip\""), testing::HasSubstr("\"HPTip\""),
                               testing::HasSubstr("\"DungeonAnimSpeed\"")));

    // Dropping the singletons forces the values to come back from the file rather than from
    // memory, so the writable directory must be set again before they are read.
    resetSingletons();
    Files::shared().setWritableDirectory(folder.path());
    EXPECT_TRUE(DungeonsProxy::isArrowTip());
    EXPECT_FALSE(DungeonsProxy::isEatHPTip() || DungeonsProxy::getAnimEnabled());
}

TEST_F(Player, ANewRunAndANewFightStartFromThePlayer) {
    player.user.life = 120;
    TowerInfo& run = dungeons.tower;
    run = {.isSpecial = true, .node = 3, .stageId = 305, .stageEvent = StageEvent::Shrine, .money = 4, .drops = {{}}};
    run.clear();
    EXPECT_EQ(std::tuple(run.life, run.money, run.stageEvent), std::tuple(120, 0, StageEvent::None));
    EXPECT_TRUE(run.drops.empty());
    EXPECT_EQ(dungeons.getCurStageName(), "3-5 s0305");

    BattleInfo& battle = FightProxy::shared().battle;
    battle.selfSide = 1;
    EXPECT_EQ(&battle.getTarget(true), &battle.targets[1]);
    battle.clear();
    // After clear selfSide is 0 again, so the other side is targets[1]. Comparing addresses tells
    // the sides apart even if their contents are equal.
    EXPECT_EQ(&battle.getTarget(false), &battle.targets[1]);
    EXPECT_EQ(battle.getTarget(false).maxLife, 120);
    EXPECT_EQ(battle.getTarget(true).avatarPic, "avatar_1.jpg");
}

TEST_F(Player, TheItemBagKeepsMaterialsFirst) {
    load("ExchangeCode.xml", group("exchange_collection", "<Box id='1' cost='[[9001,2],[500,1]]'/>"));
    PropProxy& bag = PropProxy::shared();
    for (int id : {9001, 1205, 1104, 500, 2150, 2100, 8110, 8109}) bag.syncProp(id, 1);
    EXPECT_THAT(column(bag.getPropList(ItemTType::Normal), &PropInfo::id), ElementsAre(2100, 1104, 2150, 1205, 500));
    EXPECT_THAT(bag.getPropList(ItemTType::MergeableGem), ElementsAre(PropInfo{8109, 1}));
    EXPECT_FALSE(bag.canExchange(9001));
    // syncProp adds to what is held: 1 + 1 = 2 meets the cost of two 9001 and one 500.
    bag.syncProp(9001, 1);
    EXPECT_TRUE(bag.canExchange(9001));
    // syncWithDelProp sets the count instead, so 9001 ends at 5 rather than 7, and a count of 0
    // removes the entry.
    bag.syncWithDelProp(500, 0);
    bag.syncWithDelProp(9001, 5);
    EXPECT_FALSE(bag.getProp(500));
    EXPECT_EQ(bag.getItemCount(9001), 5);
}

TEST_F(Player, TheIdleBagCountsEveryItem) {
    load("Global.xml", group("plugin", "<P extend='[100,20]'/>"));
    HookProxy& hook = HookProxy::shared();
    for (int id : {9, 4, 9}) hook.addProp(id, 2, HookBagType::Luck);
    hook.addEquip({}, HookBagType::Normal);
    hook.bagMax = 70;
    // Equal ids merge and the list is sorted by id. The total counts pieces, not entries: 2 + 4 +
    // 1 = 7.
    EXPECT_THAT(hook.luckProps, ElementsAre(PropInfo{4, 2}, PropInfo{9, 4}));
    EXPECT_EQ(hook.getAllCount(), 7);
    EXPECT_EQ(hook.getBagExtendCost(), 140);
}

TEST_F(Player, ChatLinesAreFiledByPeerAndTime) {
    player.user.gid = 1;
    MessageProxy& mail = MessageProxy::shared();
    const auto add = [&](int from, int to, int time, const char* name, int read) {
        mail.addChat(
            {{"gid", from}, {"to", to}, {"time", time}, {"name", name}, {"flag", read}, {"msg", {{"msg", name}}}});
    };
    add(42, 1, 20, "now", 0);
    add(7, 1, 30, "other", 0);
    // The player's own line is filed under its receiver, 42. It arrives last but has the earliest
    // time, so it moves ahead of the other line and leaves the chat's name alone.
    add(1, 42, 10, "before", 1);
    EXPECT_THAT(column(mail.chats, &ChatInfo::gid), ElementsAre(7, 42));
    const ChatInfo& chat = *mail.getChat(42);
    EXPECT_THAT(column(chat.items, &ChatItemInfo::msg), ElementsAre("before", "now"));
    EXPECT_FALSE(chat.items[0].fromPeer);
    EXPECT_EQ(std::pair(chat.name, chat.unread), std::pair(std::string("now"), 1));
    EXPECT_EQ(mail.getUnreadCount(false, true), 2);
}

TEST_F(Player, AFreeChallengeBorrowsFromTheOtherLists) {
    ChallengeProxy& arena = ChallengeProxy::shared();
    arena.freedomMiddle = {{.gid = 1}, {.gid = 2}};
    arena.freedomLower = {{.gid = 3}, {.gid = 4}};
    // Gid 3 is borrowed from the lower list to make three. The call uses the lists up: a second
    // one finds nobody, and 4 is not handed out.
    EXPECT_THAT(column(arena.getFreedomChallenger(), &ChallengeEnemyInfo::gid), ElementsAre(3, 1, 2));
    EXPECT_THAT(arena.getFreedomChallenger(), IsEmpty());
    EXPECT_THAT(arena.freedomLower, IsEmpty());
}

} // namespace
} // namespace velmora
