// The lottery wheel: sixteen prizes dealt anew every few hours or early for gems. A draw takes a free draw of the day
// while one is left, else the tickets of Lottery.xml's price list, and wins a prize not yet won. Tickets are bought for
// gems at five fixed amounts.
#include <algorithm>

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kPlaces = 16;
constexpr Int kRenewal = 8 * kHour;
constexpr std::uint64_t kStream = 0x1077;
constexpr int kNotOnTheWheel = 7000; // gems come as gems

/// Prize kinds on the wire: pieces by quality, gems and coins by size, and two kinds of item.
enum Kind {
    kCommonPiece = 1,
    kFinePiece = 2,
    kRarePiece = 3,
    kManyGems = 5,
    kSomeGems = 6,
    kFewGems = 7,
    kManyCoins = 8,
    kSomeCoins = 9,
    kFewCoins = 10,
    kMaterial = 11,
    kSupply = 12,
};

/// Gems, by size; coins are these times the player's level.
constexpr int kGems[] = {60, 25, 8};
constexpr int kCoinsPerLevel[] = {2400, 900, 300};

/// Gems given for tickets, and the tickets they buy; larger exchanges add a bonus. The exchange's buttons say so.
struct Exchange {
    int gems, tickets;
};
constexpr Exchange kExchanges[] = {{10000, 1200}, {5000, 575}, {1000, 110}, {500, 52}, {200, 20}};

bool isPiece(int kind) {
    return kind == kCommonPiece || kind == kFinePiece || kind == kRarePiece;
}

struct Prize {
    int kind = 0;
    int amount = 0;
    int item = 0, itemCount = 0;
    Piece piece;

    void fields(Archive& a) { a("kind", kind)("amount", amount)("item", item)("itemCount", itemCount)("piece", piece); }
};

struct Wheel {
    static constexpr auto kKey = "lottery";
    std::vector<Prize> prizes;
    std::vector<int> drawn;
    Int renewAt = 0;
    int times = 0; ///< Draws paid with tickets on this wheel.
    int deals = 0;

    void fields(Archive& a) { a("prizes", prizes)("drawn", drawn)("renewAt", renewAt)("times", times)("deals", deals); }
};

struct FreeDraws {
    static constexpr auto kKey = "lotteryFree";
    int used = 0;

    void fields(Archive& a) { a("used", used); }
};

const Json& lotteryRow(const Context& c) {
    return c.tables.row("Lottery", "lottery");
}

int freeDrawsLeft(Context& c) {
    const int daily = lotteryRow(c)["free"].asInt() + vipPerk(c, "lottery");
    return std::max(daily - c.player.today<FreeDraws>().used, 0);
}

/// The kinds of one wheel: two pieces, three heaps of gems, five of coins and six items, in the dice's order.
std::vector<int> wheelKinds(Random& dice) {
    std::vector<int> kinds{dice.chance(25) ? kRarePiece : kFinePiece,
                           kCommonPiece,
                           kManyGems,
                           kSomeGems,
                           kFewGems,
                           kManyCoins,
                           kSomeCoins,
                           kSomeCoins,
                           kFewCoins,
                           kFewCoins,
                           kMaterial,
                           kMaterial,
                           kMaterial,
                           kSupply,
                           kSupply,
                           kSupply};
    dice.shuffle(kinds);
    return kinds;
}

Prize dealPrize(Context& c, Random& dice, int kind, const std::vector<int>& goods) {
    Prize prize{.kind = kind};
    if (isPiece(kind)) {
        const int quality = kind == kCommonPiece ? 2 : kind == kFinePiece ? 3 : 4;
        prize.piece = rollPiece(c.tables, dice, pickTemplate(c.tables, dice, quality, c.player.level));
    } else if (kind >= kManyGems && kind <= kFewGems) {
        prize.amount = kGems[kind - kManyGems];
    } else if (kind >= kManyCoins && kind <= kFewCoins) {
        prize.amount = kCoinsPerLevel[kind - kManyCoins] * std::max(c.player.level, 1);
    } else {
        prize.item = goods.empty() ? 0 : dice.pick(goods);
        prize.itemCount = kind == kMaterial ? dice.between(1, 3) : 1;
    }
    return prize;
}

/// The dealer's dice are the wheel's own, so that a new wheel leaves every other roll of the player as it was.
void deal(Context& c, Wheel& wheel) {
    Random dice(static_cast<std::uint64_t>(c.player.gid) * 131 + static_cast<std::uint64_t>(++wheel.deals),
                static_cast<std::uint64_t>(c.now.seconds) ^ kStream);
    std::vector<int> materials, supplies;
    for (const Json& row : c.tables.rows("Prop", "properties")) {
        const int price = row["shop"].asInt(), id = row["id"].asInt();
        if (price > 0 && id != kNotOnTheWheel) (price <= 5 ? materials : supplies).push_back(id);
    }
    if (supplies.empty()) supplies = materials;
    wheel.prizes.clear();
    for (int kind : wheelKinds(dice))
        wheel.prizes.push_back(dealPrize(c, dice, kind, kind == kSupply ? supplies : materials));
    wheel.drawn.clear();
    wheel.times = 0;
}

