// The two one-time gifts of the world map: the first-purchase gift, once the player has paid, and the open-test gift,
// a while after the character was made. Each pays the record of Global.xml that the client shows.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

/// How long after its making a character may claim the open-test gift.
constexpr Int kOpenTestWait = 2 * kHour;

struct Claimed {
    static constexpr auto kKey = "oneTimeGifts";
    bool firstPurchase = false;
    bool openTest = false;

    void fields(Archive& a) { a("firstPurchase", firstPurchase)("openTest", openTest); }
};

/// The open-test records take turns among the players.
const Json& openTestRecord(Context& c) {
    const Json::Array& records = c.tables.rows("Global", "betareward");
    static const Json kNone;
    return records.empty() ? kNone : records[static_cast<std::size_t>(c.player.gid) % records.size()];
}

Json openTestJson(Context& c) {
    return {{"sts", c.player.state<Claimed>().openTest ? 1 : 0},
            {"time", c.now.until(c.player.createTime + kOpenTestWait)},
            {"id", openTestRecord(c)["id"]}};
}

/// A piece as the record lists it: the template rolled for its holes, then the record's values.
Piece recordPiece(Context& c, const Json& wire) {
    Piece piece = rollPiece(c.tables, c.random, wire[1].asInt());
    piece.evolveLevel = wire[2].asInt();
    piece.mainValue = wire[4].asInt();
    piece.enhanceLevel = wire[10].asInt();
    piece.affixes.clear();
    for (const Json& affix : wire[12].elements())
        piece.affixes.push_back({.type = affix[0].asInt(),
                                 .value = affix[1].asInt(),
                                 .refineLevel = affix[2].asInt(),
                                 .locked = affix[3].asInt() != 0,
                                 .flag = affix[4].asInt() != 0});
    return piece;
}

/// Pays the record and answers with the new totals of what it changed.
Json payRecord(Context& c, const Json& record) {
    const Json::Array& pieces = record["equip"].elements();
    requireBagRoom(c, static_cast<int>(pieces.size()));
    grant(c, Currency::Coins, record["coin"].asInt());
    grant(c, Currency::Gems, record["money"].asInt());
    grant(c, Currency::Tickets, record["chip"].asInt());
    std::vector<int> ids;
    for (const Json& item : record["prop"].elements()) {
        grantItem(c, item[0].asInt(), item[1].asInt());
        ids.push_back(item[0].asInt());
    }
    std::vector<Piece> given;
    for (const Json& wire : pieces) given.push_back(grantPiece(c, recordPiece(c, wire)));
    return {{"coin", c.player.coin},
            {"money", c.player.money},
            {"chip", c.player.lotteryFree},
            {"prop", itemChangesJson(c.player, ids)},
            {"equip", piecesJson(given)}};
}

Json firstPurchaseGift(Context& c) {
    Claimed& claimed = c.player.state<Claimed>();
    require(!claimed.firstPurchase, Error::AlreadyClaimed);
    require(c.player.pay > 0, Error::NotDue);
    claimed.firstPurchase = true;
    Json data = payRecord(c, c.tables.row("Global", "firstrecharge"));
    data["fristRecharge"] = 1;
    return data;
}

Json openTestGift(Context& c) {
    Claimed& claimed = c.player.state<Claimed>();
    require(!claimed.openTest, Error::AlreadyClaimed);
    require(c.now.until(c.player.createTime + kOpenTestWait) == 0, Error::NotDue);
    const Json& record = openTestRecord(c);
    require(!record.isNull(), Error::NotFound);
    claimed.openTest = true;
    return payRecord(c, record).merge(openTestJson(c));
}

const Feature feature([](Rules& rules) {
    rules.command("GetFirstRechargeReward", firstPurchaseGift);
    rules.command("GetBetaReward", openTestGift);
    rules.playerData += [](Context& c, Json& data) {
        data["player"]["firstRecharge"] = c.player.state<Claimed>().firstPurchase ? 1 : 0;
        data["player"]["betaReward"] = openTestJson(c);
    };
});

} // namespace
} // namespace server
