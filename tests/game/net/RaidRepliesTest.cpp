// The replies of raids and of the world boss, with values worked out by hand.
#include "engine/base/World.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The clock and the time of the last server data lie 3 seconds apart on purpose: a result shows
// which of the two a parser added to. 900 seconds from the clock give kNow + 900, while 60 seconds
// from the other base give kTick + 60.
constexpr std::int64_t kNow = 1'800'000'000, kTick = 1'799'999'997;

// Feeds replies to the command parsers and reads the results from the shared proxies, which the
// members below refer to directly. The battle is one shared object, so it shows the latest fight
// reply.
class RaidReplies : public CommandTest {
protected:
    RaidReplies() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
        GlobalProxy::shared().receivedAt = kTick;
        // The keys must be spelled as the code looks them up, "NomalGoblin" included; the values
        // are made up so that a looked-up name is easy to recognise.
        load("LocalString.xml", "<s id='NomalGoblin' v='Raider'/><s id='AdvancedGoblin' v='Warlord'/>"
                                "<s id='WBName_3' v='Ashen Wyrm'/><s id='WorldBossDead' v='Fallen'/>"
                                "<s id='OperationSuccess' v='Done'/>");
    }

    UserVO& player = UserProxy::shared().user;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    GlobalProxy& global = GlobalProxy::shared();
    BattleInfo& battle = FightProxy::shared().battle;
};

TEST_F(RaidReplies, TheRaidListReplacesTheGoblinsOnTheMap) {
    // An entry from before the reply. It has to be gone afterwards, or the size would be 3.
    dungeons.raidBosses[900] = {900, RaidType::Normal};
    // The second element of goblinList holds pairs of stage and type. Stage 305 comes twice, and
    // the later pair wins, so it ends as Advanced and the map has two entries.
    reply("GetGoblinList", R"({"goblinRefreshTime":1800.5,"goblinList":[0,[[305,0],[410,1],[305,1]]]})");
    EXPECT_FLOAT_EQ(dungeons.goblinRefreshTime, 1800.5f);
    EXPECT_EQ(dungeons.raidBosses.size(), 2u);
    EXPECT_EQ(dungeons.getRaidBoss(410)->stageId, 410);
    EXPECT_EQ(dungeons.getRaidBoss(305)->type, RaidType::Advanced);
    EXPECT_EQ(dungeons.getRaidBoss(410)->type, RaidType::Advanced);
    // A null list counts as an empty one and clears the map.
    reply("GetGoblinList", R"({"goblinList":[0,null]})");
    EXPECT_THAT(dungeons.raidBosses, IsEmpty());
}

TEST_F(RaidReplies, TheFightListShowsTheDeadFirstAndDropsTheGone) {
    // A row reads: index, gid, type, stage, level, time, full life, current life, a value not
    // checked here, number of hits. Row 3 has a current life of -1 and is dropped; rows 2 and 5
    // have 0 and move to the front.
    reply("GetGoblinFightList", R"({"goblinFightList":[[1,11,0,301,20,100.5,500,5,0,2],[2,12,1,302,21,50,600,0,0,0],
        [3,13,0,303,22,10,700,-1,0,0],[4,14,0,304,23,5,800,3,0,1],[5,15,1,305,24,1,900,0,0,0]]})");
    const std::vector<RaidFighter>& fighters = dungeons.raidFighters;
    // The fighters are grouped, not sorted by life: the living keep the order of the reply, 5
    // before 3, and so do the dead.
    EXPECT_THAT(column(fighters, &RaidFighter::lifeCur), ElementsAre(0, 0, 5, 3));
    EXPECT_THAT(column(fighters, &RaidFighter::index), ElementsAre(2, 5, 1, 4));
    // Counts what is kept, so 4 and not the 5 rows that were sent.
    EXPECT_EQ(dungeons.goblinFightListCount, 4);
    // The first row of the reply sits at position 2, behind the two dead ones.
    const RaidFighter& first = fighters[2];
    EXPECT_EQ(first.gid, 11);
    EXPECT_EQ(first.type, RaidType::Normal);
    EXPECT_EQ(first.stageId, 301);
    EXPECT_EQ(first.level, 20);
    EXPECT_FLOAT_EQ(first.time, 100.5f);
    EXPECT_EQ(first.life, 500);
    EXPECT_EQ(first.hurtCount, 2);
    // Follows from the count: 2 hits give true, 0 hits give false.
    EXPECT_TRUE(first.hasHurt);
    EXPECT_EQ(fighters[0].hurtCount, 0);
    EXPECT_FALSE(fighters[0].hasHurt);
    EXPECT_EQ(fighters[1].type, RaidType::Advanced);
}

