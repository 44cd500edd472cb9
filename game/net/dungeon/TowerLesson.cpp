/*
 * Plays the tutorial's tower from constants instead of server replies. The fights build a reply in
 * the server's own form and pass it through the normal tower readers, so the run, the award and
 * the fight record change as in a real fight. The start, the box and the finish write the run
 * directly. Each step posts a notification at the end, and `lessonFights` remembers between calls
 * which monster fight comes next.
 */
#include "game/net/dungeon/TowerLesson.h"

#include "game/core/NotificationCenter.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/WireReaders.h"
#include "game/net/dungeon/TowerFights.h"

namespace velmora::net::lesson {
namespace {

// The tutorial's stage, its boss, and the bonuses of its helper.
constexpr int kStage = 101, kRoad = 1, kBoss = 1001, kHelperAtk = 13, kHelperDef = 10;
constexpr int kFinishExp = 50, kFinishCoin = 150;
// Serves both as the run's life before the boss fight and as the life left in its reply, so the
// life lost comes out as 90 - 90 = 0.
constexpr int kBossFightLife = 90;

// A fixed piece that can be turned into the server's form, where fields are keyed by number.
// equip() goes through that form and the normal parser, so the piece is built the same way as one
// from the server.
struct LessonPiece {
    int id, templateId, mainValue;
    bool equipped;
    std::vector<std::array<int, 2>> affixes; // [type, value]

    Json wire() const {
        Json affixList = Json::array();
        // An affix has five places on the wire, the last three zero here: {1, 13} becomes [1, 13,
        // 0, 0, 0].
        for (const auto& [type, value] : affixes) affixList.append(Json::array({type, value, 0, 0, 0}));
        return {{"0", id}, {"1", templateId}, {"4", mainValue}, {"9", equipped ? 1 : 0}, {"12", affixList}};
    }
    EquipInfo equip() const { return _parseEquipageInfo(wire()); }
};

// The instance ids 4 to 7 are kept for these.
const LessonPiece kBoxPiece{4, 13040101, 47, false, {{1, 6}, {26, 5}, {20, 7}}};
// Same id and template as the box piece, with other affix values; openBox() uses the one above,
// finish() this one.
const LessonPiece kFinishBoxPiece{4, 13040101, 47, false, {{1, 26}, {26, 13}, {20, 12}}};
const LessonPiece kFirstMonsterPiece{5, 11020101, 15, true, {{1, 13}}};
const LessonPiece kBossPiece{6, 12030111, 12, false, {{2, 10}, {20, 10}}};
const LessonPiece kLaterMonsterPiece{7, 12070111, 12, false, {{20, 12}, {27, 2}}};

Json step(int side, int damage) {
    return Json::array({side, 1, 1, 1, 0, 0, 0, damage});
}

Json unit(int type, int lifeCur, int life) {
    return {{"pos", 1}, {"type", type}, {"lifeCur", lifeCur}, {"life", life}};
}

Json dropOf(const LessonPiece& piece) {
    return {{"drop", {{"equipageInfoList", Json::array({piece.wire()})}}}};
}

// The numbers must agree with each other: the player goes from 120 to 110 in the first fight and
// from 110 to 100 in later ones, 10 damage each time, while the foe's 60 life falls to a single
// hit of 100.
Json monsterReply(bool first) {
    const int battleLife = first ? 120 : 110;
    Json rounds = Json::array({Json::array({step(1, 10), step(0, 100)})});
    return {{"win", 1},
            {"lifeCur", first ? 110 : 100},
            {"round",
             {{"round", rounds}, {"playerBattleInfo", {{"life", battleLife}}}, {"bossBattleInfo", {{"life", 60}}}}},
            {"award", dropOf(first ? kFirstMonsterPiece : kLaterMonsterPiece)}};
}

// The boss has 80 life: 51 damage leaves 29, and the 50 of the second round ends it. In between
// the player drops by 10 from 100 to 90, which is `kBossFightLife`. A change to one number needs
// the others to follow.
Json bossReply() {
    Json rounds = Json::array({Json::array({step(0, 51), step(1, 10)}), Json::array({step(0, 50)})});
    return {{"win", 1},
            {"round", rounds},
            {"heros", Json::array({unit(1, 100, 120)})},
            {"enemys", Json::array({unit(2, 80, 80)})},
            {"lifeCur", kBossFightLife},
            {"award", dropOf(kBossPiece)}};
}

TowerInfo& run() {
    return DungeonsProxy::shared().tower;
}

} // namespace

void start() {
    // The helper's bonuses are added to what the run already has, so this belongs once at the
    // start of a run.
    run().atk += kHelperAtk;
    run().def += kHelperDef;
    run().stageId = kStage;
    run().road = kRoad;
    post("DungeonStart");
}

void openBox() {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    award.clear();
    award.equip = run().addEquip(kBoxPiece.equip());
    post("DungeonOpenBox");
}

void fightMonster() {
    run().atkGained = run().defGained = run().lifeGained = 0;
    // The counter is compared before it goes up: at 0 the first reply is used and it becomes 1,
    // and from then on the later reply is used.
    readTowerMonsterFight(monsterReply(DungeonsProxy::shared().lessonFights++ == 0));
    post("DungeonFightMonsterByGuide");
}

void fightBoss() {
    // Set before the reply is read, since the reader takes the boss's looks from it.
    FightProxy::shared().bossId = kBoss;
    run().life = kBossFightLife;
    readTowerBossFight(bossReply(), FightKind::TowerBoss);
    post("DungeonFightBossByPos");
}

void finish() {
    TowerInfo& tower = run();
    tower.exp = kFinishExp;
    tower.coin = kFinishCoin;
    // The final loot is a fixed list that replaces what the steps gathered, so the pieces are not
    // listed twice.
    tower.drops.clear();
    for (const LessonPiece* piece : {&kFirstMonsterPiece, &kLaterMonsterPiece, &kFinishBoxPiece, &kBossPiece})
        tower.addEquip(piece->equip());
    UserProxy& player = UserProxy::shared();
    // Keeps its place before the two writes to the player, which would otherwise hide the earlier
    // experience and coins from it.
    player.saveUserInfo();
    player.user.exp = kFinishExp;
    player.user.coin = kFinishCoin;
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.shownDungeonMax = dungeons.dungeonMax;
    post("DungeonFinish");
}

} // namespace velmora::net::lesson
