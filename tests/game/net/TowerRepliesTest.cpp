// The replies of a tower run, an elite fight and a special run, with values worked out by hand from the protocol.
#include "engine/base/World.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the replies of tower, elite and special runs into the shared proxies and checks the run,
// the step award, the fight record and the player together. Two times are kept two seconds apart,
// kNow for the world clock and kTick for receivedAt, so an energy end time shows which of them it
// was counted from. Replies differ in what they add, replace or leave alone, so most tests plant
// old values first. The tutorial test calls the commands themselves and expects no request to be
// sent.
constexpr std::int64_t kNow = 1'800'000'000, kTick = 1'799'999'998;

// The order of the pieces is kept, so comparing with ElementsAre checks both which drops there are
// and the order they were added in.
std::vector<int> ids(const std::vector<EquipInfo>& pieces) {
    return column(pieces, &EquipInfo::id);
}

class TowerReplies : public CommandTest {
protected:
    // The two lives differ on purpose: 200 is the player's full life, which fights use as the
    // hero's maximum, and 150 is what is left in the run, from which a boss fight's lifeLost is
    // counted.
    TowerReplies() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
        GlobalProxy::shared().receivedAt = kTick;
        player.life = 200;
        tower.life = 150;
    }

    UserVO& player = UserProxy::shared().user;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // The run and the step award are parts of the same proxy as dungeons, so a reply that writes
    // to the proxy shows through all three names.
    TowerInfo& tower = DungeonsProxy::shared().tower;
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    BattleInfo& battle = FightProxy::shared().battle;
};

TEST_F(TowerReplies, AStartAddsTheHelperAndReadsTheStage) {
    // The helper's award is added to what the run already has: 5 + 3 = 8 for atk and 2 + 4 = 6 for
    // def.
    tower.atk = 5;
    tower.def = 2;
    // The mark of a special run is planted to show that an ordinary start clears it.
    tower.isSpecial = true;
    reply("DungeonStart", R"({"award":{"atk":3,"def":4},"energyCur":17,"energyTime":120,"dungeonCur":[1203,2],
                              "player":{"dungeon":{"anim":1,"chance":0}}})");
    EXPECT_EQ(tower.atk, 8);
    EXPECT_EQ(tower.def, 6);
    EXPECT_EQ(player.energy, 17);
    // The 120 seconds count from receivedAt and not from the world clock, giving 1,800,000,118.
    EXPECT_EQ(player.energyTime, kTick + 120);
    EXPECT_EQ(tower.stageId, 1203);
    EXPECT_EQ(tower.road, 2);
    EXPECT_FALSE(tower.isSpecial);
    EXPECT_EQ(dungeons.animStage, 1);
    EXPECT_EQ(tower.stageEvent, StageEvent::None);
    EXPECT_THAT(posted, ElementsAre("DungeonStart"));

    // An empty reply clears the stage and the road, so 1203 and 2 do not linger from the start
    // before.
    reply("DungeonStart", "{}");
    EXPECT_EQ(tower.stageId, 0);
    EXPECT_EQ(tower.road, 0);
}

TEST_F(TowerReplies, TheStageEventIsARaidBossBeforeTheShrine) {
    struct Case {
        bool raidBoss, shrineOn;
        int chance;
        StageEvent event;
    };
    // The first row has everything on, and the raid boss wins. The other rows take conditions away
    // one at a time: the shrine needs both its event and a chance of 1.
    for (const Case& c : {Case{true, true, 1, StageEvent::Raid}, Case{false, true, 1, StageEvent::Shrine},
                          Case{false, false, 1, StageEvent::None}, Case{false, true, 0, StageEvent::None}}) {
        // Bosses and events are emptied for each row, since a leftover from the row before would
        // change which event is chosen.
        dungeons.raidBosses.clear();
        // The boss is keyed by 305, the same stage that dungeonCur sends; that match is what makes
        // it count for the start.
        if (c.raidBoss) dungeons.raidBosses[305] = {305, RaidType::Normal};
        StaticGlobal::shared().events.clear();
        if (c.shrineOn) StaticGlobal::shared().events[27] = {.id = 27, .forever = true};
        reply("DungeonStart",
              R"({"dungeonCur":[305,1],"player":{"dungeon":{"chance":)" + std::to_string(c.chance) + "}}}");
        EXPECT_EQ(tower.stageEvent, c.event) << c.raidBoss << c.shrineOn << c.chance;
    }
}