TEST_F(RaidReplies, AGoblinMetOnTheMapIsFoughtAsItWasBeforeTheReply) {
    TowerInfo& tower = dungeons.tower;
    for (auto [before, pic, name] : {std::tuple{RaidType::Advanced, "jingying_goblin_adv.png", "Warlord"},
                                     {RaidType::Normal, "jingying_goblin_normal.png", "Raider"}}) {
        // Set anew on each turn, because the reply overwrites the record with type 0. In the first
        // turn the picture and name must come from Advanced although the reply says Normal, so the
        // looks have to be taken before the record is updated.
        tower.raid = {.type = before, .hasHurt = true};
        reply("GoblinFightBoss", R"({"win":1,"round":[[[0,1,1,1,0,0,0,9]]],"heros":[{"pos":1}],"enemys":[{"pos":1}],
            "player":{"info":{"powerCur":2,"powerTime":900,"goblinList":[0,[[305,1]]]}},
            "goblin":{"i":6,"gid":16,"stage":305,"type":0,"level":30,"time":99.5,"life":1000,"lifeCur":400,
                      "history":{"hurt":[[1],[2],[3]]}}})");
        EXPECT_EQ(battle.kind, FightKind::RaidOnMap);
        EXPECT_EQ(battle.getTarget(false).avatarPic, pic);
        EXPECT_EQ(battle.getTarget(false).name, name);
        EXPECT_EQ(battle.getTarget(false).units[0]["pos"].asInt(), 1);
    }
    EXPECT_EQ(battle.getTarget(false).bigPic, "jingying_goblin_big_normal.png");
    EXPECT_EQ(player.power, 2);
    // The reply gives seconds from now, and the stored value is an absolute time, counted from the
    // clock and not from kTick.
    EXPECT_EQ(player.powerTime, kNow + 900);
    // The goblin list nested in the player's info refills the map as well.
    EXPECT_NE(dungeons.getRaidBoss(305), nullptr);
    const RaidFighter& met = tower.raid;
    EXPECT_EQ(met.index, 6);
    EXPECT_EQ(met.gid, 16);
    EXPECT_EQ(met.stageId, 305);
    EXPECT_EQ(met.type, RaidType::Normal);
    EXPECT_EQ(met.level, 30);
    EXPECT_FLOAT_EQ(met.time, 99.5f);
    EXPECT_EQ(met.life, 1000);
    EXPECT_EQ(met.lifeCur, 400);
    // The count is the length of history.hurt, three elements here, whatever they contain.
    EXPECT_EQ(met.hurtCount, 3);
    EXPECT_TRUE(met.hasHurt);
    EXPECT_THAT(posted, ElementsAre("GoblinFightBoss", "GoblinFightBoss"));
    EXPECT_THAT(dialogs, ElementsAre("DlgFight", "DlgFight"));
}

// Two goblins may share a stage (one found by another player): the reply's index picks the record and the looks.
TEST_F(RaidReplies, AGoblinOfTheListIsFoundByItsIndex) {
    dungeons.raidFighters = {{.index = 1, .type = RaidType::Normal, .stageId = 302, .lifeCur = 70},
                             {.index = 2, .type = RaidType::Advanced, .stageId = 302, .hasHurt = true}};
    dungeons.tower.stageId = 302;
    // The stage alone is ambiguous here, since both records have 302; index 2 selects the second
    // one.
    reply("GoblinFightBossByIndex", R"({"win":0,"goblin":{"i":2,"stage":302,"type":2,"level":5,"time":7,"life":80,
                                        "lifeCur":60}})");
    EXPECT_EQ(battle.kind, FightKind::RaidFromList);
    EXPECT_EQ(battle.getTarget(false).name, "Warlord");
    const RaidFighter& updated = dungeons.raidFighters[1];
    EXPECT_EQ(updated.index, 2);
    EXPECT_EQ(updated.type, RaidType::Advanced); // any type but 0
    EXPECT_EQ(updated.lifeCur, 60);
    // A reply without a history gives a count of 0, yet the mark that the player has hit this
    // goblin stays.
    EXPECT_EQ(updated.hurtCount, 0);
    EXPECT_TRUE(updated.hasHurt);
    // The other goblin of the same stage must be left as it was.
    EXPECT_EQ(dungeons.raidFighters[0].index, 1);
    EXPECT_EQ(dungeons.raidFighters[0].lifeCur, 70);

    // An index that is not listed: the other side keeps the player's looks, and the replay still opens.
    player.name = "Mira";
    reply("GoblinFightBossByIndex", R"({"goblin":{"stage":302,"i":3}})");
    EXPECT_EQ(battle.getTarget(false).name, "Mira");
    // An unknown index neither changes a listed record nor adds one.
    EXPECT_EQ(dungeons.raidFighters[0].index, 1);
    EXPECT_EQ(dungeons.raidFighters[1].index, 2);
    EXPECT_THAT(posted, ElementsAre("GoblinFightBossByIndex", "GoblinFightBossByIndex"));
    EXPECT_THAT(dialogs, ElementsAre("DlgFight", "DlgFight"));
}

