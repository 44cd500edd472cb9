// The task board of the world map: a few offers dealt from Task.xml, one task taken at a time, its progress counted
// from what the player does, and a daily cap on the tasks finished.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <cmath>

namespace server {
namespace {

// The stored board holds the offers, the one task taken and the time of the next deal, while a
// record of the day counts refreshes and finished tasks. Dealing picks tasks that fit the player's
// level and fixes their quality, parameters and rewards. Taking an offer moves it from the list to
// the current task. Deeds then raise its counters or set its flag, whereas hand-in and most reach
// tasks are judged by the player's state when they are to be paid. Paying checks the daily cap,
// takes what was asked, grants the rewards and clears the current task.
constexpr int kOffers = 4;
// Marks an empty current task, being the default id of Task, and in a GetTask request means that
// no offer is taken.
constexpr int kNone = -1;
/// Quality 1 is dealt most often, 5 seldom.
const std::vector<int> kQualityWeights{40, 28, 18, 10, 4};
/// The items that a hand-in task asks for: the common materials that the towers drop.
constexpr int kHandInQuality = 2;
constexpr int kNoTarget = 0;

// Counted, Once, GivenStage and Level tasks are complete when their flag is 1. The other kinds are
// compared with the player's state each time, so a hand-in task can stop being complete when the
// goods are spent.
enum class Kind {
    Counted,    ///< p1 counts the deeds
    Once,       ///< flag is set by one deed
    GivenStage, ///< p1 is the stage, p2 counts its clears
    HandInItems,
    HandInWishPoints,
    Technology,
    Proficiency,
    Training,
    Level,
};

// Without a deed the kind gets no progress from onDeed, because an empty optional never equals a
// reported deed.
struct KindRule {
    Kind kind;
    std::optional<Deed> deed;
};

/// Task.xml's "type" names the rule.
const std::map<std::string, KindRule, std::less<>> kRules{
    {"clearStages", {Kind::Counted, Deed::ClearStage}},
    {"slayMonsters", {Kind::Counted, Deed::KillMonster}},
    {"winArena", {Kind::Counted, Deed::WinArena}},
    {"enhance", {Kind::Counted, Deed::Enhance}},
    {"openBoxes", {Kind::Counted, Deed::OpenBox}},
    {"winElite", {Kind::Counted, Deed::ClearElite}},
    {"train", {Kind::Counted, Deed::Train}},
    {"identify", {Kind::Counted, Deed::IdentifyGem}},
    {"evolve", {Kind::Once, Deed::Evolve}},
    {"recast", {Kind::Once, Deed::Recast}},
    {"drawLottery", {Kind::Once, Deed::DrawLottery}},
    {"clearGivenStage", {Kind::GivenStage, Deed::ClearStage}},
    {"handInItems", {Kind::HandInItems, std::nullopt}},
    {"handInWishPoints", {Kind::HandInWishPoints, std::nullopt}},
    {"reachTechnology", {Kind::Technology, std::nullopt}},
    {"reachProficiency", {Kind::Proficiency, std::nullopt}},
    {"reachTraining", {Kind::Training, std::nullopt}},
    {"reachLevel", {Kind::Level, Deed::GainLevel}},
};

// The meaning of p1 and p2 depends on the kind. A hand-in keeps the item id in p1, technology,
// proficiency and training keep an index in p1 and the value to reach in p2, and a level task
// keeps the level in p1.
struct Task {
    int id = kNone;
    int quality = 1;
    int flag = 0;
    std::vector<int> rewards = std::vector<int>(4); ///< experience, technology points, gems, coins
    int p1 = 0, p2 = 0;

    void fields(Archive& a) { a("id", id)("quality", quality)("flag", flag)("rewards", rewards)("p1", p1)("p2", p2); }
};

struct Board {
    static constexpr auto kKey = "tasks";
    std::vector<Task> offers;
    Task current;
    // Starting at 0, it is already past, so the first catchUp deals at once.
    Int dealtUntil = 0; ///< When the offers are dealt again.

    void fields(Archive& a) { a("offers", offers)("current", current)("dealtUntil", dealtUntil); }
};

struct Counters {
    static constexpr auto kKey = "tasks";
    int refreshes = 0;
    int finished = 0;

