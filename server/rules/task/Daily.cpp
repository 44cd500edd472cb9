// The day's small goals of Task.xml's "daily" group: counted from what the player does, or claimed within an hour
// window of the server day. A goal is listed once its feature is open; all start afresh with the server day.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <fmt/format.h>

namespace server {
namespace {

// Progress and claims are kept by goal type in a record of the server day. Deeds reported by other
// features raise the counted goals up to their targets, while goals with a claim window need no
// deed, just the right hour. Claiming checks that the goal is listed, unclaimed and due, marks it,
// pays it and sends the fresh list. The same list goes out with the player data, with async
// updates and after a change in progress.
constexpr int kWholeDay = 24;

/// The deed that each counted goal type counts.
const std::map<Deed, int> kTypeByDeed{
    {Deed::ClearStage, 1},        {Deed::ClearElite, 2},  {Deed::ClearSpecial, 3},
    {Deed::FightArena, 4},        {Deed::Enhance, 5},     {Deed::Recast, 6},
    {Deed::BuyCoin, 7},           {Deed::IdentifyGem, 8}, {Deed::Train, 9},
    {Deed::RaiseProficiency, 10},
};

struct Goals {
    static constexpr auto kKey = "dailyGoals";
    std::map<int, int> progress; ///< By type.
    std::map<int, int> claimed;  ///< 1 by type, once claimed.

    void fields(Archive& a) { a("progress", progress)("claimed", claimed); }
};

// The presence of a "claim" entry alone makes a goal timed; its target is then not used to decide
// whether it is due.
bool isTimed(const Json& goal) {
    return goal.has("claim");
}

bool isListed(const Context& c, const Json& goal) {
    return c.player.level >= goal["level"].asInt();
}

int progressOf(Context& c, const Json& goal) {
    const auto& progress = c.player.today<Goals>().progress;
    // Looked up with find, so that reading does not add entries; a type without progress counts as
    // 0.
    const auto found = progress.find(goal["type"].asInt());
    return found == progress.end() ? 0 : found->second;
}

bool canClaim(Context& c, const Json& goal) {
    if (!isTimed(goal)) return progressOf(c, goal) >= goal["target"].asInt();
    const int hour = c.now.hour();
    // The end hour is excluded: a window of 12 to 14 is open from 12:00 to 13:59. Both hours
    // belong to the same day, so the first must be the smaller.
    return goal["claim"][0].asInt() <= hour && hour < goal["claim"][1].asInt();
}

Json goalJson(Context& c, const Json& goal) {
    const int type = goal["type"].asInt();
    const Json window = isTimed(goal) ? goal["claim"] : Json::array({0, kWholeDay});
    return Json::array({type, progressOf(c, goal), goal["target"].asInt(), Json::array({0, kWholeDay}), window,
                        Json{{"coin", goal["coin"].asInt()},
                             {"money", goal["money"].asInt()},
                             {"energy", goal["energy"].asInt()},
                             {"itemList", goal["items"]}},
                        c.player.today<Goals>().claimed.contains(type) ? 1 : 0});
}

/// Keys sort as text in the order of the table.
Json goalsJson(Context& c) {
    Json goals = Json::object();
    for (const Json& goal : c.tables.rows("Task", "daily"))
        if (isListed(c, goal)) goals[fmt::format("d{:02}", goal["type"].asInt())] = goalJson(c, goal);
    return goals;
}

void tellClient(Context& c) {
    c.extra["asyncTaskInfo"]["dailyTask"] = goalsJson(c);
}

void onDeed(Context& c, const DeedReport& report) {
    const auto type = kTypeByDeed.find(report.deed);
    if (type == kTypeByDeed.end()) return;
    const Json& goal = c.tables.find("Task", "daily", type->second, "type");
    // Deeds done before the goal's level is reached are dropped, not saved up for later.
    if (goal.isNull() || !isListed(c, goal)) return;
    int& progress = c.player.today<Goals>().progress[type->second];
    const int before = progress;
    // Capped at the target: at 4 of 5, a report of 3 gives 5. Later deeds then change nothing, and
    // the client is not told again.
    progress = std::min(goal["target"].asInt(), progress + report.count);
    if (progress != before) tellClient(c);
}

Json getDailyTaskReward(Context& c) {
    const int type = c.params.integer("type");
    const Json& goal = c.tables.find("Task", "daily", type, "type");
    require(!goal.isNull() && isListed(c, goal), Error::NotFound);
    Goals& goals = c.player.today<Goals>();
    require(!goals.claimed.contains(type), Error::AlreadyClaimed);
    require(canClaim(c, goal), Error::NotDue);

    goals.claimed[type] = 1;
    grant(c, Currency::Coins, goal["coin"].asInt());
    grant(c, Currency::Gems, goal["money"].asInt());
    grant(c, Currency::Energy, goal["energy"].asInt());
    std::map<int, int> gained; // the client adds these to the bag
    for (const Json& item : goal["items"].elements()) {
        grantItem(c, item[0].asInt(), item[1].asInt());
        // Summed by id, so an item listed twice in the goal appears once in the reply with the
        // full amount.
        gained[item[0].asInt()] += item[1].asInt();
    }
    // Comes after the claim is marked, so that the list sent already shows this goal as claimed.
    tellClient(c);
    Json reply = playerInfo(c);
    reply["reward"]["itemList"] = itemsJson(gained);
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("GetDailyTaskReward", getDailyTaskReward);
    rules.deeds += onDeed;
    rules.playerData += [](Context& c, Json& data) { data["player"]["info"]["dailyTask"] = goalsJson(c); };
    rules.async += [](Context& c, Json& data) { data["asyncTaskInfo"]["dailyTask"] = goalsJson(c); };
});

} // namespace
} // namespace server
