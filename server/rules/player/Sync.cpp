/*
 * Gathers what the client gets at load, on request and in the background poll. Each reply is first
 * filled here with plain values and then passed to a hook in Rules, where features add to them or
 * replace them. GameLoad builds on playerData, which GetSelfInfo sends directly.
 */
#include "server/rules/player/Sync.h"

#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/account/Account.h"

namespace server {
namespace {

Json gameLoad(Context& c) {
    Account account = Account::load(c.store, c.uid);
    // The mark belongs to the account, not the character, and is saved before the reply is built.
    account.hasLoaded = true;
    account.save(c.store);

    Json data = playerData(c);
    data["gid"] = c.player.gid;
    rules().gameLoad(c, data);
    return data;
}

Json async(Context& c) {
    Json data = balances(c);
    // Set before the hook runs, so that a counter stays 0 unless a feature fills it in.
    for (const char* counter : {"goblinFightListCount", "subCount", "subVipCount", "subRebate", "subRebateRemainder",
                                "privateMsgCount", "textMsgCount", "unWishCount"})
        data[counter] = 0;
    rules().async(c, data);
    return data;
}

const Feature feature([](Rules& rules) {
    rules.command("GameLoad", gameLoad, CommandKind::Load);
    rules.command("GetSelfInfo", playerData);
    rules.command("Async", async);
});

} // namespace

Json vipAllowances(const Context& c) {
    // Each is the table's number plus the VIP perk: 10 with a perk of 5 gives 15.
    return {{"pvpMaxTimes", c.tables.row("Pvp", "pvp")["times"].asInt() + vipPerk(c, "pvptimes")},
            {"identifyTimes", c.tables.row("Global", "gem")["times"].asInt() + vipPerk(c, "identify")},
            {"clearoutTimes", c.tables.row("Global", "clearout")["times"].asInt() + vipPerk(c, "clearouttimes")}};
}

Json playerData(Context& c) {
    const Player& player = c.player;
    Json data = playerInfo(c, {{"title", player.title},
                               {"dungeonMax", player.dungeonMax},
                               {"guideID", toSaved(player.lessonSteps)},
                               {"technologyInfo", player.techLevels},
                               {"trainInfo", player.trainValues},
                               {"proficiencyInfo", player.proficiencyLevels},
                               {"propList", bagJson(player)},
                               {"equipageList", piecesJson(player.pieces)},
                               {"equipageListMax", player.bagSize},
                               {"friendListMax", c.tables.row("Global", "init")["friendmax"]}});
    data["player"]["info"].merge(vipAllowances(c));
    data["player"]["base"]["createTime"] = player.createTime;
    data["player"]["battle"] = battleJson(c.tables, player);
    // Must come after the allowances are merged: the pop-ups' part reads pvpMaxTimes and
    // clearoutTimes from this data and adds what was bought today.
    rules().playerData(c, data);
    return data;
}

} // namespace server