TEST_F(TowerReplies, ABoxAddsItsFindsToTheRunAndTheBags) {
    PropProxy::shared().syncProp(8000, 3);
    // A life loss left by an earlier step has to be gone after the box is read.
    award.lifeLost = 9;
    // The coin comes as text and is larger than 32 bits can hold, so it must be read as a 64-bit
    // number. The award's money of -5 reads as 0 and is separate from the 12 in info, which is the
    // player's new total.
    reply("DungeonOpenBox", R"({"award":{"coinInfo":30,"moneyInfo":-5,"equipageInfoList":[)" +
                                wirePiece(41, 11020101, 15) + R"(],"propInfoList":[[8000,2]]},
                                "info":{"coin":"4000000000","money":12}})");
    EXPECT_EQ(award.coin, 30);
    EXPECT_EQ(award.money, 0);
    EXPECT_EQ(award.lifeLost, 0);
    ASSERT_TRUE(award.equip);
    EXPECT_EQ(award.equip->id, 41);
    EXPECT_THAT(ids(tower.drops), ElementsAre(41));
    // A box's piece enters the bag at once as well as the run's drops, unlike a monster's.
    EXPECT_NE(EquipProxy::shared().getEquip(41), nullptr);
    EXPECT_EQ(award.propId, 8000);
    EXPECT_EQ(award.propCount, 2);
    EXPECT_THAT(tower.dropProps, ElementsAre(8000));
    EXPECT_EQ(PropProxy::shared().getItemCount(8000), 5); // the server sends what the box gave
    EXPECT_EQ(player.coin, 4'000'000'000);
    EXPECT_EQ(player.money, 12);

    // A negative total is held at 0.
    reply("DungeonOpenBox", R"({"info":{"coin":-7}})");
    EXPECT_EQ(player.coin, 0);
}

TEST_F(TowerReplies, AWonMonsterFightAddsItsAwardAndKeepsOnlyTheDropInTheStepAward) {
    // Nothing is reset between the two commands, so both awards add up: exp 10 + 5 + 5 = 20 and
    // coin 20 + 7 + 7 = 34. The drops double in the same way.
    tower.exp = 10;
    tower.coin = 20;
    // Planted positions of both kinds must be gone once a fight has been read.
    tower.atkPositions = {{1, 1}};
    tower.lifePositions = {{2, 2}};
    award.coin = 99;
    for (const std::string cmd : {"DungeonFightMonsterByPos", "SpecialFightMonsterByPos"}) {
        reply(cmd, R"({"win":1,"lifeCur":130,"award":{"exp":5,"coin":7,"drop":{"equipageInfoList":[)" +
                       wirePiece(8, 1, 1) + "," + wirePiece(9, 1, 1) + R"(],"propInfoList":[[7000,4]]}},
                       "round":{"round":[[[0,1,1,1,0,0,0,12,0,0,0,0]]],"playerBattleInfo":{"life":180},
                                "bossBattleInfo":{"life":60}}})");
        EXPECT_EQ(posted.back(), cmd);
    }
    EXPECT_TRUE(battle.win);
    EXPECT_EQ(battle.getTarget(true).maxLife, 200);
    // The record takes the hero's life from playerBattleInfo, while the run takes lifeCur, 130
    // here. The maximum of 200 is the player's own life; the enemy's 60 serves as both life and
    // maximum.
    EXPECT_EQ(battle.getTarget(true).life, 180);
    EXPECT_EQ(battle.getTarget(false).life, 60);
    EXPECT_EQ(battle.getTarget(false).maxLife, 60);
    EXPECT_EQ(battle.getStep(0, 0)->damage, 12);
    EXPECT_EQ(tower.life, 130);
    EXPECT_EQ(tower.exp, 20);
    EXPECT_EQ(tower.coin, 34);
    // The planted 99 is cleared and the fight's exp and coin go to the run alone, so the step
    // award holds only the drop.
    EXPECT_EQ(award.coin, 0);
    EXPECT_EQ(award.exp, 0);
    // With several pieces dropped, the step award keeps the last one, 9 after 8, while the run
    // keeps both.
    EXPECT_EQ(award.equip->id, 9);
    EXPECT_EQ(award.propId, 7000);
    // The prop's id is kept, but its count stays 0 even though 4 were sent.
    EXPECT_EQ(award.propCount, 0);
    EXPECT_THAT(ids(tower.drops), ElementsAre(8, 9, 8, 9));
    EXPECT_THAT(tower.dropProps, ElementsAre(7000, 7000));
    EXPECT_EQ(EquipProxy::shared().getEquip(8), nullptr); // a monster's drop waits for the end of the run
    EXPECT_THAT(tower.atkPositions, IsEmpty());
    EXPECT_THAT(tower.lifePositions, IsEmpty());
}

