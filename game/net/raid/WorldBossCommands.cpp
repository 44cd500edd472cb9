/*
 * Sends the four world boss commands and stores their replies in GlobalProxy. Every parser begins
 * with _readWorldBossInfo, which refreshes the boss, the player's damage and the rankings. The two
 * attacks then share readFightOutcome, which either reports a dead boss or builds the record and
 * opens the replay. That order is needed because the record takes its pictures and name from the
 * boss just stored.
 */
#include "game/net/raid/WorldBossCommands.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Readers.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/fight/FightRecord.h"

namespace velmora {
namespace {

using net::Json;

// Without awards the field is set to 0, so an entry of the current ranking never carries one.
std::vector<WorldBossHistory> readRanking(const Json& rows, bool withAwards) {
    std::vector<WorldBossHistory> ranking;
    for (const Json& row : rows.elements())
        ranking.push_back({.gid = readJsonInt(row["gid"]),
                           .name = row["name"].asString(),
                           .hurt = readJsonInt(row["hurt"]),
                           .award = withAwards ? readJsonInt(row["award"]) : 0});
    return ranking;
}

void _parseWBGetBoss(const Json& data) {
    net::_readWorldBossInfo(data);
    GlobalProxy& global = GlobalProxy::shared();
    const Json& openings = data["player"]["info"]["wbOpenTime"];
    // The opening times are replaced as a whole; without clearing, each visit would append them
    // again.
    global.wbOpenTimes.clear();
    for (const Json& time : openings["openTime"].elements()) global.wbOpenTimes.push_back(time.asInt64());
    global.wbOpenTimeLen = readJsonInt(openings["timeLen"]);
    post("WBGetBoss");
}

// A boss that died meanwhile was not fought.
void readFightOutcome(const Json& data, std::string_view cmd) {
    const int fightResult = readJsonInt(data["fightResult"]);
    post(cmd);
    // Any result but 0 ends here with a message, so the fight record is neither read nor shown.
    // The notification has gone out by then in both cases.
    if (fightResult != 0) return showToast(tr("WorldBossDead"));
    net::_readFightWorldBossRound(data);
    Framework::shared().popup("DlgFight");
}

void _parseWBFightBoss(const Json& data) {
    net::_readWorldBossInfo(data);
    readFightOutcome(data, "WBFightBoss");
}

void _parseWBFightBossAdv(const Json& data) {
    net::_readWorldBossInfo(data);
    // The paid attack also returns the new money total, which is stored before the outcome is
    // posted, even if the boss turns out to be dead.
    UserProxy::shared().user.money = readJsonInt(data["player"]["info"]["money"]);
    readFightOutcome(data, "WBFightBossAdv");
}

void _parseWBResetCDTime(const Json& data) {
    net::_readWorldBossInfo(data);
    UserProxy::shared().user.money = readJsonInt(data["player"]["info"]["money"]);
    showToast(tr("OperationSuccess"));
    post("WBResetCDTime");
}

NET_REPLIES(WorldBoss, {{"WBGetBoss", &_parseWBGetBoss},
                        {"WBFightBoss", &_parseWBFightBoss},
                        {"WBFightBossAdv", &_parseWBFightBossAdv},
                        {"WBResetCDTime", &_parseWBResetCDTime}});

} // namespace

void getWorldBoss() {
    NetController::shared()._sendCommand("WBGetBoss");
}

void fightWroldBoss() {
    NetController::shared()._sendCommand("WBFightBoss");
}

void fightWorldBossAdv() {
    NetController::shared()._sendCommand("WBFightBossAdv");
}

void resetWBCDTime() {
    NetController::shared()._sendCommand("WBResetCDTime");
}

namespace net {

void _readWorldBossInfo(const Json& data) {
    GlobalProxy& global = GlobalProxy::shared();
    const Json& info = data["player"]["info"];
    global.wbNextFightTime = tickPlus(info["remainderNextWBFightTime"]);
    global.boss.type = readJsonInt(data["worldBoss"]["type"]);
    global.bossLifePercent = data["worldBoss"]["lifePercent"].asFloat();
    global.wbHurt = readJsonInt(info["wbHurt"]);
    global.wbHurtCount = readJsonInt(info["wbHurtCount"]);
    // Replaced even when empty, unlike the old ranking below.
    global.wbRank = readRanking(data["worldBossRank"], false);
    // The last boss's ranking stays until a new one comes.
    if (data["worldBossRankOld"].size() > 0) global.wbRankOld = readRanking(data["worldBossRankOld"], true);
}

void _readFightWorldBossRound(const Json& data) {
    BattleInfo& battle = readSideFight(data, FightKind::WorldBoss);
    // The reply's record is completed with the player's life from the local user data, so that
    // must be up to date before the fight is read.
    battle.getTarget(true).life = UserProxy::shared().user.life;
    const WorldBossInfo& boss = GlobalProxy::shared().boss;
    // The number is padded to two digits in the picture's name but not in the text key: type 3
    // gives "worldboss03_head.png" and "WBName_3".
    setLooks(battle.getTarget(false), formatText("worldboss%02d_head.png", boss.type), boss.getBigImage(),
             trId("WBName_%d", boss.type));
}

} // namespace net
} // namespace velmora
