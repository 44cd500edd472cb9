/*
 * Builds the parameters of tower fights and applies the replies to the fight record, the current
 * run and the award of the last step. A win adds its experience and coins to the run's totals and
 * its loot to the run's lists; a defeat overwrites the totals with those the server settled. Every
 * reader ends by resetting what was picked up since the last fight, so that it is not counted
 * again.
 */
#include "game/net/dungeon/TowerFights.h"

#include "engine/base/Numbers.h"
#include "game/core/Readers.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/net/WireReaders.h"
#include "game/net/fight/FightRecord.h"

namespace velmora::net {
namespace {

TowerInfo& run() {
    return DungeonsProxy::shared().tower;
}

// The pieces won in a fight; the step's award shows the last.
void addRunEquips(const Json& pieces, FightResult* won) {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    for (const Json& wire : pieces.elements()) {
        const EquipInfo piece = _parseEquipageInfo(wire);
        award.equip = run().addEquip(piece);
        // Only the boss reader passes a result to fill; monster fights leave `won` null and record
        // the loot in the run alone.
        if (won) won->addEquip(piece);
    }
}

void addRunProps(const Json& pairs) {
    forEachPair(pairs, [](int id, int) {
        DungeonsProxy::shared().curAward.propId = id;
        run().dropProps.push_back(id);
    });
}

// What a win adds to the run; "award"."drop" is skipped when it is absent or empty, unless `always`.
void addWinnings(const Json& award, std::string_view propsKey, bool always, FightResult* won = nullptr) {
    TowerInfo& tower = run();
    // The run sums up while the fight's result keeps its own share: a run at 30 experience that
    // wins 12 stands at 42, and `won->exp` is 12.
    addJsonInt(tower.exp, award["exp"]);
    addJsonInt(tower.coin, award["coin"]);
    if (won) {
        won->exp = readJsonInt(award["exp"]);
        won->coin = readJsonInt(award["coin"]);
    }
    // Cleared before the early return, so a win without a drop does not show the previous step's
    // piece. Whatever a caller wants to add to the award must be set after this function.
    DungeonsProxy::shared().curAward.clear();
    const Json& drop = award["drop"];
    if (!always && drop.size() == 0) return;
    addRunEquips(drop["equipageInfoList"], won);
    addRunProps(drop[propsKey]);
}

// A lost fight settles the run as the server counted it.
void settleLostRun(const Json& settled, std::string_view propsKey, bool keepProps) {
    TowerInfo& tower = run();
    // Assigned, not added: a run at 80 experience that is settled at 40 ends with 40.
    tower.exp = readJsonInt(settled["exp"]);
    tower.coin = readJsonInt(settled["coin"]);
    tower.money = readJsonInt(settled["money"]);
    DungeonsProxy::shared().curAward.clear();
    tower.drops.clear();
    // With `keepProps` the ids settled below are appended to those that the run already holds.
    if (!keepProps) tower.dropProps.clear();
    for (const Json& wire : settled["equipageInfoList"].elements()) tower.addEquip(_parseEquipageInfo(wire));
    forEachPair(settled[propsKey], [&](int id, int) { tower.dropProps.push_back(id); });
}

} // namespace

Json positionParams(const TilePositions& atk, const TilePositions& def, const TilePositions& life) {
    return {{"atkPos", positionsJson(atk)}, {"defPos", positionsJson(def)}, {"lifePos", positionsJson(life)}};
}

Json fightParams(int x, int y, const TilePositions& atk, const TilePositions& def, const TilePositions& life) {
    Json params = positionParams(atk, def, life);
    params.set("x", x);
    params.set("y", y);
    return params;
}

void readTowerMonsterFight(const Json& data) {
    readMonsterFight(data);
    const bool won = readJsonInt(data["win"]) == 1;
    if (won) {
        run().life = readJsonInt(data["lifeCur"]);
        addWinnings(data["award"], "propInfoList", false);
    } else {
        // A defeat ends with no life, whatever "lifeCur" says.
        run().life = 0;
        settleLostRun(data["dungeon"], "propList", false);
    }
    run().clearPositions();
}

void readTowerBossFight(const Json& data, FightKind kind) {
    BattleInfo& battle = readSideFight(data, kind);
    const int lifeCur = readJsonInt(data["lifeCur"]);
    battle.getTarget(true).life = lifeCur;
    FightTarget& boss = battle.getTarget(false);
    // The two kinds of boss come in different layouts: the special boss in an object of its own,
    // the tower boss as the first of the foes.
    boss.life =
        readJsonInt(kind == FightKind::SpecialBoss ? data["bossBattleInfo"]["life"] : data["enemys"][0]["life"]);
    setBossLooks(boss, FightProxy::shared().bossId);

    if (battle.win) {
        TowerCurAward& award = DungeonsProxy::shared().curAward;
        // Taken before the run's life is overwritten: 100 before and 90 after give 10. The
        // subtraction is done in 64 bits and then limited to the range of int, so extreme values
        // cannot overflow.
        const int lifeLost = saturate<int>(std::int64_t{run().life} - lifeCur);
        run().life = lifeCur;
        addWinnings(data["award"], "propInfoList", false, &battle.result);
        // Set only now because addWinnings() clears the award.
        award.lifeLost = lifeLost;
    } else {
        settleLostRun(data["dungeon"], "propInfoList", false);
    }
    run().clearPositions();
}

void readGuideMonsterFight(const Json& data) {
    // No fight record is read for the guided fight, so the outcome is stored by hand.
    FightProxy::shared().battle.win = readJsonInt(data["win"]) == 1;
    if (readJsonInt(data["win"]) == 1) {
        run().life = readJsonInt(data["lifeCur"]);
        addWinnings(data["award"], "itemInfoList", true);
    } else {
        run().life = 0;
        settleLostRun(data["dungeon"], "itemInfoList", true);
    }
    TowerInfo& tower = run();
    // The guided fight works with counts instead of tile positions, so these are what has to start
    // again from zero.
    tower.atkGained = tower.defGained = tower.lifeGained = 0;
}

} // namespace velmora::net