TEST_F(TowerReplies, ALostMonsterFightSettlesTheRunAndEndsTheHero) {
    // These old drops show that a lost fight replaces the run's lists with the totals under
    // dungeon and does not add to them.
    tower.drops = {EquipInfo{.id = 3}};
    tower.dropProps = {1, 2};
    reply("DungeonFightMonsterByPos", R"({"win":0,"lifeCur":40,"dungeon":{"exp":4,"coin":5,"money":6,
        "equipageInfoList":[)" + wirePiece(12, 1, 1) +
                                          R"(],"propList":[[7001,1],[7002,1]]}})");
    EXPECT_FALSE(battle.win);
    // The loss sets the run's life to 0 whatever lifeCur says, here 40.
    EXPECT_EQ(tower.life, 0);
    EXPECT_EQ(tower.exp, 4);
    EXPECT_EQ(tower.coin, 5);
    EXPECT_EQ(tower.money, 6);
    EXPECT_THAT(ids(tower.drops), ElementsAre(12));
    EXPECT_THAT(tower.dropProps, ElementsAre(7001, 7002));
    EXPECT_FALSE(award.equip);
}

TEST_F(TowerReplies, AWonBossFightKeepsTheLifeLostAndTheDropsInTheRecord) {
    // The reply does not name the boss, so bossId has to be set beforehand; the picture names
    // b1004.png and eb_1004.png depend on it.
    FightProxy::shared().bossId = 1004;
    tower.coin = 1;
    reply("DungeonFightBossByPos", R"({"win":1,"lifeCur":110,"round":[[[0,1,1,0,0,0,0,0]]],
        "heros":[{"pos":1,"type":1,"lifeCur":110,"life":200}],"enemys":[{"pos":1,"type":2,"lifeCur":0,"life":90}],
        "award":{"exp":30,"coin":40,"drop":{"equipageInfoList":[)" +
                                       wirePiece(20, 1, 1) + R"(],
        "propInfoList":[[7100,1]]}}})");
    EXPECT_EQ(battle.kind, FightKind::TowerBoss);
    EXPECT_EQ(battle.getTarget(true).life, 110);
    EXPECT_EQ(battle.getTarget(true).units[0]["life"].asInt(), 200);
    // The enemy's life in the record comes from its life of 90, not from its lifeCur, which is 0
    // after the win.
    EXPECT_EQ(battle.getTarget(false).life, 90);
    EXPECT_EQ(battle.getTarget(false).bigPic, "b1004.png");
    EXPECT_EQ(battle.getTarget(false).avatarPic, "eb_1004.png");
    EXPECT_FALSE(battle.getStep(0, 0)->hit);
    // The loss is measured against the run's life before it is overwritten: 150 - 110 = 40. The
    // order matters, because after the write the difference would be 0.
    EXPECT_EQ(award.lifeLost, 40);
    EXPECT_EQ(tower.life, 110);
    EXPECT_EQ(battle.result.exp, 30);
    EXPECT_EQ(battle.result.coin, 40);
    // Boss awards go to two places: the record's result holds the 40 alone, and the run adds it to
    // its own 1.
    EXPECT_EQ(tower.coin, 41);
    EXPECT_THAT(ids(battle.result.drops), ElementsAre(20));
    EXPECT_THAT(ids(tower.drops), ElementsAre(20));
    EXPECT_EQ(award.propId, 7100);

    // An empty drop adds nothing, so piece 20 stays alone in the run. The loss now counts from the
    // 110 left by the first fight: 110 - 100 = 10.
    reply("DungeonFightBossByPos", R"({"win":1,"lifeCur":100,"award":{"drop":{}}})");
    EXPECT_THAT(ids(tower.drops), ElementsAre(20));
    EXPECT_EQ(award.lifeLost, 10);
}

TEST_F(TowerReplies, ALostBossFightKeepsTheHerosLife) {
    tower.dropProps = {5};
    // Both prop lists are sent to show which one a lost boss fight reads: propInfoList gives 7200,
    // and propList is passed over. A lost monster fight reads propList instead.
    reply("DungeonFightBossByPos", R"({"win":0,"lifeCur":0,"dungeon":{"exp":3,"propList":[[1,1]],
                                       "propInfoList":[[7200,2]]}})");
    // The run keeps its 150 although the reply says 0, in contrast to a lost monster fight, which
    // ends at 0.
    EXPECT_EQ(tower.life, 150);
    EXPECT_EQ(tower.exp, 3);
    EXPECT_THAT(tower.dropProps, ElementsAre(7200));
}

TEST_F(TowerReplies, ASpecialBossTakesItsLifeFromItsBattleInfo) {
    // Two values for the boss's life are sent, and the 75 of bossBattleInfo takes precedence over
    // the 90 in enemys.
    reply("SpecialFightBossByPos", R"({"win":1,"lifeCur":150,"enemys":[{"life":90}],"bossBattleInfo":{"life":75}})");
    EXPECT_EQ(battle.kind, FightKind::SpecialBoss);
    EXPECT_EQ(battle.getTarget(false).life, 75);
    EXPECT_THAT(posted, ElementsAre("SpecialFightBossByPos"));
}