    void fields(Archive& a) { a("refreshes", refreshes)("finished", finished); }
};

const Json& settings(const Context& c) {
    return c.tables.row("Task", "refresh");
}

const Json& taskRow(const Context& c, int id) {
    return c.tables.find("Task", "task", id);
}

// Null stands both for an id without a row and for a type that has no rule. Callers must check it
// or know that it cannot happen.
const KindRule* ruleOf(const Context& c, int id) {
    const Json& row = taskRow(c, id);
    if (row.isNull()) return nullptr;
    const auto found = kRules.find(row["type"].asText());
    return found == kRules.end() ? nullptr : &found->second;
}

/// A quality outside the task's list has no target.
int target(const Context& c, const Task& task) {
    // Quality 1 reads the first entry: with counts of 5, 10, 15, 20 and 25, a task of quality 3
    // asks for 15.
    const Json& counts = taskRow(c, task.id)["count"];
    return task.quality >= 1 && task.quality <= static_cast<int>(counts.size()) ? counts[task.quality - 1].asInt()
                                                                                : kNoTarget;
}

// An index outside the list reads as 0, so a missing level counts as level 0 and a missing reward
// pays nothing.
int at(const std::vector<int>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : 0;
}

bool complete(const Context& c, const Task& task) {
    const KindRule* rule = ruleOf(c, task.id);
    if (!rule) return false;
    const Player& player = c.player;
    switch (rule->kind) {
    case Kind::HandInItems: return player.itemCount(task.p1) >= target(c, task);
    case Kind::HandInWishPoints: return player.wishPoint >= target(c, task);
    case Kind::Technology: return at(player.techLevels, task.p1) >= task.p2;
    case Kind::Proficiency: return at(player.proficiencyLevels, task.p1) >= task.p2;
    case Kind::Training: return at(player.trainValues, task.p1) >= task.p2;
    default: return task.flag == 1;
    }
}

/// The client's formula for a quality's reward, from the experience of the player's level.
std::vector<int> rewardsFor(const Context& c, int quality) {
    const Json& params = c.tables.find("Task", "quality", quality);
    const int level = c.player.level;
    // For example, a level 10 entry of 5000 gives a unit of 500. A techparam of 10 then gives 500
    // * 10 / 2500 = 2 steps, so 10 technology points. A diamondparam of 30 gives 1.5, rounded up
    // to 2 steps, so 20 gems.
    const double unit = c.tables.find("Player", "player", level)["v"][0].asDouble() / level;
    const int expParam = params["expparam"].asInt();
    // The order must match Task::rewards, which is paid by index. A parameter of 0 means no
    // experience and avoids a division by zero.
    return {expParam == 0 ? 0 : static_cast<int>(std::ceil(unit / expParam)),
            5 * static_cast<int>(std::ceil(unit * params["techparam"].asDouble() / 2500)),
            10 * static_cast<int>(std::ceil(unit * params["diamondparam"].asDouble() / 10000)),
            static_cast<int>(std::ceil(unit * params["coinparam"].asDouble()))};
}

int rollQuality(Context& c) {
    // The weights add up to 100, so each is a percentage. A roll of 70 leaves 30 after the first
    // weight, 2 after the second and -16 after the third, which gives quality 3. Rolls 97 to 100
    // give quality 5.
    int roll = c.random.between(1, 100);
    for (int quality = 1; quality <= std::ssize(kQualityWeights); ++quality)
        if ((roll -= kQualityWeights[quality - 1]) <= 0) return quality;
    return 1;
}

std::vector<int> handInItems(const Context& c) {
    std::vector<int> ids;
    // The thousands of the id must be 1: item 1042 passes if its q is 2 or less, item 2042 does
    // not.
    for (const Json& row : c.tables.rows("Prop", "properties"))
        if (row["q"].asInt() <= kHandInQuality && row["id"].asInt() / 1000 == 1) ids.push_back(row["id"].asInt());
    return ids;
}

/// The kind's parameters, chosen within what the player can reach; false when the kind fits no goal now.
bool chooseParameters(Context& c, Task& task, Kind kind) {
    const Player& player = c.player;
    // Picks one entry at random and asks for one or two more than the player has: a value of 7
    // becomes a goal of 8 or 9.
    const auto above = [&](const std::vector<int>& values) {
        task.p1 = c.random.between(0, static_cast<int>(values.size()) - 1);
        task.p2 = values[task.p1] + c.random.between(1, 2);
    };
    switch (kind) {
    case Kind::GivenStage:
        if (player.dungeonMax <= 101)
            task.p1 = 101;
        else {
            // A stage already open: map and number of one at or below the newest.
            const int map = c.random.between(1, player.dungeonMax / 100);
            // With 304 as the newest stage, map 3 offers numbers 1 to 4 and maps 1 and 2 offer 1
            // to 10. The max below keeps the range from being empty when the newest number is 0.
            const int last = map == player.dungeonMax / 100 ? player.dungeonMax % 100 : 10;
            task.p1 = map * 100 + c.random.between(1, std::max(1, last));
        }
        return true;
    case Kind::HandInItems: {
        const std::vector<int> ids = handInItems(c);
        if (ids.empty()) return false;
        task.p1 = c.random.pick(ids);
        return true;
    }
    case Kind::Technology: above(player.techLevels); return true;
    case Kind::Proficiency: above(player.proficiencyLevels); return true;
    case Kind::Training: above(player.trainValues); return true;
    case Kind::Level: {
        // Never a level beyond the last.
        const int top = static_cast<int>(c.tables.rows("Player", "player").size());
        if (player.level >= top) return false;
        // At level 59 of 60, a step of 2 would ask for 61 and is cut to 60.
        task.p1 = std::min(top, player.level + c.random.between(1, 2));
        return true;
    }
    // Counted tasks leave p1 at 0, since onDeed uses it as their counter.
    default: return true;
    }
}

/// A task that is reached by being where the player already stands is marked at once.
void markReached(Context& c, Task& task) {
    const KindRule* rule = ruleOf(c, task.id);
    if (rule && rule->kind == Kind::Level && c.player.level >= task.p1) task.flag = 1;
}

void deal(Context& c) {
    Board& board = c.player.state<Board>();
    std::vector<int> ids;
    for (const Json& row : c.tables.rows("Task", "task")) {
        const int id = row["id"].asInt();
        // The current task is left out so that it cannot be offered a second time while it is
        // being done. Rows without a rule are dropped here, so the loop below can use ruleOf
        // without a check.
        if (row["level"].asInt() <= c.player.level && ruleOf(c, id) && id != board.current.id) ids.push_back(id);
    }
    c.random.shuffle(ids);
    board.offers.clear();
    for (const int id : ids) {
        if (std::ssize(board.offers) == kOffers) break;
        Task task{.id = id, .quality = rollQuality(c)};
        // A kind that fits no goal now gives its place to the next id in the shuffled list. The
        // board ends up with fewer offers if the list runs out first.
        if (!chooseParameters(c, task, ruleOf(c, id)->kind)) continue;
        // Rewards are fixed at the player's level on dealing; a level gained later does not change
        // them.
        task.rewards = rewardsFor(c, task.quality);
        board.offers.push_back(task);
    }
}

/// Marks a level task reached, and deals a fresh offer list once the last one has run out.
void catchUp(Context& c) {
    Board& board = c.player.state<Board>();
    if (c.player.gid == 0) return;
    // Done before the time check, so that a level task is marked even while the present offers
    // still stand.
    markReached(c, board.current);
    if (c.now.seconds < board.dealtUntil) return;
    deal(c);
    // Counted from now and not from the old deadline, so a long absence brings one deal, not one
    // for each period missed.
    board.dealtUntil = c.now.seconds + settings(c)["refreshTime"].asInt64();
}

Json taskJson(const Task& task) {
    // The client gets a bare array, so the position of each value is its meaning and the order
    // must stay.
    return Json::array({task.id, task.quality, task.flag, task.rewards, task.p1, task.p2});
}

void onDeed(Context& c, const DeedReport& report) {
    Board& board = c.player.state<Board>();
    Task& task = board.current;
    const KindRule* rule = task.id == kNone ? nullptr : ruleOf(c, task.id);
    // A task whose flag is set takes no more progress and sends no further updates.
    if (!rule || rule->deed != report.deed || task.flag == 1) return;
    const int goal = target(c, task);
    switch (rule->kind) {
    case Kind::Counted:
        // Capped at the goal: at 9 of 10, a report of 3 gives 10 and sets the flag. A goal of 0,
        // meaning no target, never sets it.
        task.p1 = std::min(goal, task.p1 + report.count);
        task.flag = goal > 0 && task.p1 >= goal ? 1 : 0;
        break;
    case Kind::GivenStage:
        // Clears of other stages return here, without an update to the client.
        if (report.subject != task.p1) return;
        task.p2 = std::min(goal, task.p2 + report.count);
        task.flag = goal > 0 && task.p2 >= goal ? 1 : 0;
        break;
    case Kind::Once: task.flag = 1; break;
    case Kind::Level: markReached(c, task); break;
    default: return;
    }
    c.extra["asyncTaskInfo"]["curTaskInfo"] = taskJson(task);
}

/// Pays the current task and takes what it asked to be handed in.
Json payCurrent(Context& c) {
    Board& board = c.player.state<Board>();
    Counters& counters = c.player.today<Counters>();
    // A copy, because the current task is cleared below while its rewards are still needed for the
    // reply.
    const Task task = board.current;
    // Checked before anything is taken or granted, so a task refused for the cap stays on the
    // board.
    require(counters.finished < settings(c)["finishTimes"].asInt(), Error::LimitReached);
    // The rule is used without a null check: both callers come here after complete() was true,
    // which needs a rule.
    const Kind kind = ruleOf(c, task.id)->kind;
    if (kind == Kind::HandInItems) payItem(c, task.p1, target(c, task));
    if (kind == Kind::HandInWishPoints) pay(c, Currency::WishPoints, target(c, task));
    grantExp(c, at(task.rewards, 0));
    grant(c, Currency::TechPoints, at(task.rewards, 1));
    grant(c, Currency::Gems, at(task.rewards, 2));
    grant(c, Currency::Coins, at(task.rewards, 3));
    ++counters.finished;
    board.current = {};
    return {{"coin", at(task.rewards, 3)},
            {"money", at(task.rewards, 2)},
            {"exp", at(task.rewards, 0)},
            {"technologyPoint", at(task.rewards, 1)}};
}

Json boardJson(Context& c) {
    const Board& board = c.player.state<Board>();
    const Counters& counters = c.player.today<Counters>();
    Json offers = Json::array();
    for (const Task& task : board.offers) offers.push(taskJson(task));
    return {{"curTaskList", Json::array({0, offers})},
            {"curTaskInfo", board.current.id == kNone ? Json::array() : taskJson(board.current)},
            {"curRefreshTaskTimes", Json::array({0, counters.refreshes})},
            {"curFinishTaskTimes", Json::array({0, counters.finished})},
            {"remainderRefreshTaskListTime", std::max<Int>(1, c.now.until(board.dealtUntil))}};
}

Json boardReply(Context& c) {
    return playerInfo(c, boardJson(c));
}

/// The whole player as a paid task leaves it, with what it paid.
Json paidReply(Context& c, const Json& reward) {
    Json reply = playerInfo(c, boardJson(c));
    reply["player"]["info"]["propList"] = bagJson(c.player);
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    reply["reward"] = reward;
    return reply;
}

Json getTaskList(Context& c) {
    return boardReply(c);
}

Json refreshTaskList(Context& c) {
    Counters& counters = c.player.today<Counters>();
    // The first refreshTimes refreshes of the day are free: with 3, the fourth costs gems. The
    // time of the next regular deal is left alone.
    if (counters.refreshes >= settings(c)["refreshTimes"].asInt())
        pay(c, Currency::Gems, settings(c)["refreshMoney"].asInt64());
    ++counters.refreshes;
    deal(c);
    return boardReply(c);
}

/// Pays a complete current task or drops an unfinished one, then takes the offer `id`; -1 takes none.
Json getTask(Context& c) {
    Board& board = c.player.state<Board>();
    const int id = c.params.integer("id", kNone);
    // Stays null unless a task is paid below; both the offer step and the choice of reply test it.
    Json reward;
    if (board.current.id != kNone) {
        if (complete(c, board.current))
            reward = payCurrent(c);
        else
            board.current = {};
    }
    // The task that reaches the day's limit is paid; the offer then stays where it is.
    const bool full = c.player.today<Counters>().finished >= settings(c)["finishTimes"].asInt();
    // With a cap of 10 and 9 finished, paying the tenth fills the day, so the wanted offer is
    // skipped and the reply shows the reward. If the day was already full and nothing was paid,
    // taking an offer fails with LimitReached.
    if (id != kNone && !(full && !reward.isNull())) {
        const auto offer = std::ranges::find(board.offers, id, &Task::id);
        require(offer != board.offers.end(), Error::NotFound);
        require(!full, Error::LimitReached);
        // Copied before the erase, which makes the iterator invalid. The list stays one shorter
        // until the next deal.
        board.current = *offer;
        board.offers.erase(offer);
        // The player may have reached the level since the offer was dealt, and no further deed
        // would be needed then.
        markReached(c, board.current);
    }
    return reward.isNull() ? boardReply(c) : paidReply(c, reward);
}

Json finishTask(Context& c) {
    Board& board = c.player.state<Board>();
    require(board.current.id != kNone, Error::NotFound);
    // Unlike GetTask, which drops an unfinished task, this refuses it and leaves it on the board.
    require(complete(c, board.current), Error::NotDue);
    return paidReply(c, payCurrent(c));
}

Json giveUpTask(Context& c) {
    Board& board = c.player.state<Board>();
    require(board.current.id != kNone, Error::NotFound);
    // The dropped task does not go back to the offers, and the finished count stays as it was.
    board.current = {};
    return boardReply(c);
}

const Feature feature([](Rules& rules) {
    rules.command("GetTaskList", getTaskList);
    rules.command("RefreshTaskList", refreshTaskList);
    rules.command("GetTask", getTask);
    rules.command("FinishTask", finishTask);
    rules.command("GiveUpTask", giveUpTask);
    rules.catchUp += catchUp;
    rules.deeds += onDeed;
    rules.playerData += [](Context& c, Json& data) { data["player"]["info"].merge(boardJson(c)); };
    // Sends the current task alone, and nothing when there is none; the offers travel with the
    // player data and the command replies.
    rules.async += [](Context& c, Json& data) {
        const Board& board = c.player.state<Board>();
        if (board.current.id != kNone) data["asyncTaskInfo"]["curTaskInfo"] = taskJson(board.current);
    };
});

} // namespace

} // namespace server