TEST_F(RaidReplies, RankingsAndHelpersAreSortedStably) {
    // A row reads gid, avatar, name, level, hurt, pay, mark. Sorting is by hurt, largest first, so
    // Bo's 300 moves ahead of Ada's 120.
    reply("GetGoblinHurtList", R"({"hurtList":[[1,4,"Ada",10,120,0,0],[2,5,"Bo",11,300,90,1],[3,6,"Cy",12,80,0,2]]})");
    EXPECT_THAT(column(dungeons.raidHistory, &RaidHistory::hurt), ElementsAre(300, 120, 80));
    const RaidHistory& top = dungeons.raidHistory[0];
    EXPECT_EQ(top.gid, 2);
    EXPECT_EQ(top.avatar, 5);
    EXPECT_EQ(top.name, "Bo");
    EXPECT_EQ(top.level, 11);
    EXPECT_EQ(top.pay, 90);
    EXPECT_EQ(top.mark, RaidMark::Killer);
    EXPECT_EQ(dungeons.raidHistory[2].mark, RaidMark::Mvp);

    reply("GetGobelinHelperList", R"({"friendHelperInfoList":[[7,"Friend",3,0,20,50],[8,"Low",1,0,5,0]],
                                      "strangerHelperInfoList":[[9,"Stranger",2,0,20,0],[10,"High",2,0,40,0]]})");
    // Sorted by the fifth value, largest first: 40, 20, 20, 5. Helpers 7 and 9 tie at 20, and 7
    // stays ahead because friends are read before strangers; an unstable sort could swap them.
    EXPECT_THAT(column(dungeons.raidHelpers, &RaidHelper::gid), ElementsAre(10, 7, 9, 8));
    EXPECT_EQ(dungeons.raidHelpers[1].name, "Friend");
    EXPECT_EQ(dungeons.raidHelpers[1].avatar, 3);
    EXPECT_EQ(dungeons.raidHelpers[1].pay, 50);

    // This reply has nothing to store; its name is posted all the same.
    reply("InviteGoblinHelper", R"({"anything":1})");
    EXPECT_THAT(posted, ElementsAre("GetGoblinHurtList", "GetGobelinHelperList", "InviteGoblinHelper"));
}

TEST_F(RaidReplies, ARaidRewardFillsTheStepAward) {
    PropProxy::shared().syncProp(7000, 2);
    // Left over from an earlier step. The reward must reset the whole award, or this 5 would still
    // show.
    dungeons.curAward.lifeLost = 5;
    reply("GetGoblinReward", R"({"reward":{"coin":500,"equipage":[)" + wirePiece(40, 1, 1) + "," + wirePiece(41, 1, 1) +
                                 R"(],"item":[[7000,3],[7100,1]]},"player":{"info":{"coin":"6000","money":9}},
                                 "goblinFightList":[[1,1,0,301,1,1,1,0,0,0]]})");
    const TowerCurAward& award = dungeons.curAward;
    EXPECT_EQ(award.coin, 500);
    EXPECT_EQ(award.money, 0);
    EXPECT_EQ(award.lifeLost, 0);
    // The award has room for one piece and one item, so the last of each list is shown: 41 and
    // 7100. Piece 40 still reaches the player's equipment.
    EXPECT_EQ(award.equip->id, 41);
    EXPECT_NE(EquipProxy::shared().getEquip(40), nullptr);
    EXPECT_EQ(award.propId, 7100);
    EXPECT_EQ(award.propCount, 1);
    // 2 owned before plus 3 gained.
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 5); // the server sends the counts gained
    // The coin arrives as text and is the new total; the reward's 500 must not be added to it.
    EXPECT_EQ(player.coin, 6000);
    EXPECT_EQ(player.money, 9);
    EXPECT_EQ(dungeons.goblinFightListCount, 1);
}

