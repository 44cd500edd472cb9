/*
 * Keeps the damage ledger of a shared goblin and turns it into coins and an item for one
 * challenger. Every blow goes through wound, which keeps the life, the damage per gid, the order
 * of challengers and the killer in step. Helpers' blows are worked out only when settle is called,
 * so it must run before the life is read or a player strikes.
 */
#include "server/rules/raid/Raid.h"

#include <algorithm>
#include <cmath>

namespace server {

bool Goblin::mayAct(int gid) const {
    return gid == finder || std::ranges::find(invited, gid) != invited.end();
}

void Goblin::wound(int gid, Int damage) {
    if (lifeCur <= 0 || damage <= 0) return;
    // Only life really lost is credited: with 30 left, a blow of 50 counts as 30.
    damage = std::min(damage, lifeCur);
    if (!hurt.contains(gid)) challengers.push_back(gid);
    hurt[gid] += damage;
    lifeCur -= damage;
    if (lifeCur == 0) killer = gid;
}

void Goblin::settle(Int now) {
    const Int until = std::min(now, leaveAt);
    if (until <= settledAt) return;
    // Rounded up: a life of 1005 gives blows of 101.
    const Int blow = std::max<Int>(1, (life * kHelperBlowPercent + 99) / 100);
    std::vector<std::pair<Int, int>> due; // time, gid
    // Times are counted from since to keep each helper's rhythm; settledAt filters out blows
    // already dealt.
    for (const GoblinHelper& helper : helpers)
        for (Int at = helper.since + kHelperBlowSeconds; at <= until; at += kHelperBlowSeconds)
            if (at > settledAt) due.emplace_back(at, helper.gid);
    // Blows of different helpers must land in order of time, then gid, since that decides the
    // killer and the order of challengers.
    std::ranges::sort(due);
    for (const auto& [at, gid] : due) wound(gid, blow);
    settledAt = until;
}

GoblinMark Goblin::markOf(int gid) const {
    if (lifeCur > 0 || !hurt.contains(gid)) return GoblinMark::None;
    // The most damage, the first to deal it on a tie; the killer is marked as such unless he also dealt the most.
    int mvp = 0;
    Int most = 0;
    for (const int challenger : challengers)
        if (hurt.at(challenger) > most) most = hurt.at(challenger), mvp = challenger;
    if (gid == mvp) return GoblinMark::Mvp;
    return gid == killer ? GoblinMark::Killer : GoblinMark::None;
}

GoblinReward goblinReward(const TableFiles& tables, const Goblin& goblin, int gid) {
    const auto hurt = goblin.hurt.find(gid);
    if (hurt == goblin.hurt.end() || goblin.life <= 0) return {};
    // Levels 30 to 39 use the row of 40, and level 40 already that of 50.
    const Json& bracket = tables.find("Goblin", "goblindetail", (goblin.level / 10 + 1) * 10);
    const std::size_t type = goblin.type == GoblinType::Normal ? 0 : 1;
    if (bracket.isNull() || bracket["coin"].size() <= type) return {};
    const double coin = bracket["coin"][type].asDouble();
    // The share is rounded up: 250 damage of 1000 life at 333 coins gives 84.
    Int reward =
        static_cast<Int>(std::ceil(static_cast<double>(hurt->second) * coin / static_cast<double>(goblin.life)));
    const Json& factors = tables.find("Goblin", "goblin", 1)[type == 0 ? "normal" : "super"];
    const GoblinMark mark = goblin.markOf(gid);
    int item = 0;
    if (mark == GoblinMark::Killer) {
        reward *= factors[4].asInt();
        item = bracket["killer"][0][0].asInt();
    } else if (mark == GoblinMark::Mvp) {
        reward *= factors[5].asInt();
        item = bracket["mvp"][0][0].asInt();
    }
    return {.coin = reward, .item = goblin.type == GoblinType::Normal ? item : 0};
}

} // namespace server
