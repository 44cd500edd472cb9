// Invite codes: a player names once who invited him, for coins, and draws as gems a share of what his invitees paid.

#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <algorithm>

namespace server {
namespace {

/// The invite rewards: coins for naming a parent, (unused), the percent of an invitee's pay, the least to draw.
enum InviteReward { kEntryCoins = 0, kRebatePercent = 2, kLeastDraw = 3 };
// Nine digits make at most 999,999,999, which fits a 32-bit int, so the conversion in setParentFid
// cannot overflow.
constexpr std::size_t kFidDigits = 9;
constexpr std::size_t kShortestCode = 11, kLongestCode = 12;

struct Invite {
    static constexpr auto kKey = "invite";
    std::string parentFid; ///< The code as typed.
    // The total of gems drawn so far. It only grows, for the rebate is worked out anew from all
    // payments each time and this is taken off it.
    int drawn = 0;
    /// Invitees of the world outside this server, as the veteran preset starts with.
    int outsideCount = 0, outsidePaying = 0, outsideRebate = 0;

    void fields(Archive& a) {
        a("parentFid", parentFid)("drawn", drawn)("outsideCount", outsideCount)("outsidePaying", outsidePaying)(
            "outsideRebate", outsideRebate);
    }
};

int reward(const Context& c, InviteReward which) {
    return c.tables.row("Global", "invite")["reward"][which].asInt();
}

std::vector<int> invitees(Context& c, int gid) {
    return c.store.get("invitees", std::to_string(gid)).asInts();
}

Json countersJson(Context& c) {
    const Invite& invite = c.player.state<Invite>();
    int count = invite.outsideCount, paying = invite.outsidePaying, rebate = invite.outsideRebate;
    for (const int gid : invitees(c, c.player.gid)) {
        const Player child = findPlayer(c, gid);
        ++count;
        paying += child.pay > 0 ? 1 : 0;
        // The share is rounded down for each invitee, not for the sum: at 10 percent, two who paid
        // 15 each bring 1 + 1 = 2, not 3.
        rebate += child.pay * reward(c, kRebatePercent) / 100;
    }
    return {{"subCount", count},
            {"subVipCount", paying},
            {"subRebate", rebate},
            {"subRebateRemainder", std::max(0, rebate - invite.drawn)}};
}

Json setParentFid(Context& c) {
    Invite& invite = c.player.state<Invite>();
    // The stored code doubles as the mark that the reward was taken, so it is never cleared or
    // replaced here.
    require(invite.parentFid.empty(), Error::AlreadyDone);
    const std::string& code = c.params.text("fid");
    // The first character may be anything, the rest must be digits. The length is tested first, so
    // begin() + 1 is never past the end.
    const bool digits = code.size() >= kShortestCode && code.size() <= kLongestCode &&
                        std::all_of(code.begin() + 1, code.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    require(digits, Error::BadFriendCode);
    // Only the last nine digits name the parent: "A0100000042" gives 100000042.
    const int parent = gidByFid(c, std::stoi(code.substr(code.size() - kFidDigits)));
    require(parent != 0, Error::BadFriendCode);
    require(parent != c.player.gid);

    invite.parentFid = code;
    grant(c, Currency::Coins, reward(c, kEntryCoins));
    if (!isSimulated(parent)) {
        // No search for a duplicate is needed, as a player gets past the check on parentFid only
        // once.
        std::vector<int> children = invitees(c, parent);
        children.push_back(c.player.gid);
        c.store.put("invitees", std::to_string(parent), Json(children));
    }
    return playerInfo(c, {{"parentFid", code}});
}

Json drawSubRebate(Context& c) {
    const Json counters = countersJson(c);
    const int remainder = counters["subRebateRemainder"].asInt();
    // The first test still refuses an empty draw if the table's least amount is 0.
    require(remainder > 0 && remainder >= reward(c, kLeastDraw), Error::NotDue);
    grant(c, Currency::Gems, remainder);
    // The whole remainder is drawn at once. With a rebate of 120 and nothing drawn, this becomes
    // 120; when the rebate later reaches 150, 30 can be drawn. The counters in the reply are
    // computed after this line, so they show nothing left.
    c.player.state<Invite>().drawn += remainder;
    return {{"player", {{"info", balances(c, countersJson(c))}}}, {"drawMoney", remainder}};
}

void addCounters(Context& c, Json& info) {
    info.merge(countersJson(c));
}

void stockInvitees(Context& c) {
    Invite& invite = c.player.state<Invite>();
    // These figures are added to those of real invitees in countersJson, so the rebate of 120 can
    // be drawn like any other.
    invite.outsideCount = 4;
    invite.outsidePaying = 2;
    invite.outsideRebate = 120;
}

const Feature feature([](Rules& rules) {
    rules.command("SetParentFid", setParentFid);
    rules.command("DrawSubRebate", drawSubRebate);
    rules.playerData += [](Context& c, Json& data) {
        addCounters(c, data["player"]["info"]);
        data["player"]["info"]["parentFid"] = c.player.state<Invite>().parentFid;
    };
    rules.async += addCounters;
    rules.stock(Preset::Veteran, stockInvitees);
});

} // namespace
} // namespace server
