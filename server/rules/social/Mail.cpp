// The mailbox: the system's notices and reward mails, friend requests and the wishes of friends. A reward mail pays
// once; whatever changes the box answers with the whole of it.

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/social/Social.h"

#include <algorithm>

namespace server {
namespace {

/// A reward mail shows one cell for each piece, each kind of item and each currency.
constexpr std::size_t kMostRewardCells = 7;
// The keys that postMail copies into a reward and rewardCells counts. The first five are amounts,
// which getRewardMsg pays through its own `paid` table, so a new currency has to enter both lists.
// "energyFull" is a flag: only whether it is above 0 matters.
constexpr std::array kCurrencyKeys{"money", "coin", "freeDraw", "pvpCoin", "wbCoin", "energyFull"};

bool isWish(const Mail& entry) {
    return entry.type == MailType::Wish || entry.type == MailType::HelpWish;
}

Json listJson(Context& c, const std::vector<Mail>& letters) {
    return {{"privateMsgList", mailJson(c, letters)}};
}

Json listJson(Context& c, const SocialBook& book) {
    return listJson(c, book.mail);
}

// Only lists the box, so it reads the letters alone. The commands that change the box need the
// whole book, because saveBook writes every part of it.
Json getPrivateMessage(Context& c) {
    return listJson(c, loadLetters(c, c.player.gid));
}

Json delMessage(Context& c) {
    SocialBook book = loadBook(c, c.player.gid);
    const std::vector<int> indexes = c.params.integers("index");
    require(!indexes.empty());
    // mailAt refuses an index that the box does not hold, and a repeated index is no longer held
    // the second time. Either one ends the command before saveBook, so no part of the request is
    // stored.
    for (const int index : indexes) book.removeMail(book.mailAt(index).index);
    saveBook(c, c.player.gid, book);
    return listJson(c, book);
}

/// Collects the wish and takes it out of the box; returns its points.
int collectWish(Context& c, SocialBook& book, const Mail& entry) {
    const int points = entry.body["point"].asInt();
    grant(c, Currency::WishPoints, points);
    book.removeMail(entry.index);
    return points;
}

Json wishReply(Context& c, const SocialBook& book, int points) {
    Json reply = listJson(c, book);
    reply.merge({{"wishPoint", c.player.wishPoint}, {"point", points}});
    return reply;
}

Json getWishPoint(Context& c) {
    SocialBook book = loadBook(c, c.player.gid);
    // A copy, not a reference: collectWish erases the letter from `book.mail`, where mailAt's
    // reference points.
    const Mail entry = book.mailAt(c.params.integer("index"));
    require(isWish(entry), Error::NotFound);
    const int points = collectWish(c, book, entry);
    saveBook(c, c.player.gid, book);
    return wishReply(c, book, points);
}

Json getAllWishPoint(Context& c) {
    SocialBook book = loadBook(c, c.player.gid);
    // The wishes are copied out first, since collectWish erases from `book.mail` and would upset a
    // loop over that vector.
    std::vector<Mail> wishes;
    std::ranges::copy_if(book.mail, std::back_inserter(wishes), isWish);
    require(!wishes.empty(), Error::NotFound);
    int points = 0;
    for (const Mail& entry : wishes) points += collectWish(c, book, entry);
    saveBook(c, c.player.gid, book);
    return wishReply(c, book, points);
}

// Grants all that the letter holds, then removes it and saves the book. A second request with the
// same index is refused by mailAt, which is what makes the reward pay once.
Json getRewardMsg(Context& c) {
    SocialBook book = loadBook(c, c.player.gid);
    const Mail entry = book.mailAt(c.params.integer("index"));
    require(entry.type == MailType::Reward, Error::NotFound);
    const Json& body = entry.body;
    Json reward = Json::object();
    if (body["energyFull"].asInt() > 0) {
        // Energy is brought up to date before it is compared. A player who is already full is
        // refused here, ahead of every grant, so the letter stays whole for later.
        regenerate(c);
        require(c.player.energy.points < maxEnergy(c), Error::EnergyFull);
        // Grants just the gap: with a maximum of 100 and 30 points left, 70. The reply then
        // carries the flag 1, not that amount.
        grant(c, Currency::Energy, maxEnergy(c) - c.player.energy.points);
        reward["energyFull"] = 1;
    }
    // The wire's names differ from the currencies' names: "money" is gems and "coin" is coins.
    const std::pair<const char*, Currency> paid[] = {{"money", Currency::Gems},
                                                     {"coin", Currency::Coins},
                                                     {"freeDraw", Currency::Tickets},
                                                     {"pvpCoin", Currency::Honour},
                                                     {"wbCoin", Currency::BossPoints}};
    for (const auto& [key, currency] : paid) {
        // A body may lack some of these keys, as the welcome gift does, so a missing one has to
        // read as 0. The reply names all five, zeros included.
        grant(c, currency, body[key].asInt64());
        reward[key] = body[key].asInt64();
    }
    Json pieces = Json::array();
    // The pieces were rolled when the mail was posted, so the player gets the very ones that the
    // box showed.
    for (const Piece& piece : entry.pieces) pieces.push(pieceJson(grantPiece(c, piece)));
    reward["equipageList"] = std::move(pieces);
    Json items = Json::array();
    // Each pair is [item id, count]: [8000, 2] grants two of item 8000.
    for (const Json& pair : body["propList"].elements()) {
        grantItem(c, pair[0].asInt(), pair[1].asInt64());
        items.push(pair);
    }
    reward["propList"] = std::move(items);
    book.removeMail(entry.index);
    saveBook(c, c.player.gid, book);

    // Built after the grants and the removal, so that the amounts and the list are the new ones.
    Json info = balances(c);
    info.merge({{"pvpCoin", c.player.pvpCoin},
                {"wbCoin", c.player.wbCoin},
                {"lotteryFree", c.player.lotteryFree},
                {"privateMsgList", mailJson(c, book.mail)}});
    return {{"player", {{"info", info}}}, {"reward", reward}};
}

/// Counts the cells that a reward mail would show.
std::size_t rewardCells(const Json& body, std::size_t pieces) {
    // A kind of item takes one cell whatever its count. The welcome gift has coins, gems, honour
    // and one kind of item: 4 cells.
    std::size_t cells = pieces + body["propList"].size();
    for (const char* key : kCurrencyKeys) cells += body[key].asInt64() > 0 ? 1 : 0;
    return cells;
}

/// A test control: {"mail": {"text": …, "coin": 5, "propList": [[id, n]], "pieces": [template]}}, or {"msg": …}
/// for a notice.
Json postMail(Context& c) {
    const Json& order = c.params.json()["mail"];
    Mail entry;
    // "msg" decides the kind: with it the entry stays a notice, and any reward keys beside it are
    // not read.
    if (order.has("msg")) {
        entry.body = {{"msg", order["msg"]}};
    } else {
        entry.type = MailType::Reward;
        entry.body = {{"text", order["text"]}, {"propList", order.has("propList") ? order["propList"] : Json::array()}};
        for (const char* key : kCurrencyKeys) entry.body[key] = order[key].asInt64();
        for (const Json& id : order["pieces"].elements())
            entry.pieces.push_back(rollPiece(c.tables, c.random, id.asInt()));
        // Checked before the book is loaded, so a reward too large leaves no trace. All six
        // currency keys and two kinds of item make 8 cells, one too many.
        require(rewardCells(entry.body, entry.pieces.size()) <= kMostRewardCells);
    }
    SocialBook book = loadBook(c, c.player.gid);
    book.post(std::move(entry), c.now.seconds);
    saveBook(c, c.player.gid, book);
    return {};
}

/// The welcome that every new character finds.
void stockMail(Context& c) {
    // Both letters keep the default sender 0, the system. The notice is posted first and so gets
    // the lower index.
    SocialBook book = loadBook(c, c.player.gid);
    book.post(
        {.body = {{"msg", "Welcome to Velmora, climber. The tower's gates stand open; may your lantern never fail "
                          "you. 欢迎来到维尔莫拉，攀登者。"}}},
        c.now.seconds);
    book.post({.type = MailType::Reward,
               .body = {{"text", "A gift from the Wardens of the Spire for your first steps."},
                        {"coin", 5000},
                        {"money", 20},
                        {"pvpCoin", 100},
                        {"propList", Json::array({Json::array({8000, 2})})}}},
              c.now.seconds);
    saveBook(c, c.player.gid, book);
}

void addCount(Context& c, Json& info) {
    // Counts from the summary, so that the replies which carry this number need not read the
    // letters themselves.
    info["privateMsgCount"] = loadSummary(c, c.player.gid).letters(c.now.seconds);
}

// The handlers are local to this file and are reached only through the names registered here.
const Feature feature([](Rules& rules) {
    rules.command("GetPrivateMessage", getPrivateMessage);
    rules.command("DelMessage", delMessage);
    rules.command("GetWishPoint", getWishPoint);
    rules.command("GetAllWishPoint", getAllWishPoint);
    rules.command("GetRewardMsg", getRewardMsg);
    // Nothing is stored for this command: mailJson sends the flag 0 with every letter.
    rules.command("UpdatePrivateMessageFlag", [](Context&) { return Json::object(); });
    rules.playerControl("mail", postMail);
    rules.stock(Preset::Novice, stockMail);
    // This hook is handed the whole reply and picks out the info; the two below pass the info
    // itself to addCount.
    rules.playerData += [](Context& c, Json& data) { addCount(c, data["player"]["info"]); };
    rules.async += addCount;
    rules.purchase += addCount;
});

} // namespace
} // namespace server
