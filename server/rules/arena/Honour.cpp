// Honour points and what they buy: titles, each paying its gems once per wait, and the day's honour ranking. The
// day's payouts, for the arena rank and for the honour ranking's place, come as reward mails on the next day.
#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/arena/Arena.h"
#include "server/rules/social/Social.h"

#include <algorithm>

namespace server {
namespace {

// Turns honour points into titles and mails the day's payouts. Points come from arena fights and
// from the shared ranking of the day; a title needs a total of points, costs coins and then pays
// gems after each wait. The payouts run in the catch-up hook: `mailPayouts` compares the last paid
// day with today, puts up to two reward mails into the player's book and saves it once.
constexpr int kTitleRewardWait = kDay;
constexpr int kDayRankRows = 20;
/// The honour shop's points that a day's payout adds to its coins.
constexpr int kCoinsPerShopPoint = 100;
constexpr int kBossMedalsPerPlace = 2;

// Null when the table has no row for the level, which `upgradeTitle` takes as the top reached and
// `getTitleReward` as nothing to collect.
const Json* titleRow(const Context& c, int level) {
    for (const Json& row : c.tables.rows("Honour", "honor"))
        if (row["id"].asInt() == level) return &row;
    return nullptr;
}

// The waiting time is 0 without a title, whatever the record holds.
Json titleInfo(Context& c) {
    const ArenaRecord& record = c.player.state<ArenaRecord>();
    return {{"title", c.player.title}, {"titleRewardTime", c.player.title > 0 ? c.now.until(record.titleRewardAt) : 0}};
}

Json upgradeTitle(Context& c) {
    const Json* next = titleRow(c, c.player.title + 1);
    require(next != nullptr, Error::AtMaximum);
    ArenaRecord& record = c.player.state<ArenaRecord>();
    // The points are a threshold and are not spent; the coins below are the price.
    require(record.credit >= (*next)["honour"].asInt(), Error::NotAllowed);
    // The table gives the price in thousands: 5 means 5000 coins. The 64-bit read keeps large
    // prices from overflowing, as 3000000 * 1000 exceeds a 32-bit int.
    pay(c, Currency::Coins, (*next)["needcoin"].asInt64() * 1000);
    // The first title can be collected from at once. A later upgrade leaves a running wait alone,
    // so it brings no early gems.
    if (c.player.title == 0) record.titleRewardAt = c.now.seconds;
    ++c.player.title;
    Json reply = playerInfo(c, titleInfo(c));
    // Built after the title has gone up, so the reply carries the battle values of the new one.
    reply["player"]["battle"] = battleJson(c.tables, c.player);
    return reply;
}

Json getTitleReward(Context& c) {
    const Json* title = titleRow(c, c.player.title);
    require(title != nullptr, Error::NotAllowed);
    ArenaRecord& record = c.player.state<ArenaRecord>();
    require(c.now.seconds >= record.titleRewardAt, Error::NotDue);
    const int gems = (*title)["money"].asInt();
    grant(c, Currency::Gems, gems);
    // Counted from the moment of collecting: five hours late moves the next reward five hours back
    // too.
    record.titleRewardAt = c.now.seconds + kTitleRewardWait;
    Json reply = playerInfo(c, titleInfo(c));
    reply["reward"]["money"] = gems;
    return reply;
}

// Simulated players have no stored points; theirs follow from the gid, 20 for each place before
// the last. With 100 of them, gid 1 would have 99 * 20 = 1980 and gid 100 none.
int creditOf(Context& c, int gid) {
    if (gid == c.player.gid) return c.player.state<ArenaRecord>().credit;
    if (isSimulated(gid)) return (kSimulatedCount - gid) * 20;
    Player other = findPlayer(c, gid);
    return other.state<ArenaRecord>().credit;
}

Json getCreditDayRank(Context& c) {
    Json rows = Json::array();
    const std::vector<DayEntry> today = dayRanking(c, c.now.day());
    for (int at = 0; at < std::min<int>(kDayRankRows, std::ssize(today)); ++at) {
        const Player other = findPlayer(c, today[at].gid);
        rows.push({{"gid", other.gid},
                   {"name", other.name},
                   {"level", other.level},
                   {"sex", other.sex},
                   {"avata", other.avatar},
                   {"credit", creditOf(c, other.gid)},
                   {"creditDay", today[at].creditDay},
                   {"vip", vipOfPay(c.tables, other.pay)}});
    }
    // Each past day's best.
    Json history = Json::array();
    // Yesterday first. `scoreDay` keeps the saved scores for as many days back as this loop reads.
    for (int back = 1; back <= kHistoryDays; ++back) {
        const Int day = c.now.day() - back;
        const std::vector<DayEntry> ranking = dayRanking(c, day);
        if (ranking.empty()) continue;
        const Player best = findPlayer(c, ranking.front().gid);
        // `credit` is the player's total at present, `creditDay` the score of that past day.
        // `time` turns the day number back into seconds, with the server's time offset taken off.
        history.push({{"gid", best.gid},
                      {"name", best.name},
                      {"sex", best.sex},
                      {"avata", best.avatar},
                      {"credit", creditOf(c, best.gid)},
                      {"creditDay", ranking.front().creditDay},
                      {"time", day * kDay - kTimeOffset}});
    }
    return {{"rank", rows}, {"history", history}, {"creditRewardTime", c.now.untilTomorrow()}};
}

// 0 for a place without a row, for which `mailPayouts` sends no mail.
int dayPlaceCoins(const Context& c, int place) {
    for (const Json& row : c.tables.rows("Global", "creditday"))
        if (row["id"].asInt() == place) return row["coin"].asInt();
    return 0;
}

// Adds to the book it is given; the caller has to save the book afterwards.
void mailReward(Context& c, SocialBook& book, std::string text, int coin, int pvpCoin, int wbCoin) {
    book.post({.type = MailType::Reward,
               .body = {{"text", std::move(text)},
                        {"coin", coin},
                        {"pvpCoin", pvpCoin},
                        {"wbCoin", wbCoin},
                        {"propList", Json::array()}}},
              c.now.seconds);
}

// Yesterday's arena rank and honour place, once, for a player of the ladder.
void mailPayouts(Context& c) {
    ArenaRecord& record = c.player.state<ArenaRecord>();
    // Zero means that the player has not joined the ladder; a paid day of today means that the
    // mails are already out.
    if (record.paidDay == 0 || record.paidDay >= c.now.day()) return;
    const Int yesterday = c.now.day() - 1;
    // Jumps straight to today, so a player who was away five days is paid for one day, not for
    // five.
    record.paidDay = c.now.day();
    SocialBook book = loadBook(c, c.player.gid);
    // The ladder keeps no past orders, so this is the rank at the moment of the payout.
    if (const int rank = loadLadder(c).rankOf(c.player.gid); rank > 0) {
        const int coin = rankAward(c.tables, rank);
        // 5000 coins bring 5000 / 100 / 10 = 5 shop points. 800 would give 0 and is raised to 1.
        mailReward(c, book,
                   "The Arena Wardens pay your rank " + std::to_string(rank) + " its due. 竞技场第" +
                       std::to_string(rank) + "名的每日奖励。",
                   coin, std::max(1, coin / kCoinsPerShopPoint / 10), 0);
    }
    const std::vector<DayEntry> ranking = dayRanking(c, yesterday);
    const auto it = std::ranges::find(ranking, c.player.gid, &DayEntry::gid);
    // A player without points yesterday has no entry and gets no honour mail.
    if (it != ranking.end()) {
        const int place = static_cast<int>(it - ranking.begin()) + 1;
        // Third place with 3000 coins also brings 30 shop points and 2 * (11 - 3) = 16 medals.
        // From place 10 downwards it stays at 2 medals.
        if (const int coin = dayPlaceCoins(c, place); coin > 0)
            mailReward(c, book,
                       "Your honour earned place " + std::to_string(place) + " of the day. 荣誉日榜第" +
                           std::to_string(place) + "名的奖励。",
                       coin, coin / kCoinsPerShopPoint, kBossMedalsPerPlace * std::max(1, 11 - place));
    }
    saveBook(c, c.player.gid, book);
}

void addHonour(Context& c, Json& data) {
    Json& info = data["player"]["info"];
    info.merge(titleInfo(c));
    info["credit"] = c.player.state<ArenaRecord>().credit;
    info["creditDay"] = c.player.today<ArenaDay>().creditDay;
}

/// A test control: {"credit": N} sets the honour points ever won.
Json setCredit(Context& c) {
    // Sets the lifetime total alone; today's points and the day's ranking stay as they are.
    c.player.state<ArenaRecord>().credit = c.params.integer("credit");
    return {};
}

constexpr int kVeteranCredit = 600;

const Feature feature([](Rules& rules) {
    rules.command("UpgradeTitle", upgradeTitle);
    rules.command("GetTitleReward", getTitleReward);
    rules.command("GetCreditDayRank", getCreditDayRank);
    rules.catchUp += mailPayouts;
    rules.playerData += addHonour;
    rules.playerControl("credit", setCredit);
    rules.stock(Preset::Veteran, [](Context& c) { c.player.state<ArenaRecord>().credit = kVeteranCredit; });
});

} // namespace
} // namespace server
