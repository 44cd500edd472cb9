/*
 * Checks the rules behind the shop, the login card and the stage awards as plain functions, with
 * no screen opened. Small builders make the input, and daysOf() reduces a login window to its days
 * so that one matcher can compare it. The login card tests chain two steps: loginCard() works on
 * the rows that loginWindow() picked and answers with places in that window, not with days.
 */
#include "game/view/shop/ShopRules.h"
#include "game/view/reward/RewardRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// The defaults make an offer that can be bought: some stock, one item and a price for Coin. The
// costs go by cost type, so a Money offer with the single entry {100} has no price.
ShopBuyItemInfo offer(int id, int count, CostType type = CostType::Coin, std::vector<int> costs = {100, 5}) {
    return {.id = id, .count = count, .costType = type, .items = {{1101, 5}}, .costs = NumberList(costs)};
}

// Out of stock, without items or without a price at its cost type, an offer is not shown; the places count every
// offer of the list, and at most nine show.
TEST(ShopRulesTest, ShownOffersSkipWhatCannotBeBoughtAndKeepTheirPlaces) {
    std::vector<ShopBuyItemInfo> list{offer(1, 0), offer(2, 1), offer(3, 2, CostType::Money, {100})};
    list.push_back(offer(4, 1));
    list.back().items.clear();
    for (int id = 5; id <= 16; ++id) list.push_back(offer(id, 1));
    // Places start at 0: offer 2 stands at place 1, and offers 5 to 12 at 4 to 11. That fills the
    // nine, so offers 13 to 16 are left out.
    EXPECT_THAT(shop::shownOffers(list), ElementsAre(1, 4, 5, 6, 7, 8, 9, 10, 11));
    EXPECT_TRUE(shop::shownOffers({}).empty());
    EXPECT_EQ(shop::offerCell(0), (Vec2{6, 513}));
    // Place 4 lies 192 further in x and 256 lower in y than place 0: the second cell of the second
    // row when three stand side by side.
    EXPECT_EQ(shop::offerCell(4), (Vec2{198, 257}));
}

// The confirmation buys only the offer that it asked about, at the price that it showed.
TEST(ShopRulesTest, AConfirmedOfferMustStillBeThereAtItsPrice) {
    const ShopBuyItemInfo asked = offer(7, 2);
    // The stock fell from 2 to 1 and the offer still matches. The cases below change the id, the
    // price, the cost type and the stock in turn, and each of them breaks the match.
    EXPECT_NE(shop::sameOffer({offer(3, 1), offer(7, 1)}, asked), nullptr);
    EXPECT_EQ(shop::sameOffer({offer(8, 1)}, asked), nullptr);
    EXPECT_EQ(shop::sameOffer({offer(7, 1, CostType::Coin, {200, 5})}, asked), nullptr);
    EXPECT_EQ(shop::sameOffer({offer(7, 1, CostType::Money)}, asked), nullptr);
    EXPECT_EQ(shop::sameOffer({offer(7, 0)}, asked), nullptr);
}

// Two leaves may name the same pack, as the first two cases do. In the 0_2_1 branch the last
// number adds to 16, so 8 gives pack 24.
TEST(ShopRulesTest, LeavesOfTheSaleTreeNameTheirPacks) {
    const struct {
        const char* path;
        int offer;
    } cases[] = {
        {"0_0_1_0_2_1", 2}, {"0_0_1_1_2_0", 2},  {"0_0_1_5_2_1", 7}, {"0_1_1_2_2_1", 13}, {"0_1_1_3_2_0", 13},
        {"0_1_1_0_2_0", 8}, {"0_1_1_3_2_2", 15}, {"0_2_1_8", 24},    {"0_2_1_0", 16},
    };
    for (const auto& [path, id] : cases) {
        const auto leaf = shop::saleLeaf(path);
        ASSERT_TRUE(leaf) << path;
        EXPECT_EQ(leaf->offerId, id) << path;
    }
    EXPECT_EQ(std::string(shop::saleLeaf("0_1_1_0_2_0")->icon), "buy_icon_s_2.png");
    for (const char* inner : {"0_0", "0_0_1_3", "0_1_1_9_2_0", "x_1", ""}) EXPECT_FALSE(shop::saleLeaf(inner)) << inner;
}