TEST_F(TowerReplies, AGuidedFightSetsOnlyTheWinnerOfTheRecord) {
    // A guided fight's reply changes the winner but must leave the recorded rounds as they were,
    // so a recognisable value is planted here.
    battle.rounds = Json::array({1});
    tower.atkGained = tower.defGained = tower.lifeGained = 2;
    tower.dropProps = {4};
    // Guided replies name their props in itemInfoList; the propInfoList beside it is ignored, so
    // prop 1 never reaches the drops.
    reply("DungeonFightMonsterByGuide", R"({"win":1,"lifeCur":90,"award":{"exp":2,"coin":3,
        "drop":{"itemInfoList":[[7300,1]],"propInfoList":[[1,1]]}}})");
    EXPECT_TRUE(battle.win);
    EXPECT_EQ(battle.rounds, Json::array({1}));
    EXPECT_EQ(tower.life, 90);
    EXPECT_EQ(tower.exp, 2);
    EXPECT_THAT(tower.dropProps, ElementsAre(4, 7300));
    // All three gains started at 2, so a sum of 0 shows that each was cleared, as long as none
    // goes negative.
    EXPECT_EQ(tower.atkGained + tower.defGained + tower.lifeGained, 0);

    reply("DungeonFightMonsterByGuide", R"({"win":0,"dungeon":{"exp":9,"itemInfoList":[[7301,1]]}})");
    EXPECT_EQ(tower.life, 0);
    // A loss sets the exp to the total sent: 9, not 2 + 9.
    EXPECT_EQ(tower.exp, 9);
    EXPECT_THAT(tower.dropProps, ElementsAre(4, 7300, 7301)); // not emptied first
}

TEST_F(TowerReplies, AFinishSettlesTheRunAndReadsThePlayer) {
    // The old best stage is planted because the reply moves it to shownDungeonMax before storing
    // the new one: 105 is shown and 106 stored.
    dungeons.dungeonMax = 105;
    player.level = 4;
    // The old piece 2 and the old prop 9 test the two bags: pieces from the player's list are
    // added, whereas props are replaced as a whole, so prop 9 is gone.
    EquipProxy::shared().addEquip({.id = 2});
    PropProxy::shared().syncProp(9, 9);
    // The run's propList is an array of pairs and the player's is an object keyed by id. The first
    // only names what the run found; the second is the content of the bag.
    reply("DungeonFinish", R"({"award":{"exp":70,"coin":80,"money":2,"equipageInfoList":[)" + wirePiece(30, 1, 1) +
                               R"(],"propList":[[7400,1],[7401,3]]},
        "player":{"info":{"energyTime":60,"level":5,"exp":11,"coin":900,"money":14,"energyCur":8,
                          "technologyPoint":6,"wishPoint":25,"dungeonMax":106,"equipageList":[)" +
                               wirePiece(31, 1, 1) + R"(],"propList":{"7400":1}},
                  "battle":{"atk":50,"def":40,"life":300}}})");
    EXPECT_EQ(tower.exp, 70);
    EXPECT_EQ(tower.coin, 80);
    EXPECT_EQ(tower.money, 2);
    EXPECT_THAT(ids(tower.drops), ElementsAre(30));
    EXPECT_THAT(tower.dropProps, ElementsAre(7400, 7401));
    EXPECT_EQ(UserProxy::shared().savedUser.level, 4);
    // A finish counts from receivedAt, as a start does, giving 1,800,000,058.
    EXPECT_EQ(player.energyTime, kTick + 60);
    EXPECT_EQ(player.level, 5);
    EXPECT_EQ(player.exp, 11);
    EXPECT_EQ(player.coin, 900);
    EXPECT_EQ(player.money, 14);
    EXPECT_EQ(player.energy, 8);
    EXPECT_EQ(player.technologyPoint, 6);
    EXPECT_EQ(FriendProxy::shared().wishPoint, 25);
    EXPECT_EQ(dungeons.shownDungeonMax, 105);
    EXPECT_EQ(dungeons.dungeonMax, 106);
    EXPECT_NE(EquipProxy::shared().getEquip(31), nullptr);
    EXPECT_NE(EquipProxy::shared().getEquip(2), nullptr);
    EXPECT_THAT(PropProxy::shared().props, ElementsAre(PropInfo{7400, 1}));
    EXPECT_EQ(player.atk, 50);
    EXPECT_EQ(player.def, 40);
    EXPECT_EQ(player.life, 300);

    // Paying to keep the loot reads the player alone.
    reply("DungeonFinishByMoney", R"({"award":{"exp":1},"player":{"info":{"level":6,"dungeonMax":107}}})");
    // The award with exp 1 is not read, so the run keeps the 70 of the finish before.
    EXPECT_EQ(tower.exp, 70);
    EXPECT_EQ(player.level, 6);
    EXPECT_EQ(dungeons.shownDungeonMax, 106);
    // No propList was sent, and the player's props are emptied, not kept.
    EXPECT_THAT(PropProxy::shared().props, IsEmpty());
    EXPECT_THAT(posted, ElementsAre("DungeonFinish", "DungeonFinishByMoney"));
}

