/*
 * Fills the one shared battle record from a server reply and returns a reference to it, so that
 * the caller can add what the wire form lacks. Each read clears the record first, which means that
 * looks and lives have to be set after the read and that the previous fight is gone.
 */
#include "game/net/fight/FightRecord.h"

#include "game/core/Readers.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/records/Roles.h"

namespace velmora::net {

BattleInfo& readSideFight(const Json& fight, FightKind kind) {
    BattleInfo& battle = FightProxy::shared().battle;
    battle.clear();
    // Set after clear(), so that clearing cannot touch the new kind.
    battle.kind = kind;
    battle.win = readJsonInt(fight["win"]) == 1;
    battle.rounds = fight["round"];
    battle.getTarget(true).units = fight["heros"];
    battle.getTarget(false).units = fight["enemys"];
    return battle;
}

BattleInfo& readMonsterFight(const Json& fight) {
    BattleInfo& battle = FightProxy::shared().battle;
    // Here "round" is an object that holds the round list and both lives, not the list itself.
    const Json& round = fight["round"];
    battle.clear();
    battle.win = readJsonInt(fight["win"]) == 1;
    battle.rounds = round["round"];
    // The hero's bar reaches to the player's full life and starts at the life the hero brought to the fight.
    FightTarget& mine = battle.getTarget(true);
    mine.maxLife = UserProxy::shared().user.life;
    mine.life = readJsonInt(round["playerBattleInfo"]["life"]);
    FightTarget& other = battle.getTarget(false);
    // The opponent starts with a full bar: a life of 500 sets both values to 500.
    other.life = other.maxLife = readJsonInt(round["bossBattleInfo"]["life"]);
    return battle;
}

void setBossLooks(FightTarget& side, int bossId) {
    setLooks(side, xmlBossInfo::getElitePic(bossId), xmlBossInfo::getBigPic(bossId), xmlBossInfo::getName(bossId));
}

void setLooks(FightTarget& side, std::string avatarPic, std::string bigPic, std::string name) {
    side.avatarPic = std::move(avatarPic);
    side.bigPic = std::move(bigPic);
    side.name = std::move(name);
}

} // namespace velmora::net