// Keys and ids count from 1 in the order given, apart from the days, so a table may start late or
// have gaps.
std::map<int, xmlLoginReward> calendar(std::vector<int> days) {
    std::map<int, xmlLoginReward> rows;
    for (int i = 0; i < std::ssize(days); ++i) rows[i + 1] = {.id = i + 1, .day = days[i], .num = 100};
    return rows;
}

std::vector<int> daysOf(const std::vector<xmlLoginReward>& window) {
    std::vector<int> days;
    for (const xmlLoginReward& row : window) days.push_back(row.day);
    return days;
}

TEST(LoginCardTest, TheWindowHoldsTheDayBeforeAndFourAfter) {
    const auto table = calendar({1, 2, 3, 4, 5, 6, 7, 8});
    // Day 1 has no row before it, so the window starts at the first row and still holds six. Day 9
    // is past the table and gets nothing, not even row 8.
    EXPECT_THAT(daysOf(reward::loginWindow(table, 1)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(daysOf(reward::loginWindow(table, 0)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(daysOf(reward::loginWindow(table, 4)), ElementsAre(3, 4, 5, 6, 7, 8));
    EXPECT_THAT(daysOf(reward::loginWindow(table, 7)), ElementsAre(6, 7, 8));
    EXPECT_TRUE(reward::loginWindow(table, 9).empty());
}

TEST(LoginCardTest, TodayIsLitWhileItCanBeClaimedElseTheNextDayIsCounted) {
    const auto window = reward::loginWindow(calendar({3, 5, 6, 7}), 0);
    // Day 0 has no row of its own, so nothing can be claimed although the flag allows it; the
    // first row, day 3, is three days off.
    const reward::LoginCard early = reward::loginCard(window, 0, true);
    EXPECT_EQ(early.claimable, -1);
    EXPECT_EQ(early.daysToNext, 3);
    EXPECT_EQ(early.nextAt, 0);

    // The window is days 2 to 7, which puts day 3 at place 1 and day 4 at place 2.
    const auto days = reward::loginWindow(calendar({1, 2, 3, 4, 5, 6, 7}), 3);
    EXPECT_EQ(reward::loginCard(days, 3, true).claimable, 1);
    const reward::LoginCard claimed = reward::loginCard(days, 3, false);
    EXPECT_EQ(claimed.claimable, -1);
    EXPECT_EQ(claimed.daysToNext, 1);
    EXPECT_EQ(claimed.nextAt, 2);
    // On the window's last day the line shows the window's smallest day.
    const auto last = reward::loginWindow(calendar({1, 2, 3, 4, 5, 6, 7}), 7);
    EXPECT_EQ(reward::loginCard(last, 7, false).daysToNext, 6);
    EXPECT_FALSE(reward::loginCard(last, 7, false).nextAt);
}

TEST(StageAwardsTest, PassedMapsAreClaimableAndTheRestFromTheCurrentStageAreAhead) {
    std::map<int, xmlStageFinshReward> awards;
    for (int id : {110, 210, 310, 410}) awards[id] = {.id = id, .money = 5, .coin = 10};
    // Stage 305 is past 210 but short of 310. Award 110 is already taken and gets no row.
    const auto rows = reward::stageAwardRows(awards, {110}, 305, false);
    std::vector<std::pair<int, reward::AwardKind>> seen;
    for (const auto& row : rows) seen.emplace_back(row.award.id, row.kind);
    EXPECT_THAT(seen,
                ElementsAre(std::pair{210, reward::AwardKind::Claimable}, std::pair{310, reward::AwardKind::NotReached},
                            std::pair{410, reward::AwardKind::NotReached}));
    EXPECT_EQ(reward::stageAwardRows(awards, {}, 501, true).size(), 4u);
}

} // namespace
} // namespace velmora