TEST_F(RaidReplies, TheWorldBossReadsItsStateAndOpeningHours) {
    global.wbRankOld = {{.gid = 1, .award = 5}};
    reply("WBGetBoss", R"({"worldBoss":{"type":3,"lifePercent":42.5},"player":{"info":{"remainderNextWBFightTime":60,
        "wbHurt":9000,"wbHurtCount":4,"wbOpenTime":{"openTime":[1800000000,1800021600],"timeLen":1800}}},
        "worldBossRank":[{"gid":7,"name":"Ada","hurt":900,"award":30}]})");
    // Counted from the time the server's data was received, not from the clock: kTick + 60 is 57
    // seconds after kNow.
    EXPECT_EQ(global.wbNextFightTime, kTick + 60);
    EXPECT_EQ(global.boss.type, 3);
    EXPECT_FLOAT_EQ(global.bossLifePercent, 42.5f);
    EXPECT_EQ(global.wbHurt, 9000);
    EXPECT_EQ(global.wbHurtCount, 4);
    ASSERT_EQ(global.wbRank.size(), 1u);
    EXPECT_EQ(global.wbRank[0].gid, 7);
    EXPECT_EQ(global.wbRank[0].name, "Ada");
    EXPECT_EQ(global.wbRank[0].hurt, 900);
    // The running ranking ignores the award of 30 in the reply; awards are read for the old
    // ranking.
    EXPECT_EQ(global.wbRank[0].award, 0);
    EXPECT_EQ(global.wbRankOld[0].award, 5); // the last boss's ranking stays
    EXPECT_THAT(global.wbOpenTimes, ElementsAre(1'800'000'000, 1'800'021'600));
    EXPECT_EQ(global.wbOpenTimeLen, 1800);

    reply("WBGetBoss", R"({"worldBossRankOld":[{"gid":8,"name":"Bo","hurt":5,"award":12}]})");
    // A missing current ranking or missing opening hours empty the stored ones, whereas the first
    // reply, which had no old ranking, left that one in place.
    EXPECT_THAT(global.wbRank, IsEmpty());
    EXPECT_EQ(global.wbRankOld[0].award, 12);
    EXPECT_THAT(global.wbOpenTimes, IsEmpty());
}

TEST_F(RaidReplies, AWorldBossFightReplaysUnlessTheBossHadFallen) {
    player.life = 640;
    player.money = 100;
    // A fightResult of 1 means that the boss was already dead: a toast appears, no replay opens,
    // and the battle keeps its former kind although the reply says "win".
    reply("WBFightBoss", R"({"fightResult":1,"worldBoss":{"type":3},"win":1})");
    EXPECT_THAT(toasts, ElementsAre("Fallen"));
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(battle.kind, FightKind::TowerBoss);

    for (const std::string cmd : {"WBFightBoss", "WBFightBossAdv"}) {
        reply(cmd, R"({"fightResult":0,"worldBoss":{"type":3},"win":1,"round":[[[0,1,1,1,0,1,0,77]]],
                       "heros":[{"pos":1}],"enemys":[{"pos":1}],"player":{"info":{"money":70}}})");
        EXPECT_EQ(battle.kind, FightKind::WorldBoss);
        EXPECT_TRUE(battle.win);
        // The player's life comes from the stored player, as the reply does not send it.
        EXPECT_EQ(battle.getTarget(true).life, 640);
        const FightTarget& boss = battle.getTarget(false);
        // Type 3 gives the two-digit "03" in the picture names and the key WBName_3 for the name.
        EXPECT_EQ(boss.avatarPic, "worldboss03_head.png");
        EXPECT_EQ(boss.bigPic, "worldboss03.png");
        EXPECT_EQ(boss.name, "Ashen Wyrm");
    }
    EXPECT_EQ(player.money, 70); // only the paid attack reads the money
    EXPECT_THAT(dialogs, ElementsAre("DlgFight", "DlgFight"));

    reply("WBResetCDTime", R"({"player":{"info":{"money":40,"remainderNextWBFightTime":0}}})");
    EXPECT_EQ(player.money, 40);
    // Zero seconds left gives kTick itself, not the current time.
    EXPECT_EQ(global.wbNextFightTime, kTick);
    EXPECT_THAT(toasts, ElementsAre("Fallen", "Done"));
    // The order differs by command: the fallen boss posts the command's name before the toast, the
    // reset posts the toast first.
    EXPECT_THAT(posted,
                ElementsAre("WBFightBoss", kShowToast, "WBFightBoss", "WBFightBossAdv", kShowToast, "WBResetCDTime"));
}

} // namespace
} // namespace velmora
