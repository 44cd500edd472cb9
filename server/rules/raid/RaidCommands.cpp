// The raid commands: the goblins waiting on the map, the list of those that can be fought, fighting one met in the
// tower or one of the list, its damage ranking, calling helpers and collecting the reward of a dead one.
#include "server/combat/Fight.h"
#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/dungeon/Run.h"
#include "server/rules/raid/Raid.h"
#include "server/rules/social/Social.h"

#include <algorithm>

namespace server {
namespace {

constexpr auto kGoblinKind = "goblin", kListKind = "goblinList";
constexpr int kFirstStages = 102; // the tutorial's stages keep no goblins
constexpr int kStrangersOffered = 3;
constexpr int kFullFight = 1;
/// A dead goblin's reward waits this long after the goblin would have left; then it leaves every list.
constexpr Int kRewardKeptSeconds = 7 * Int{kDay};

struct RaidState {
    static constexpr auto kKey = "raid";
    Int nextRefresh = 0;
    std::map<int, int> waiting; ///< Type by stage.
    std::vector<int> offered;   ///< The helpers of the last list, from whom an invitation must choose.

    void fields(Archive& a) { a("nextRefresh", nextRefresh)("waiting", waiting)("offered", offered); }
};

const Json& settings(const Context& c) {
    return c.tables.row("Global", "goblin");
}

std::vector<int> listOf(Context& c, int gid) {
    const Json saved = c.store.get(kListKind, std::to_string(gid));
    return saved.isNull() ? std::vector<int>{} : saved.asInts();
}

void saveList(Context& c, int gid, const std::vector<int>& list) {
    c.store.put(kListKind, std::to_string(gid), Json(list));
}

void addToList(Context& c, int gid, int index) {
    if (isSimulated(gid)) return;
    std::vector<int> list = listOf(c, gid);
    if (std::ranges::find(list, index) == list.end()) list.push_back(index);
    saveList(c, gid, list);
}

/// The goblin as it stands now; refuses one that does not exist.
Goblin loadGoblin(Context& c, int index) {
    const Json saved = c.store.get(kGoblinKind, std::to_string(index));
    require(!saved.isNull(), Error::NotFound);
    Goblin goblin = fromSaved<Goblin>(saved);
    goblin.settle(c.now.seconds);
    return goblin;
}

void saveGoblin(Context& c, const Goblin& goblin) {
    c.store.put(kGoblinKind, std::to_string(goblin.index), toSaved(goblin));
}

int bossLevel(const Context& c, int stage) {
    return stageRow(c, stage)["detail"][0][1].asInt();
}

Goblin makeGoblin(Context& c, int finder, GoblinType type, int stage) {
    const int level = bossLevel(c, stage);
    const Json& factors = c.tables.find("Goblin", "goblin", 1)[type == GoblinType::Normal ? "normal" : "super"];
    const Int life = Int{foeFighter(c.tables, FoeKind::Boss, level).life} * std::max(1, factors[2].asInt());
    return {.index = c.store.next(kGoblinKind),
            .finder = finder,
            .type = type,
            .stage = stage,
            .level = level,
            .life = life,
            .lifeCur = life,
            .leaveAt = c.now.seconds + Int{settings(c)["leave"].asInt()} * kHour,
            .settledAt = c.now.seconds};
}

/// The stages reached past the tutorial's, in the order of progress.
std::vector<int> reachedStages(const Context& c) {
    std::vector<int> stages;
    for (int stage = 101; stage <= c.player.dungeonMax; stage = nextStage(stage)) {
        if (stage > kFirstStages && !c.tables.find("Stage", "stage", stage).isNull()) stages.push_back(stage);
        if (nextStage(stage) == stage) break;
    }
    return stages;
}

GoblinType rollType(Context& c) {
    return c.random.between(1, kAdvancedOneIn) == 1 ? GoblinType::Advanced : GoblinType::Normal;
}

// New goblins wait on the map, and a simulated player calls for help against a warlord of his own.
void place(Context& c) {
    RaidState& state = c.player.state<RaidState>();
    if (c.now.seconds < state.nextRefresh) return;
    state.nextRefresh = c.now.seconds + Int{settings(c)["refresh"].asInt()} * kHour;
    state.waiting.clear();
    std::vector<int> stages = reachedStages(c);
    if (stages.empty()) return;
    c.random.shuffle(stages);
    for (std::size_t i = 0; i < std::min<std::size_t>(kGoblinsPlaced, stages.size()); ++i)
        state.waiting[stages[i]] = static_cast<int>(rollType(c));
    const int finder = simulatedNear(c, c.player.level, 1).at(0);
    Goblin called = makeGoblin(c, finder, GoblinType::Advanced, c.random.pick(stages));
    called.invited.push_back(c.player.gid);
    saveGoblin(c, called);
    addToList(c, c.player.gid, called.index);
}

// The placement's rolls are taken back, so that the command after it rolls as it would have without it.
void refresh(Context& c) {
    const Random commandDice = c.random;
    place(c);
    c.random = commandDice;
}

Json waitingJson(const RaidState& state) {
    Json pairs = Json::array();
    for (const auto& [stage, type] : state.waiting) pairs.push(Json::array({stage, type}));
    return Json::array({0, std::move(pairs)});
}

/// Whether nobody can fight or collect it any more: it ran away, or its reward has waited long enough.
bool isGone(const Context& c, const Goblin& goblin) {
    const Int end = goblin.lifeCur > 0 ? goblin.leaveAt : goblin.leaveAt + kRewardKeptSeconds;
    return c.now.seconds >= end;
}

/// The goblins that the player can still fight or collect; drops the rest from his list, and from the store those
/// that are gone for everyone.
std::vector<Goblin> listed(Context& c) {
    std::vector<Goblin> goblins;
    std::vector<int> kept;
    for (const int index : listOf(c, c.player.gid)) {
        if (c.store.get(kGoblinKind, std::to_string(index)).isNull()) continue;
        Goblin goblin = loadGoblin(c, index);
        if (isGone(c, goblin)) {
            c.store.erase(kGoblinKind, std::to_string(index));
            continue;
        }
        kept.push_back(index);
        goblins.push_back(std::move(goblin));
    }
    saveList(c, c.player.gid, kept);
    return goblins;
}

Json fightListJson(Context& c) {
    Json rows = Json::array();
    for (const Goblin& g : listed(c))
        rows.push(Json::array({g.index, g.finder, static_cast<int>(g.type), g.stage, g.level, c.now.until(g.leaveAt),
                               g.life, g.lifeCur, 0, g.challengers.size()}));
    return rows;
}

Json goblinJson(const Context& c, const Goblin& g) {
    Json hurt = Json::array();
    for (const int gid : g.challengers) hurt.push(Json::array({gid, g.hurt.at(gid)}));
    return {{"i", g.index},
            {"gid", g.finder},
            {"stage", g.stage},
            {"type", static_cast<int>(g.type)},
            {"level", g.level},
            {"time", c.now.until(g.leaveAt)},
            {"life", g.life},
            {"lifeCur", g.lifeCur},
            {"history", {{"hurt", std::move(hurt)}}}};
}

Json fightGoblin(Context& c, Goblin& goblin, int kind) {
    pay(c, Currency::Power, kind == kFullFight ? kFullFightPower : 1);
    Fighter hero = playerFighter(c.tables, c.player);
    if (kind == kFullFight) hero.atk *= kFullFightAttack;
    Fighter foe = foeFighter(c.tables, FoeKind::Boss, goblin.level);
    foe.life = static_cast<int>(std::min<Int>(goblin.lifeCur, std::numeric_limits<int>::max()));
    const Unit heroUnit{.fighter = hero, .life = hero.life, .pos = 0, .type = 1};
    const Unit enemy{.fighter = foe, .life = foe.life, .pos = 1, .type = 2};
    const FightRecord record = fight(heroUnit, {enemy}, c.random);
    goblin.wound(c.player.gid, foe.life - record.enemyLives.at(0));
    saveGoblin(c, goblin);
    Json reply = playerInfo(c, {{"goblinList", waitingJson(c.player.state<RaidState>())}});
    reply.merge(sideForm(record, heroUnit, {enemy}));
    reply["goblin"] = goblinJson(c, goblin);
    return reply;
}

Json getGoblinList(Context& c) {
    const RaidState& state = c.player.state<RaidState>();
    return {{"goblinRefreshTime", c.now.until(state.nextRefresh)}, {"goblinList", waitingJson(state)}};
}

Json getGoblinFightList(Context& c) {
    return {{"goblinFightList", fightListJson(c)}};
}

// The goblin that the hero met on the stage of his run.
Json goblinFightBoss(Context& c) {
    const int kind = c.params.integer("type", 0, kFullFight);
    const int stage = c.params.integer("stage");
    require(openRun(c).stage == stage, Error::NotAllowed);
    RaidState& state = c.player.state<RaidState>();
    const auto waiting = state.waiting.find(stage);
    require(waiting != state.waiting.end(), Error::RaidGone);
    Goblin goblin =
        makeGoblin(c, c.player.gid, waiting->second == 0 ? GoblinType::Normal : GoblinType::Advanced, stage);
    state.waiting.erase(waiting);
    addToList(c, c.player.gid, goblin.index);
    return fightGoblin(c, goblin, kind);
}

/// A goblin of the list that the player may act on.
Goblin actOn(Context& c) {
    Goblin goblin = loadGoblin(c, c.params.integer("index"));
    require(goblin.mayAct(c.player.gid), Error::NotAllowed);
    return goblin;
}

Json goblinFightBossByIndex(Context& c) {
    const int kind = c.params.integer("type", 0, kFullFight);
    Goblin goblin = actOn(c);
    require(goblin.lifeCur > 0, Error::NotAllowed);
    require(c.now.seconds < goblin.leaveAt, Error::RaidGone);
    return fightGoblin(c, goblin, kind);
}

Json getGoblinHurtList(Context& c) {
    const Goblin goblin = actOn(c);
    Json rows = Json::array();
    for (const int gid : goblin.challengers) {
        const Player other = findPlayer(c, gid);
        rows.push(Json::array({gid, other.avatar, other.name, other.level, goblin.hurt.at(gid), other.pay,
                               static_cast<int>(goblin.markOf(gid))}));
    }
    return {{"hurtList", std::move(rows)}};
}

Json helperRow(const Player& p) {
    return Json::array({p.gid, p.name, p.avatar, p.sex, p.level, p.pay});
}

// Friends first, then strangers of about the player's level; none who may already fight it.
Json getGobelinHelperList(Context& c) {
    const Goblin goblin = actOn(c);
    RaidState& state = c.player.state<RaidState>();
    state.offered.clear();
    Json friends = Json::array(), strangers = Json::array();
    for (const int gid : loadSummary(c, c.player.gid).friends) {
        if (goblin.mayAct(gid)) continue;
        friends.push(helperRow(findPlayer(c, gid)));
        state.offered.push_back(gid);
    }
    for (const int gid : simulatedNear(c, c.player.level, kStrangersOffered + 2)) {
        if (goblin.mayAct(gid) || std::ranges::find(state.offered, gid) != state.offered.end()) continue;
        if (strangers.size() == kStrangersOffered) break;
        strangers.push(helperRow(findPlayer(c, gid)));
        state.offered.push_back(gid);
    }
    return {{"friendHelperInfoList", std::move(friends)}, {"strangerHelperInfoList", std::move(strangers)}};
}

// Only helpers of the last offer; a simulated one starts striking, a real one finds it in his list.
Json inviteGoblinHelper(Context& c) {
    Goblin goblin = actOn(c);
    require(goblin.lifeCur > 0 && c.now.seconds < goblin.leaveAt, Error::RaidGone);
    const std::vector<int> helpers = c.params.integers("helper");
    require(!helpers.empty());
    const std::vector<int>& offered = c.player.state<RaidState>().offered;
    for (const int gid : helpers) {
        require(std::ranges::find(offered, gid) != offered.end(), Error::NotAllowed);
        if (goblin.mayAct(gid)) continue;
        goblin.invited.push_back(gid);
        if (isSimulated(gid))
            goblin.helpers.push_back({.gid = gid, .since = c.now.seconds});
        else
            addToList(c, gid, goblin.index);
    }
    saveGoblin(c, goblin);
    return Json::object();
}

// Once for each challenger of a dead goblin; the row leaves his list.
Json getGoblinReward(Context& c) {
    const int index = c.params.integer("index");
    std::vector<int> list = listOf(c, c.player.gid);
    const auto entry = std::ranges::find(list, index);
    require(entry != list.end(), Error::AlreadyClaimed);
    const Goblin goblin = loadGoblin(c, index);
    require(goblin.lifeCur == 0, Error::NotDue);
    const GoblinReward reward = goblinReward(c.tables, goblin, c.player.gid);
    grant(c, Currency::Coins, reward.coin);
    Json items = Json::array();
    if (reward.item != 0) {
        grantItem(c, reward.item, 1);
        items.push(Json::array({reward.item, 1}));
    }
    list.erase(entry);
    saveList(c, c.player.gid, list);
    Json reply = playerInfo(c);
    reply["reward"] = {{"coin", reward.coin}, {"money", 0}, {"equipage", Json::array()}, {"item", std::move(items)}};
    reply["goblinFightList"] = fightListJson(c);
    return reply;
}

void addCounters(Context& c, Json& info) {
    info["goblinFightListCount"] = listed(c).size();
    info["goblinRefreshTime"] = c.now.until(c.player.state<RaidState>().nextRefresh);
    info["goblinList"] = waitingJson(c.player.state<RaidState>());
}

const Feature feature([](Rules& rules) {
    rules.command("GetGoblinList", getGoblinList);
    rules.command("GetGoblinFightList", getGoblinFightList);
    rules.command("GoblinFightBoss", goblinFightBoss);
    rules.command("GoblinFightBossByIndex", goblinFightBossByIndex);
    rules.command("GetGoblinHurtList", getGoblinHurtList);
    rules.command("GetGobelinHelperList", getGobelinHelperList);
    rules.command("InviteGoblinHelper", inviteGoblinHelper);
    rules.command("GetGoblinReward", getGoblinReward);
    rules.catchUp += refresh;
    rules.playerData += [](Context& c, Json& data) { addCounters(c, data["player"]["info"]); };
    rules.async += [](Context& c, Json& data) { data["goblinFightListCount"] = listed(c).size(); };
});

} // namespace
} // namespace server