TEST_F(TowerReplies, BuyingLifeReadsWhatEachFormCarries) {
    // The positions are planted once for all rows, so the two commands that keep them have to run
    // before the one that clears them.
    tower.atkPositions = {{1, 1}};
    struct Case {
        std::string cmd;
        int life, atk, def, buyLifeTimes, money;
        bool positionsCleared;
    };
    // One reply serves all commands, so any difference in the results comes from which members
    // each command reads.
    const std::string data = R"({"lifeCur":300,"atk":9,"def":8,"buyLifeTimes":2,"money":50})";
    for (const Case& c :
         {Case{"SpecialBuyLife", 300, 1, 1, 0, 50, false}, Case{"DungeonBuyLifeByGuide", 300, 1, 1, 2, 50, false},
          Case{"DungeonBuyLifeByPos", 300, 9, 8, 2, 50, true}, Case{"BuyLife", 300, 9, 8, 2, 50, true}}) {
        // The comma operators put all three resets under the one condition. BuyLife skips them, so
        // its row expects the 9, 8 and 2 that DungeonBuyLifeByPos left, with the positions already
        // empty.
        if (c.cmd != "BuyLife") tower.atk = tower.def = 1, tower.buyLifeTimes = 0;
        reply(c.cmd, data);
        EXPECT_EQ(tower.life, c.life) << c.cmd;
        EXPECT_EQ(tower.atk, c.atk) << c.cmd;
        EXPECT_EQ(tower.def, c.def) << c.cmd;
        EXPECT_EQ(tower.buyLifeTimes, c.buyLifeTimes) << c.cmd;
        EXPECT_EQ(player.money, c.money) << c.cmd;
        EXPECT_EQ(tower.atkPositions.empty(), c.positionsCleared) << c.cmd;
    }
}

TEST_F(TowerReplies, HelpersAreSortedByLevelAfterEachGroup) {
    // Members are read by position: gid, name, avatar, sex, level, pay, last login, atk and def.
    reply("DungeonGetHelperList", R"({"friendHelperInfoList":[[11,"Ada",3,2,30,100,1700000000,12,9],
                                                               [12,"Bo",1,1,10,0,0,0,0]],
                                      "strangerHelperInfoList":[[21,"Cy",2,1,20,0,0,0,0],[22,"Di",2,2,10,0,0,0,0]]})");
    const std::vector<FriendInfo>& helpers = dungeons.helperList;
    ASSERT_EQ(helpers.size(), 4u);
    // Levels rise through the list, friends and strangers mixed: 10, 10, 20, 30. At equal level
    // 10, friend 12 stands ahead of stranger 22.
    EXPECT_EQ(helpers[0].gid, 12);
    EXPECT_EQ(helpers[1].gid, 22);
    EXPECT_EQ(helpers[2].gid, 21);
    EXPECT_EQ(helpers[3].gid, 11);
    EXPECT_FALSE(helpers[0].isStranger);
    EXPECT_TRUE(helpers[1].isStranger);
    const FriendInfo& ada = helpers[3];
    EXPECT_EQ(ada.name, "Ada");
    EXPECT_EQ(ada.avatar, 3);
    EXPECT_EQ(ada.sex, Sex::Female);
    EXPECT_EQ(ada.pay, 100);
    EXPECT_EQ(ada.lastLogin, 1'700'000'000);
    EXPECT_EQ(ada.atk, 12);
    EXPECT_EQ(ada.def, 9);
}

TEST_F(TowerReplies, AMapRewardAndAChanceReadTheCurrencies) {
    // The reply repeats the 10 already held; the list is replaced, otherwise 10 would appear
    // twice.
    dungeons.dungeonRewards = {10};
    reply("GetDungeonReward", R"({"player":{"info":{"money":5,"coin":6}},"dungeonReward":[10,20]})");
    EXPECT_EQ(player.money, 5);
    EXPECT_EQ(player.coin, 6);
    EXPECT_THAT(dungeons.dungeonRewards, ElementsAre(10, 20));

    // The chance's reward is added to the bag, 1 + 2 = 3, while money and coin under info are new
    // totals. The coin of 100 in the reward is therefore only shown and leaves the player's coin
    // at 8.
    PropProxy::shared().syncProp(7000, 1);
    reply("DungeonUseChance", R"({"player":{"info":{"money":7,"coin":8,"lotteryFree":2}},
                                  "reward":{"coin":100,"propList":[[7000,2]]}})");
    EXPECT_EQ(player.money, 7);
    EXPECT_EQ(player.lotteryFree, 2);
    EXPECT_EQ(GlobalProxy::shared().reward.coin, 100);
    EXPECT_THAT(GlobalProxy::shared().reward.props, ElementsAre(PropInfo{7000, 2}));
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 3);
}

