// Gift codes, and the energy that sharing the game brings.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kShareEnergy = 20;

// The entries below fill this by position: coins, gems, tickets, then items as id and count.
// {5000, 0, 0, {{8000, 10}}} is 5000 coins and ten of item 8000.
struct Gift {
    int coin;
    int money;
    int tickets;
    std::map<int, int> items;
};
const std::map<std::string, Gift> kGiftsByCode{
    {"VELMORA", {10000, 100, 0, {}}}, {"LUCKYDAY", {0, 0, 5, {}}}, {"DEEPMINE", {5000, 0, 0, {{8000, 10}}}}};

// Codes already used are the keys of `codes`. A `nextShare` of 0 lets the first share pay at once.
struct Taken {
    static constexpr auto kKey = "gifts";
    Json codes;
    Int nextShare = 0;

    void fields(Archive& a) { a("codes", codes)("nextShare", nextShare); }
};

Json exchangeCode(Context& c) {
    const std::string& code = c.params.text("code");
    // An unknown code is refused before the player's record is touched. The lookup is exact, so
    // case counts.
    require(kGiftsByCode.contains(code), Error::BadGiftCode);
    Json& used = c.player.state<Taken>().codes;
    require(!used.has(code), Error::AlreadyClaimed);
    used[code] = true;

    const Gift& gift = kGiftsByCode.at(code);
    grant(c, Currency::Coins, gift.coin);
    grant(c, Currency::Gems, gift.money);
    grant(c, Currency::Tickets, gift.tickets);
    for (const auto& [id, count] : gift.items) grantItem(c, id, count);
    // Built after the grants, so it shows the new totals, while "reward" below lists only what was
    // gained.
    Json data = playerInfo(c);
    data["reward"] = {{"coin", gift.coin},
                      {"money", gift.money},
                      {"lotteryFree", gift.tickets},
                      {"pvpCoin", 0},
                      {"propList", itemsJson(gift.items)},
                      {"equipageList", Json::array()}};
    return data;
}

Json shareWait(Context& c) {
    return {{"fbFeedRetainTime", c.now.until(c.player.state<Taken>().nextShare)}};
}

Json share(Context& c) {
    Int& next = c.player.state<Taken>().nextShare;
    // A share that comes too early is not refused: it pays nothing and still gets the reply with
    // the remaining wait.
    if (c.now.until(next) == 0) {
        grant(c, Currency::Energy, kShareEnergy);
        // The wait runs a full day from this share, not to the next midnight. It is set before
        // shareWait() reads it for the reply.
        next = c.now.seconds + kDay;
    }
    return playerInfo(c, shareWait(c));
}

const Feature feature([](Rules& rules) {
    rules.command("ExchangeCode", exchangeCode);
    rules.command("FacebookFeed", share);
    // An invitation grants nothing and only reports the wait.
    rules.command("FacebookInvite", shareWait);
    rules.playerData += [](Context& c, Json& data) {
        data["facebook"] = 1;
        data["player"]["info"].merge(shareWait(c));
    };
});

} // namespace
} // namespace server
