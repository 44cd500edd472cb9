// The days on which the player came to play, which the login calendar and its preview count, and the calendar's
// prizes of LoginReward2.xml: one a day, on the day that it names. After the calendar's last day it starts over.
#include <algorithm>

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

enum PrizeType { kCoins = 1, kGems = 2, kPiece = 3, kBronzeChest = 4, kSilverChest = 5 };
// The quality of the piece that each kind of prize holds.
const std::map<int, int> kPieceQuality{{kPiece, 4}, {kBronzeChest, 2}, {kSilverChest, 3}};

struct LoginDays {
    static constexpr auto kKey = "loginDays";
    int days = 0;

    void fields(Archive& a) { a("days", days); }
};

struct TodaysPrize {
    static constexpr auto kKey = "loginPrize";
    bool claimed = false;

    void fields(Archive& a) { a("claimed", claimed); }
};

int lastDay(const Context& c) {
    int last = 0;
    for (const Json& row : c.tables.rows("LoginReward2", "loginreward2")) last = std::max(last, row["day"].asInt());
    return last;
}

void countDay(Context& c) {
    int& days = c.player.state<LoginDays>().days;
    days = days >= lastDay(c) && days > 0 ? 1 : days + 1;
}

const Json& todaysRow(Context& c) {
    static const Json kNone;
    const int today = c.player.state<LoginDays>().days;
    for (const Json& row : c.tables.rows("LoginReward2", "loginreward2"))
        if (row["day"].asInt() == today) return row;
    return kNone;
}

int prizeStatus(Context& c) {
    return !todaysRow(c).isNull() && !c.player.today<TodaysPrize>().claimed ? 1 : 0;
}

/// Of the pieces of that quality, one of the highest level that the player may wear, else one of the lowest.
int pieceFor(Context& c, int quality) {
    std::vector<const Json*> fitting, lowest;
    int bestLevel = 0, lowestLevel = 0;
    for (const Json& row : c.tables.rows("Equipage", "properties")) {
        if (row["q"].asInt() != quality) continue;
        const int level = row["l"].asInt();
        if (lowest.empty() || level < lowestLevel) lowest = {}, lowestLevel = level;
        if (level == lowestLevel) lowest.push_back(&row);
        if (level > c.player.level) continue;
        if (fitting.empty() || level > bestLevel) fitting = {}, bestLevel = level;
        if (level == bestLevel) fitting.push_back(&row);
    }
    const std::vector<const Json*>& from = fitting.empty() ? lowest : fitting;
    require(!from.empty(), Error::NotFound);
    return (*c.random.pick(from))["id"].asInt();
}

Json claimPrize(Context& c) {
    const Json& row = c.tables.find("LoginReward2", "loginreward2", c.params.integer("id"));
    require(!row.isNull(), Error::NotFound);
    require(row["day"].asInt() == c.player.state<LoginDays>().days, Error::NotDue);
    bool& claimed = c.player.today<TodaysPrize>().claimed;
    require(!claimed, Error::AlreadyClaimed);
    claimed = true;

    Json reward{{"coin", 0}, {"money", 0}, {"equipageList", Json::array()}};
    const int type = row["type"].asInt(), amount = row["num"].asInt();
    if (type == kCoins) {
        grant(c, Currency::Coins, amount);
        reward["coin"] = amount;
    } else if (type == kGems) {
        grant(c, Currency::Gems, amount);
        reward["money"] = amount;
    } else if (kPieceQuality.contains(type)) {
        requireBagRoom(c);
        std::vector<Piece> given{grantPiece(c, pieceFor(c, kPieceQuality.at(type)))};
        reward["equipageList"] = piecesJson(given);
    }
    Json reply = playerInfo(c, {{"loginDays", c.player.state<LoginDays>().days}, {"loginRewardSts", prizeStatus(c)}});
    reply["reward"] = reward;
    return reply;
}

void addLoginDays(Context& c, Json& data) {
    data["player"]["info"]["loginDays"] = c.player.state<LoginDays>().days;
    data["player"]["info"]["loginRewardSts"] = prizeStatus(c);
}

const Feature feature([](Rules& rules) {
    rules.newDay += countDay;
    rules.playerData += addLoginDays;
    rules.command("GetLoginReward2", claimPrize);
});

} // namespace
} // namespace server
