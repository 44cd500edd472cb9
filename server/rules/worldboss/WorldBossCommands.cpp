// Fighting the world boss: a plain attack or a fierce one for gems, each followed by a rest that gems can end. A
// finished window's ranking pays its places in boss medals, by a reward mail that the reward centre collects.
#include "server/combat/Fight.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/social/Social.h"
#include "server/rules/worldboss/WorldBoss.h"

namespace server {
namespace {

// Applied to the hero's attack alone in fightBoss().
constexpr int kFierceAttackPercent = 150;
constexpr int kNoFight = 0, kAlreadyDead = 1; // "fightResult"

// Both fields start at 0, so a newcomer may strike at once and no finished window counts as paid
// yet.
struct WorldBossState {
    static constexpr auto kKey = "worldBoss";
    Int nextFightAt = 0;
    Int paidWindow = 0; ///< The last finished window whose ranking has paid this player.

    void fields(Archive& a) { a("nextFightAt", nextFightAt)("paidWindow", paidWindow); }
};

const Json& settings(const Context& c) {
    return c.tables.row("Global", "worldboss");
}

// The rows come in ranking()'s order, so the running place is also the index into kRankingPoints:
// the third row, place 2, is awarded 150. Ten rows at most keep that index in range. Each ranked
// gid needs an entry in names, or at() throws, which is why fightBoss() saves the name with the
// damage.
Json rankingJson(const BossStanding& boss, bool withPoints) {
    Json rows = Json::array();
    std::size_t place = 0;
    for (const auto& [gid, hurt] : ranking(boss)) {
        Json row{{"gid", gid}, {"name", boss.names.at(gid)}, {"hurt", hurt}};
        if (withPoints) row["award"] = kRankingPoints.at(place);
        rows.push(std::move(row));
        ++place;
    }
    return rows;
}

// The current window once it has closed, else the one before.
Int lastFinishedWindow(const Context& c) {
    // A window that began at 12:00 is still open at 12:29:59, so the one before it is returned;
    // from 12:30:00 on it is itself the last finished one.
    const Int current = currentWindow(c);
    return c.now.seconds < current + kWindowSeconds ? windowBefore(c, current) : current;
}

// Once the current window has closed, both standings are of the same window, and the two rankings
// differ only in the awards. A player who has not struck gets 0 for damage and hits.
Json bossJson(Context& c) {
    const BossStanding boss = standing(c, currentWindow(c)), last = standing(c, lastFinishedWindow(c));
    const int gid = c.player.gid;
    const auto hurt = boss.hurt.find(gid);
    const auto hits = boss.hits.find(gid);
    Json reply =
        playerInfo(c, {{"remainderNextWBFightTime", c.now.until(c.player.state<WorldBossState>().nextFightAt)},
                       {"wbHurt", hurt == boss.hurt.end() ? 0 : hurt->second},
                       {"wbHurtCount", hits == boss.hits.end() ? 0 : hits->second},
                       {"wbOpenTime", {{"openTime", openTimes(c, c.now.day())}, {"timeLen", kWindowSeconds}}}});
    // The casts keep the fraction: 750 life left of 1000 is sent as 0.75, where whole-number
    // division would give 0.
    reply["worldBoss"] = {{"type", boss.type},
                          {"lifePercent", static_cast<double>(boss.lifeLeft) / static_cast<double>(boss.fullLife)}};
    reply["worldBossRank"] = rankingJson(boss, false);
    reply["worldBossRankOld"] = rankingJson(last, true);
    return reply;
}

constexpr auto kRankingMailText = "Your blows against the world boss won a place in its ranking. Here are your medals. "
                                  "你在世界首领的排名中占得一席，奖章奉上。";

// The medals of the last finished ranking, once, as a reward mail.
void payRanking(Context& c) {
    // A player below the level leaves before the window is marked as paid.
    if (c.player.level < settings(c)["level"].asInt()) return;
    const Int finished = lastFinishedWindow(c);
    WorldBossState& state = c.player.state<WorldBossState>();
    // Later windows have greater start times, so this one number is enough to remember what has
    // been paid.
    if (state.paidWindow >= finished) return;
    // Marked whether or not the player has a place, so the standing is worked out once for each
    // finished window and not at every catch-up.
    state.paidWindow = finished;
    const auto rows = ranking(standing(c, finished));
    for (std::size_t place = 0; place < rows.size(); ++place) {
        if (rows[place].first != c.player.gid) continue;
        // The mail is posted to a local book, and only saveBook() makes it last.
        SocialBook book = loadBook(c, c.player.gid);
        book.post(
            {.type = MailType::Reward,
             .body = {{"text", kRankingMailText}, {"wbCoin", kRankingPoints.at(place)}, {"propList", Json::array()}}},
            c.now.seconds);
        saveBook(c, c.player.gid, book);
    }
}

// Every refusal comes before the payment, so a closed window, a rest still running or a dead boss
// costs no gems.
Json fightBoss(Context& c, bool fierce) {
    requireLevel(c, settings(c)["level"].asInt());
    const Int start = currentWindow(c);
    require(c.now.seconds < start + kWindowSeconds, Error::NotOpen);
    WorldBossState& state = c.player.state<WorldBossState>();
    require(c.now.seconds >= state.nextFightAt, Error::CoolDown);
    const BossStanding boss = standing(c, start);
    if (boss.lifeLeft == 0) return bossJson(c).merge({{"fightResult", kAlreadyDead}});
    if (fierce) pay(c, Currency::Gems, settings(c)["advcost"].asInt());

    Fighter heroFighter = playerFighter(c.tables, c.player);
    // Widened to Int before multiplying, as an int product would overflow from an attack of about
    // 14.3 million. The division cuts fractions: 101 becomes 151.
    if (fierce) heroFighter.atk = static_cast<int>(Int{heroFighter.atk} * kFierceAttackPercent / 100);
    Fighter bossFighter = foeFighter(c.tables, FoeKind::Boss, c.player.level);
    // The foe built for the player's level fights with the shared life that is left, capped to
    // what an int holds.
    bossFighter.life = static_cast<int>(std::min<Int>(boss.lifeLeft, std::numeric_limits<int>::max()));
    const Unit hero{.fighter = heroFighter, .life = heroFighter.life, .pos = 0, .type = 1};
    const Unit enemy{.fighter = bossFighter, .life = bossFighter.life, .pos = 1, .type = 2};
    const FightRecord record = fight(hero, {enemy}, c.random);

    // One document per window, keyed by its start, with the gids as text because JSON object keys
    // are strings. The first blow starts from the null that get() returns, so the sums rely on
    // absent entries reading as 0.
    Json saved = c.store.get("worldBoss", std::to_string(start));
    const std::string key = std::to_string(c.player.gid);
    // The damage is the life the boss lost in this fight: from 5000 down to 4200 adds 800.
    saved["hurt"][key] = saved["hurt"][key].asInt64() + (bossFighter.life - record.enemyLives.at(0));
    saved["hits"][key] = saved["hits"][key].asInt() + 1;
    saved["names"][key] = c.player.name;
    c.store.put("worldBoss", std::to_string(start), saved);
    // No ranking older than the last finished one is shown or paid.
    c.store.eraseBelow("worldBoss", windowBefore(c, start));
    state.nextFightAt = c.now.seconds + kWorldBossCoolDown;
    c.report(Deed::FightWorldBoss);
    return bossJson(c).merge(sideForm(record, hero, {enemy})).merge({{"fightResult", kNoFight}});
}

// Refused when no rest is running, before any gems are taken. Setting the time to now is enough,
// since fightBoss() accepts a blow in that same second.
Json resetCoolDown(Context& c) {
    WorldBossState& state = c.player.state<WorldBossState>();
    require(c.now.seconds < state.nextFightAt, Error::AlreadyDone);
    pay(c, Currency::Gems, settings(c)["cdcost"][0].asInt());
    state.nextFightAt = c.now.seconds;
    return bossJson(c);
}

// Both attacks share fightBoss() and differ only in the flag. payRanking is no command but a part
// of the catch-up.
const Feature feature([](Rules& rules) {
    rules.command("WBGetBoss", bossJson);
    rules.command("WBFightBoss", [](Context& c) { return fightBoss(c, false); });
    rules.command("WBFightBossAdv", [](Context& c) { return fightBoss(c, true); });
    rules.command("WBResetCDTime", resetCoolDown);
    rules.catchUp += payRanking;
});

} // namespace
} // namespace server