Wheel& currentWheel(Context& c) {
    Wheel& wheel = c.player.state<Wheel>();
    if (c.now.seconds >= wheel.renewAt || std::ssize(wheel.prizes) != kPlaces) {
        deal(c, wheel);
        wheel.renewAt = c.now.seconds + kRenewal;
    }
    return wheel;
}

Json prizeJson(const Prize& prize) {
    if (isPiece(prize.kind)) return Json::array({prize.kind, pieceJson(prize.piece)});
    if (prize.kind == kMaterial || prize.kind == kSupply)
        return Json::array({prize.kind, Json::array({prize.item, prize.itemCount})});
    return Json::array({prize.kind, prize.amount});
}

/// The countdowns; a wait is never 0, or the client would ask again at once.
Json countdowns(Context& c, const Wheel& wheel) {
    return {{"lotteryRefreshTime", std::max<Int>(c.now.until(wheel.renewAt), 1)},
            {"lotteryFreeTime", std::max<Int>(c.now.untilTomorrow(), 1)},
            {"lotteryFreeTimes", c.player.today<FreeDraws>().used}};
}

Json wheelJson(Context& c) {
    Wheel& wheel = currentWheel(c);
    Json list = Json::array();
    for (const Prize& prize : wheel.prizes) list.push(prizeJson(prize));
    Json drawn = Json::array();
    for (int place : wheel.drawn) drawn.push(place);
    return countdowns(c, wheel).merge({{"lotteryInfo", {{"drawList", drawn}, {"lotteryList", list}}}});
}

Json getLotteryList(Context& c) {
    return wheelJson(c);
}

/// A new wheel for the gems of Lottery.xml; its renewal time runs on.
Json refreshLotteryList(Context& c) {
    Wheel& wheel = currentWheel(c);
    pay(c, Currency::Gems, lotteryRow(c)["refresh"].asInt64());
    deal(c, wheel);
    return wheelJson(c).merge({{"lotteryTimes", wheel.times}, {"money", c.player.money}});
}

Json drawLottery(Context& c) {
    Wheel& wheel = currentWheel(c);
    std::vector<int> open;
    for (int place = 0; place < std::ssize(wheel.prizes); ++place)
        if (std::ranges::find(wheel.drawn, place) == wheel.drawn.end()) open.push_back(place);
    require(!open.empty(), Error::SoldOut);

    if (freeDrawsLeft(c) > 0) {
        ++c.player.today<FreeDraws>().used;
    } else {
        pay(c, Currency::Tickets, priceAt(lotteryRow(c)["money"], wheel.times));
        ++wheel.times;
    }
    const int place = c.random.pick(open);
    wheel.drawn.push_back(place);
    const Prize& prize = wheel.prizes[place];
    Json reply = countdowns(c, wheel);
    if (isPiece(prize.kind))
        reply["equipage"] = grantPiece(c, prize.piece).index;
    else if (prize.kind >= kManyGems && prize.kind <= kFewGems)
        grant(c, Currency::Gems, prize.amount);
    else if (prize.kind >= kManyCoins && prize.kind <= kFewCoins)
        grant(c, Currency::Coins, prize.amount);
    else if (prize.item > 0)
        grantItem(c, prize.item, prize.itemCount);
    c.report(Deed::DrawLottery);
    return reply.merge({{"index", place},
                        {"lotteryTimes", wheel.times},
                        {"lotteryFree", c.player.lotteryFree},
                        {"money", c.player.money},
                        {"coin", c.player.coin}});
}

Json buyTickets(Context& c) {
    const int gems = c.params.integer("money");
    const auto exchange = std::ranges::find(kExchanges, gems, &Exchange::gems);
    require(exchange != std::end(kExchanges));
    pay(c, Currency::Gems, exchange->gems);
    grant(c, Currency::Tickets, exchange->tickets);
    return {{"lotteryFree", c.player.lotteryFree}, {"money", c.player.money}};
}

const Feature feature([](Rules& rules) {
    rules.command("GetLotteryList", getLotteryList);
    rules.command("RefreshLotteryList", refreshLotteryList);
    rules.command("DrawLottery", drawLottery);
    rules.command("BuylotteryFree", buyTickets);
    rules.playerData += [](Context& c, Json& data) {
        Json& info = data["player"]["info"];
        info["lotteryTimes"] = c.player.state<Wheel>().times;
        info["lotteryFreeTimes"] = c.player.today<FreeDraws>().used;
        info["lotteryFreeTime"] = std::max<Int>(c.now.untilTomorrow(), 1);
    };
});

} // namespace
} // namespace server