TEST_F(TowerReplies, AnEliteFightWritesTheRecordTheListAndTheAward) {
    // Boss 2005 of an elite fight is pictured by m0005.png, so the name is formed differently from
    // a tower boss, where 1004 gives b1004.png.
    FightProxy::shared().bossId = 2005;
    // An elite fight is not part of the tower run, so the run's life must still be 77 at the end.
    tower.life = 77;
    player.level = 9;
    PropProxy::shared().syncProp(7500, 1);
    // No life is sent for either side. Both targets must then end at the player's 200, not at the
    // 5 left here.
    battle.targets[0].life = battle.targets[1].life = 5; // of the fight before
    reply("EliteFightBoss", R"({"win":1,"round":[],"heros":[{"pos":1}],"enemys":[{"pos":2}],"eliteMax":12,
        "elite":{"stage":[3,4]},
        "player":{"info":{"coin":70,"exp":3,"level":10,"energyTime":30,"money":4,"energyCur":6},
                  "battle":{"atk":21,"coinPercent":5}},
        "award":{"drop":{"exp":15,"coin":25,"equipageInfoList":[)" +
                                wirePiece(50, 1, 1) + R"(],"propInfoList":[[7500,2]],
                         "campaign":{"propInfoList":[[7600,3]]}}}})");
    EXPECT_EQ(battle.kind, FightKind::EliteBoss);
    EXPECT_EQ(battle.getTarget(false).units[0]["pos"].asInt(), 2);
    EXPECT_EQ(battle.getTarget(false).bigPic, "m0005.png");
    EXPECT_EQ(battle.getTarget(true).life, 200);
    EXPECT_EQ(battle.getTarget(false).life, 200);
    EXPECT_EQ(dungeons.eliteMax, 12);
    EXPECT_THAT(dungeons.eliteList, ElementsAre(3, 4));
    EXPECT_EQ(player.coin, 70);
    EXPECT_EQ(player.level, 10);
    // Elite replies count from the world clock, unlike the start and finish of a tower run.
    EXPECT_EQ(player.energyTime, kNow + 30);
    EXPECT_EQ(player.energy, 6);
    EXPECT_EQ(player.atk, 21);
    EXPECT_EQ(player.coinPercent, 5);
    EXPECT_EQ(battle.result.exp, 15);
    EXPECT_EQ(battle.result.coin, 25);
    EXPECT_THAT(ids(battle.result.drops), ElementsAre(50));
    // The piece enters the bag at once, and the props are added to it: 7500 goes from 1 to 3. The
    // campaign's prop is kept in its own award fields but joins the same bag.
    EXPECT_NE(EquipProxy::shared().getEquip(50), nullptr);
    EXPECT_EQ(award.propId, 7500);
    EXPECT_EQ(PropProxy::shared().getItemCount(7500), 3);
    EXPECT_EQ(award.campaignPropId, 7600);
    EXPECT_EQ(award.campaignPropCount, 3);
    EXPECT_EQ(PropProxy::shared().getItemCount(7600), 3);
    EXPECT_EQ(tower.life, 77);
    // The rise waits, in the snapshot, for the replay to close.
    EXPECT_LT(UserProxy::shared().savedUser.level, player.level);
    EXPECT_THAT(posted, ElementsAre("EliteFightBoss"));

    posted.clear();
    // A lost fight must not take over the award, even though 99 exp is sent with it. The missing
    // elite member empties the stage list.
    reply("EliteFightBoss", R"({"win":0,"player":{"info":{"level":10}},"award":{"drop":{"exp":99}}})");
    EXPECT_EQ(battle.result.exp, 0);
    EXPECT_THAT(dungeons.eliteList, IsEmpty());
    EXPECT_THAT(posted, ElementsAre("EliteFightBoss"));
}

