// Choosing a helper and starting a run. Quitting and giving up send nothing, so a start replaces any open run.
#include "server/rules/dungeon/Run.h"

#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/purchase/QuickBattle.h"
#include "server/rules/social/Social.h"

namespace server {
namespace {

constexpr std::size_t kStrangersOffered = 3, kFriendsOffered = 3;
/// The share of a helper's attack and defence that joins the run.
constexpr int kHelperSharePercent = 20;

// The bonuses are fixed when the list is made, so the run gets the values that the player was
// shown, even if the helper has changed since.
struct OfferedHelper {
    int gid = 0;
    int atk = 0;
    int def = 0;
    bool isFriend = false;

    void fields(Archive& a) { a("gid", gid)("atk", atk)("def", def)("friend", isFriend); }
};

/// The helpers of the last list, from which the next start must choose.
struct OfferedHelpers {
    static constexpr auto kKey = "dungeonHelpers";
    std::vector<OfferedHelper> helpers;

    void fields(Archive& a) { a("helpers", helpers); }
};

int share(int value) {
    // An attack of 250 lends 50; an attack of 4 would round down to 0 and lends 1 instead.
    return std::max(1, value * kHelperSharePercent / 100);
}

Json offerHelper(Context& c, int gid, bool isFriend) {
    const Player helper = findPlayer(c, gid);
    const Fighter values = playerFighter(c.tables, helper);
    const OfferedHelper row{.gid = gid, .atk = share(values.atk), .def = share(values.def), .isFriend = isFriend};
    // The row kept for the start and the one sent in the reply carry the same shares.
    c.player.state<OfferedHelpers>().helpers.push_back(row);
    return Json::array({gid, helper.name, helper.avatar, helper.sex, helper.level, helper.pay, 0, row.atk, row.def});
}

// Friends come as friends, first in the list; the wanderers on offer are never one of them.
Json dungeonGetHelperList(Context& c) {
    // Each list replaces the last, so a helper offered only in an earlier list can no longer be
    // chosen.
    c.player.state<OfferedHelpers>().helpers.clear();
    const BookSummary book = loadSummary(c, c.player.gid);
    Json friends = Json::array(), strangers = Json::array();
    for (std::size_t i = 0; i < book.friends.size() && i < kFriendsOffered; ++i)
        friends.push(offerHelper(c, book.friends[i], true));
    // Friends may turn up among the wanderers and are skipped below, so their number is added:
    // with 5 friends, 8 are asked for to leave 3.
    const int asked = static_cast<int>(kStrangersOffered + book.friends.size());
    for (const int gid : simulatedNear(c, c.player.level, asked))
        if (strangers.size() < kStrangersOffered && !book.hasFriend(gid) && gid != c.player.gid)
            strangers.push(offerHelper(c, gid, false));
    return {{"friendHelperInfoList", std::move(friends)}, {"strangerHelperInfoList", std::move(strangers)}};
}

Json dungeonStart(Context& c) {
    const int stage = c.params.integer("stage");
    const int helper = c.params.integer("helper");
    const Json& row = stageRow(c, stage);
    const Json& dungeon = c.tables.row("Global", "dungeon");
    // The stage must be within the player's own progress and also on a map that the tables have
    // opened; stage 305 is on map 3.
    require(stage <= c.player.dungeonMax && stage / 100 <= dungeon["opennode"].asInt(), Error::NotOpen);
    const int road = c.tables.find("Drops", "stage", stage)["road"].asInt();
    // Called only for its check: a stage whose road has no row is refused before any energy is
    // paid.
    roadRow(c, road);

    const std::vector<OfferedHelper>& helpers = c.player.state<OfferedHelpers>().helpers;
    const auto chosen = std::ranges::find(helpers, helper, &OfferedHelper::gid);
    // The helper's id comes from the command, so it must be in the stored list, which also
    // supplies the bonuses and the friend mark.
    require(chosen != helpers.end(), Error::NotFound);
    requireBagNotOverfull(c);
    // Paid after the checks above, so a start that they refuse costs no energy.
    pay(c, Currency::Energy, c.tables.find("Dungeon", "node", stage / 100)["energy"].asInt());

    DungeonRun& run = c.player.state<DungeonRun>();
    // Fields not named here take their defaults, which clears the used tiles, gem bonuses,
    // purchases and flags. Whatever an abandoned run still held is dropped without being granted.
    run = DungeonRun{.stage = row["id"].asInt(),
                     .road = road,
                     .helper = chosen->gid,
                     .friendHelper = chosen->isFriend,
                     .helperAtk = chosen->atk,
                     .helperDef = chosen->def};
    // Set in a second step because runFighter reads the run itself; the hero starts with full
    // life.
    run.life = runFighter(c, run).life;

    Json reply = balances(c);
    reply.merge({{"award", {{"atk", run.helperAtk}, {"def", run.helperDef}}},
                 {"dungeonCur", Json::array({run.stage, run.road})},
                 {"player", {{"dungeon", {{"anim", runQuickBattles(c)}, {"chance", run.chanceUsed ? 0 : 1}}}}}});
    return reply;
}

const Feature feature([](Rules& rules) {
    rules.command("DungeonGetHelperList", dungeonGetHelperList);
    rules.command("DungeonStart", dungeonStart);
});

} // namespace
} // namespace server
