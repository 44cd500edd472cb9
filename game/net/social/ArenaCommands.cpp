/*
 * Runs the player-versus-player arena: opponent lists, ranked and free fights, attempts and their
 * cooldown, and the history with its replays. List replies fill ChallengeProxy, while fights and
 * replays fill the battle record that FightProxy holds. The fight replies do not describe the
 * opponent's looks here; those come from arena().opponent, or from arena().replay for a past
 * fight, so the one concerned must be set before its reply is read. Each parser posts its
 * notification after the state is complete.
 */
#include "game/net/social/ArenaCommands.h"

#include <algorithm>

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/fight/FightRecord.h"

namespace velmora {
namespace {

using net::Json;

ChallengeProxy& arena() {
    return ChallengeProxy::shared();
}

// Both opponent lists carry these four values, so loading either one renews the attempts and the
// timers.
void readAttempts(const Json& data) {
    arena().pvpRewardTime = net::tickPlus(data["pvpRewardTime"]);
    arena().pvpCDTime = net::tickPlus(data["pvpCDTime"]);
    arena().pvpTimes = readJsonInt(data["pvpTimes"]);
    arena().pvpMaxTimes = readJsonInt(data["pvpMaxTimes"]);
}

void _parseGetPvpChallengeList(const Json& data) {
    // The rows are appended below, so without this a second reply would double the list. The free
    // lists are separate and stay.
    arena().clearEnemyList();
    arena().rank = readJsonInt(data["rank"]);
    readAttempts(data);
    for (const Json& row : data["challengeList"].elements())
        arena().enemies.push_back({.rank = readJsonInt(row["i"]),
                                   .gid = readJsonInt(row["gid"]),
                                   .name = row["name"].asString(),
                                   .level = readJsonInt(row["level"]),
                                   .sex = static_cast<Sex>(readJsonInt(row["sex"])),
                                   .avatar = readJsonInt(row["avata"]),
                                   .atk = readJsonInt(row["atk"]),
                                   .def = readJsonInt(row["def"]),
                                   .life = readJsonInt(row["life"]),
                                   .vip = readJsonInt(row["vip"])});
    post("GetPvpChallengeList");
}

// [gid, name, avatar, sex, level, extra, _, atk, def, life]; the player is not among the opponents.
void readFreedomList(const Json& rows, ChallengeTier tier, std::vector<ChallengeEnemyInfo>& list) {
    // rank is the position among the rows kept, from 0, not a rank from the server: for rows A,
    // the player, B, A gets 0 and B gets 1, as the skipped row leaves no gap.
    for (const Json& row : rows.elements()) {
        const int gid = readJsonInt(row[0]);
        if (gid == UserProxy::shared().user.gid) continue;
        list.push_back({.rank = static_cast<int>(list.size()),
                        .gid = gid,
                        .name = row[1].asString(),
                        .level = readJsonInt(row[4]),
                        .sex = static_cast<Sex>(readJsonInt(row[3])),
                        .avatar = readJsonInt(row[2]),
                        .atk = readJsonInt(row[7]),
                        .def = readJsonInt(row[8]),
                        .life = readJsonInt(row[9]),
                        .freedomValue = readJsonInt(row[5]),
                        .tier = tier});
    }
}

void _parsePvpGetFreedomList(const Json& data) {
    readAttempts(data);
    // All three tiers are emptied together, because readFreedomList only appends; the tier is
    // stored in each entry as well, so an entry taken out of its list still tells where it came
    // from.
    arena().clearFreedomEnemyList();
    const Json& lists = data["challengeList"];
    readFreedomList(lists["higher"], ChallengeTier::Higher, arena().freedomHigher);
    readFreedomList(lists["middle"], ChallengeTier::Middle, arena().freedomMiddle);
    readFreedomList(lists["low"], ChallengeTier::Lower, arena().freedomLower);
    post("PvpGetFreedomList");
}

// The other side as the opponent or the past fight describes it; without one it keeps the cleared record's.
void setOtherSide(BattleInfo& battle, const std::string& name, int life, int vip, Sex sex, int avatar) {
    // getTarget(false) is the opponent's side and getTarget(true) the player's. The small picture
    // is chosen by avatar, the big one by sex.
    FightTarget& other = battle.getTarget(false);
    net::setLooks(other, UserProxy::getAvatarUrl(avatar), UserProxy::getBigAvatarUrl(static_cast<int>(sex), false),
                  name);
    // Only one life value is known, so it serves as the maximum too and the opponent starts at
    // full life.
    other.life = other.maxLife = life;
    other.vipLevel = vip;
    other.sex = sex;
    other.avatar = avatar;
}

// Serves both kinds of fight. readSideFight comes first, since it gives the record that the later
// lines fill in; the opponent's data are then laid over it, and the player's new balances and
// attempts are stored.
void readChallenge(const Json& data, FightKind kind, bool ranked) {
    const Json& fight = data["battle"];
    BattleInfo& battle = net::readSideFight(fight, kind);
    battle.result.coin = readJsonInt(fight["reward"]["coin"]);
    if (const auto& foe = arena().opponent) setOtherSide(battle, foe->name, foe->life, foe->vip, foe->sex, foe->avatar);
    battle.result.credit = readJsonInt(data["credit"]);

    const Json& player = data["player"];
    UserVO& user = UserProxy::shared().user;
    user.coin = net::_readJsonUInt(player["coin"]);
    arena().pvpTimes = readJsonInt(player["pvpTimes"]);
    arena().pvpCDTime = net::tickPlus(player["pvpCDTime"]);
    // A free fight leaves the arena rank alone. With rank 15 before, a ranked reply of 12 stores
    // 12, while a free fight keeps 15.
    if (ranked) arena().rank = readJsonInt(player["rank"]);
    user.credit = readJsonInt(player["credit"]);
    user.creditDay = readJsonInt(player["creditDay"]);
    // Copied only after the rank above is settled, so the result shows the rank after the fight.
    battle.result.rank = arena().rank;
}

void _parsePvpChallengePlayer(const Json& data) {
    readChallenge(data, FightKind::Arena, true);
    post("PvpChallengePlayer");
}

void _parsePvpFreedomChallengePlayer(const Json& data) {
    readChallenge(data, FightKind::FreeArena, false);
    post("PvpFreedomChallengePlayer");
}

void _parsePvpResetCDTime(const Json& data) {
    arena().pvpCDTime = net::tickPlus(data["pvpCDTime"]);
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    post("PvpResetCDTime");
}

void _parseBuyPvpTimes(const Json& data) {
    UserProxy::shared().user.money = readJsonInt(data["money"]);
    // In this reply "pvpTimes" is a list, with the attempts in element 1 and their maximum in
    // element 2; the other replies send plain numbers.
    arena().pvpTimes = readJsonInt(data["pvpTimes"][1]);
    arena().pvpMaxTimes = readJsonInt(data["pvpTimes"][2]);
    post("BuyPvpTimes");
}

void _parseGetPvpHistory(const Json& data) {
    arena().clearHistoryList();
    const Json::Array& rows = data["pvpHistory"].elements();
    // index is the row's place in the reply, taken before the sort below, so it still names the
    // server's position afterwards: times 100, 300, 200 end up with the indexes 1, 2, 0.
    for (int at = 0; at < std::ssize(rows); ++at) {
        const Json& row = rows[at];
        arena().history.push_back({.time = row[0].asInt64(),
                                   .gid = readJsonInt(row[1]),
                                   .name = row[2].asString(),
                                   .sex = static_cast<Sex>(readJsonInt(row[8])),
                                   .avatar = readJsonInt(row[9]),
                                   .isDefender = readJsonInt(row[3]) != 0,
                                   .result = readJsonInt(row[4]),
                                   .rank = readJsonInt(row[6]),
                                   .coin = readJsonInt(row[7]),
                                   .index = at,
                                   .hasReplay = readJsonInt(row[10]) != 0,
                                   .vip = readJsonInt(row[11])});
    }
    // Latest first; fights with the same time keep the order of the reply.
    std::ranges::stable_sort(arena().history, std::greater{}, &ChallengeHistory::time);
    post("GetPvpHistory");
}

void _parseGetPvpHistoryRound(const Json& data) {
    BattleInfo& battle = FightProxy::shared().battle;
    // The record is shared with live fights, so it is emptied before the replay's fields are set;
    // otherwise values of the last fight that are not written here would remain.
    battle.clear();
    battle.kind = FightKind::ArenaReplay;
    const Json& round = data["round"];
    // "round" holds the units of the two sides in elements 0 and 1 and the course of the fight in
    // element 2.
    battle.rounds = round[2]["round"];
    const std::optional<ChallengeHistory>& past = arena().replay;
    // The attacker's units are element 0 and the defender's element 1. If the player defended,
    // side is 1, so the player gets round[1] and the other side round[0]. Without a stored past
    // fight the player counts as attacker and win is false.
    const int side = past && past->isDefender ? 1 : 0;
    battle.selfSide = side;
    battle.defended = side != 0;
    battle.win = past && past->result == 1;
    battle.getTarget(true).units = round[side];
    battle.getTarget(false).units = round[1 - side];
    // The history row has no life value, so the target's present one is passed back in, which also
    // makes it the maximum.
    if (past) setOtherSide(battle, past->name, battle.getTarget(false).life, past->vip, past->sex, past->avatar);
    post("GetPvpHistoryRound");
}

NET_REPLIES(Arena, {{"GetPvpChallengeList", &_parseGetPvpChallengeList},
                    {"PvpGetFreedomList", &_parsePvpGetFreedomList},
                    {"PvpChallengePlayer", &_parsePvpChallengePlayer},
                    {"PvpFreedomChallengePlayer", &_parsePvpFreedomChallengePlayer},
                    {"PvpResetCDTime", &_parsePvpResetCDTime},
                    {"BuyPvpTimes", &_parseBuyPvpTimes},
                    {"GetPvpHistory", &_parseGetPvpHistory},
                    {"GetPvpHistoryRound", &_parseGetPvpHistoryRound}});

void send(const std::string& cmd, const Json& params = {}) {
    NetController::shared()._sendCommand(cmd, params);
}

} // namespace

void getPvpChallengeList() {
    send("GetPvpChallengeList");
}

void pvpChallengePlayer(int gid) {
    send("PvpChallengePlayer", {{"gid", gid}});
}

void pvpGetFreedomList() {
    send("PvpGetFreedomList");
}

void pvpFreedomChallengePlayer(int gid) {
    send("PvpFreedomChallengePlayer", {{"gid", gid}});
}

void pvpResetCDTime() {
    send("PvpResetCDTime");
}

void buyPvpTimes(int num) {
    send("BuyPvpTimes", {{"num", num}});
}

void getPvpHistory() {
    send("GetPvpHistory");
}

// The reply carries only the fight itself, so arena().replay has to hold the matching history
// entry by the time it arrives; side, result and opponent are taken from there.
void getPvpHistoryRound(int index) {
    send("GetPvpHistoryRound", {{"index", index}});
}

} // namespace velmora