TEST_F(TowerReplies, ResettingEliteStagesReadsTheResetsWhenSent) {
    dungeons.eliteResetCount = 1;
    // No eliteResetTime is sent, so the count stays at 1. The refresh time stays in seconds as
    // sent, without the clock added.
    reply("ResetEliteTimes", R"({"money":3,"eliteRefreshTime":86400,"elite":{"stage":[9]}})");
    EXPECT_EQ(dungeons.eliteResetCount, 1);
    EXPECT_FLOAT_EQ(dungeons.eliteRefreshTime, 86400);
    EXPECT_THAT(dungeons.eliteList, ElementsAre(9));
    // The count is the second number of the pair. Money has no such care: without the member it
    // becomes 0, where it was 3.
    reply("ResetEliteTimes", R"({"eliteResetTime":[0,2]})");
    EXPECT_EQ(dungeons.eliteResetCount, 2);
    EXPECT_EQ(player.money, 0);
}

TEST_F(TowerReplies, ASpecialStartBeginsARunOnTheStagesMap) {
    // Only 2001 is given a table entry. The starting node of 9 makes the change to 4 visible.
    StaticDungeon::shared().specials[2001].node = 4;
    tower.node = 9;
    tower.exp = 50;
    tower.drops = {EquipInfo{.id = 1}};
    // The order of the rows matters: 2999 is not in the table, and its expected node is the 4 that
    // the row for 2001 left behind.
    for (auto [id, node] : {std::pair{2001, 4}, {2999, 4}}) {
        reply("SpecialStart", R"({"player":{"info":{"energyCur":12,"energyTime":90},"special":{"id":)" +
                                  std::to_string(id) + R"(,"map":3}}})");
        EXPECT_EQ(tower.stageId, id);
        EXPECT_EQ(tower.road, 3);
        EXPECT_TRUE(tower.isSpecial);
        // A special run starts from the player's full life of 200, not from the 150 left in the
        // tower.
        EXPECT_EQ(tower.life, 200);
        EXPECT_EQ(tower.node, node) << id; // a stage that the tables lack keeps the map
        EXPECT_EQ(tower.exp, 0);
        EXPECT_THAT(tower.drops, IsEmpty());
        EXPECT_EQ(player.energy, 12);
        EXPECT_EQ(player.energyTime, kNow + 90);
    }
}

TEST_F(TowerReplies, ASpecialRunEndsWithItsPlayCounts) {
    dungeons.specialTimes = {{1001, 1}};
    // Giving up sends the count of one stage, so 2002 becomes 2 while the count of 1001 stays.
    reply("SpecialGiveUp", R"({"player":{"info":{"energyCur":3,"energyTime":10}},"specialID":2002,"specialTimes":2})");
    EXPECT_EQ(player.energy, 3);
    EXPECT_EQ(player.energyTime, kNow + 10);
    EXPECT_EQ(dungeons.getNumSpecial(2002), 2);
    EXPECT_EQ(dungeons.getNumSpecial(1001), 1);

    // Drops are planted to show that a finish replaces them: no pieces are sent, so that list ends
    // empty, and the props become 7700 alone.
    tower.drops = {EquipInfo{.id = 1}};
    tower.dropProps = {1};
    reply("SpecialFinish", R"({"reward":{"exp":40,"coin":60,"itemList":[[7700,5]]},
        "player":{"info":{"energyTime":5,"level":7,"exp":8,"coin":9,"energyCur":2,"propList":{"7700":5}},
                  "special":{"specialTimes":{"2001":1,"3001":2}},"battle":{"life":400}}})");
    EXPECT_EQ(tower.exp, 40);
    EXPECT_EQ(tower.coin, 60);
    EXPECT_THAT(tower.drops, IsEmpty());
    EXPECT_THAT(tower.dropProps, ElementsAre(7700));
    EXPECT_EQ(player.level, 7);
    EXPECT_EQ(player.energyTime, kNow + 5);
    // The reward and the player's propList both name 5 of 7700. The bag holds 5, not 10, because
    // the reward only fills the run's list.
    EXPECT_EQ(PropProxy::shared().getItemCount(7700), 5);
    EXPECT_EQ(dungeons.getNumSpecial(2001), 1);
    EXPECT_EQ(dungeons.getNumSpecial(3001), 2);
    // A finish sends the whole table of counts and replaces the old one, so the 2 stored for 2002
    // by the give-up now reads as 0.
    EXPECT_EQ(dungeons.getNumSpecial(2002), 0);
    EXPECT_EQ(player.life, 400);
}

TEST_F(TowerReplies, TheTutorialsTowerIsPlayedFromFixedReplies) {
    // The lesson and its step have to be set before the first command, since they are what makes
    // the commands answer from fixed replies.
    UserProxy::shared().lessonPart = LessonId::kFirstTower;
    UserProxy::shared().lessonStep = 2;
    tower.atk = 1;
    // The fixed reply decides the stage: 101 on road 1, though 5 and 6 are passed. Its helper
    // award is still added, which takes atk from 1 to 14.
    dungeonStart(5, 6);
    EXPECT_EQ(tower.atk, 14);
    EXPECT_EQ(tower.def, 10);
    EXPECT_EQ(tower.stageId, 101);
    EXPECT_EQ(tower.road, 1);

    dungeonOpenBox(1, 2, 0);
    ASSERT_TRUE(award.equip);
    EXPECT_EQ(award.equip->templateId, 13040101);
    EXPECT_EQ(award.equip->mainValue, 47);
    EXPECT_THAT(award.equip->affixes, ElementsAre(Affix{AffixType::Attack, 6}, Affix{AffixType::Str, 5},
                                                  Affix{static_cast<AffixType>(20), 7}));
    // The tutorial's box piece stays in the step award and does not enter the bag, unlike one from
    // a server's box.
    EXPECT_EQ(EquipProxy::shared().getCount(), 0);

    tower.atkGained = 3;
    dungeonFightMonsterByGuide(1, 1, 3, 0, 0);
    EXPECT_EQ(tower.atkGained, 0);
    // Here the guided fight fills the whole record, both lives and the steps, whereas the guided
    // reply from the server sets only the winner.
    EXPECT_TRUE(battle.win);
    EXPECT_EQ(battle.getTarget(true).life, 120);
    EXPECT_EQ(battle.getTarget(false).life, 60);
    EXPECT_EQ(battle.getStep(0, 1)->damage, 100);
    EXPECT_EQ(tower.life, 110);
    EXPECT_EQ(award.equip->id, 5);
    EXPECT_TRUE(award.equip->equipped);
    // Repeating the later fight must give the same state both times: the reply sets the run's life
    // to 100 and does not subtract from it again.
    for (int later = 0; later < 2; ++later) {
        dungeonFightMonsterByGuide(1, 1, 0, 0, 0);
        EXPECT_EQ(battle.getTarget(true).life, 110);
        EXPECT_EQ(tower.life, 100);
        EXPECT_EQ(award.equip->id, 7);
        EXPECT_EQ(award.equip->templateId, 12070111);
    }

    tower.atkPositions = {{1, 1}};
    dungeonFightBossByPos(1, 1, {}, {}, {});
    // The test sets no bossId; the command itself has to provide 1001, from which the picture name
    // follows.
    EXPECT_EQ(FightProxy::shared().bossId, 1001);
    EXPECT_EQ(battle.kind, FightKind::TowerBoss);
    EXPECT_EQ(battle.getTarget(false).life, 80);
    EXPECT_EQ(battle.getTarget(false).bigPic, "b1001.png");
    EXPECT_EQ(tower.life, 90);
    // The fixed boss fight reports no life lost, although the run's life moves from 100 to 90.
    EXPECT_EQ(award.lifeLost, 0);
    EXPECT_EQ(battle.result.exp + battle.result.coin, 0);
    EXPECT_THAT(ids(battle.result.drops), ElementsAre(6));
    EXPECT_THAT(tower.atkPositions, IsEmpty());

    player.level = 1;
    dungeonFinish();
    EXPECT_EQ(tower.exp, 50);
    EXPECT_EQ(tower.coin, 150);
    // The finish brings its own list of four pieces and replaces the one gathered on the way,
    // where 7 had dropped twice and 4 had not dropped.
    EXPECT_THAT(ids(tower.drops), ElementsAre(5, 7, 4, 6));
    EXPECT_EQ(tower.drops[2].affixes[0].value, 26);
    EXPECT_EQ(player.exp, 50);
    EXPECT_EQ(player.coin, 150);
    // The whole run, from start to finish, was answered locally, so the request count is still 0.
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(TowerReplies, AStepIsReadByPositionWhateverItsLength) {
    // One round with two steps, so the indexes are round, step, then member. The first eight
    // members carry the meaning; the four nines at the end of the longer step are ignored.
    battle.rounds = Json::parse("[[[1,2,3,1,1,0,4,55,9,9,9,9],[0,1,1,0,0,1,0,7]]]").value();
    const FightStep twelve = *battle.getStep(0, 0), eight = *battle.getStep(0, 1);
    EXPECT_EQ(twelve.side, 1);
    EXPECT_EQ(twelve.attacker, 2);
    EXPECT_EQ(twelve.defender, 3);
    EXPECT_TRUE(twelve.hit);
    EXPECT_TRUE(twelve.blocked);
    EXPECT_FALSE(twelve.critical);
    EXPECT_EQ(twelve.counter, 4);
    EXPECT_EQ(twelve.damage, 55);
    EXPECT_FALSE(eight.hit);
    EXPECT_TRUE(eight.critical);
    // Asking past the last step, or past the last round, gives an empty result and does not fail,
    // so a caller has to test it before dereferencing.
    EXPECT_FALSE(battle.getStep(0, 2));
    EXPECT_FALSE(battle.getStep(1, 0));
}

} // namespace
} // namespace velmora
