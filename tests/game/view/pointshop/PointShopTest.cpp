/*
 * Checks the shop dialog that serves two shops, first through its layout and visibility rules as
 * plain functions, then through the opened dialog and its buy rows. The tests write offers,
 * balances and refresh times straight into the shared proxies, open or press something, and then
 * read the labels, rows, toasts and commands that result. The shop is chosen through a static id,
 * which has to be set before the dialog opens. Command counts add up within a test, so later
 * expectations build on earlier ones.
 */
#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/view/pointshop/ChallengeBuyItem.h"
#include "game/view/pointshop/ChallengeShopDialog.h"
#include "tests/game/view/friend/SocialFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Builds an offer priced in a single currency. The cost list is indexed by cost type, so it is
// made just long enough for the type and the price goes into its last slot; the slots before it
// stay 0. A count of 0 gives an offer that is not for sale.
PvpBuyItemInfo offer(int id, CostType type, int price, int count = 1) {
    std::vector<int> costs(static_cast<std::size_t>(type) + 1);
    costs.back() = price;
    return {.id = id, .count = count, .costType = type, .items = {{1101, 1}}, .costs = NumberList(costs)};
}

// Cards stand 192 apart across and 256 apart down, with y falling below zero from the top edge.
// Index 3 is the first card of the second line: x returns to 33 and y goes from -256 to -512.
// Thirteen cards need five lines, and 5 * 256 less 2 gives 1278.
TEST(PointShopRulesTest, CardsGoThreeToALineFromALineDown) {
    EXPECT_EQ(shopCardAt(0), (Vec2{33, -256}));
    EXPECT_EQ(shopCardAt(2), (Vec2{33 + 2 * 192, -256}));
    EXPECT_EQ(shopCardAt(3), (Vec2{33, -512}));
    EXPECT_EQ(shopListHeight(13), 1278);
    EXPECT_EQ(shopListHeight(0), 0);
    EXPECT_TRUE(isShownOffer(offer(1, CostType::PvpCoin, 5)));
    EXPECT_FALSE(isShownOffer(offer(1, CostType::PvpCoin, 5, 0)));
    PvpBuyItemInfo bare = offer(1, CostType::PvpCoin, 5);
    bare.items.clear();
    EXPECT_FALSE(isShownOffer(bare));
    PvpBuyItemInfo unpriced = offer(1, CostType::WbCoin, 5);
    // The 5 stands at index 1, which is not where a WbCoin price is looked up, so the offer has no
    // price in its own currency and stays hidden.
    unpriced.costs = NumberList({0, 5});
    EXPECT_FALSE(isShownOffer(unpriced));
}

struct PointShopTest : SocialViewTest {
    ChallengeShopDialog& openShop(int shop) {
        ChallengeShopDialog::msShopID = shop;
        return open<ChallengeShopDialog>("ChallengeShopDialog");
    }
};

TEST_F(PointShopTest, EachShopShowsItsOwnListAndAsksWhenItIsStale) {
    ChallengeProxy& arena = ChallengeProxy::shared();
    arena.pvpShop = {offer(1, CostType::PvpCoin, 10), offer(2, CostType::PvpCoin, 10, 0)};
    // A list that is not empty and whose refresh time lies ahead counts as fresh, so opening the
    // shop sends no request.
    arena.pvpShopRefreshTime = World::shared().now() + 600;
    arena.pvpCoin = 12077;
    ChallengeShopDialog& honour = openShop(ChallengeShopDialog::kHonourShop);
    EXPECT_EQ(sent("PvpGetShop"), 0) << "fresh";
    // Two offers are in the list, but the second has count 0 and gets no row.
    EXPECT_EQ(honour.getRows().size(), 1u);
    EXPECT_EQ(honour.mAsh->getString(), "12,077"); // an amount, grouped as every other
    EXPECT_EQ(honour.mTitle->getString(), tr("AshShop"));

    GlobalProxy::shared().wbShop.clear();
    ChallengeShopDialog& boss = openShop(ChallengeShopDialog::kBossShop);
    EXPECT_EQ(sent("WBGetShop"), 1) << "empty";
    EXPECT_FALSE(boss.mNoneTip->isVisible()) << "a list on its way says nothing of what is sold";
    // The guard marks a request under way. While it is held, an empty list means "not known yet";
    // releasing it with the list still empty means that nothing is sold, and the next update may
    // say so.
    NetController::shared().releaseGuard(ListGuard::WorldBossShop); // an empty list came
    boss.update(0);
    EXPECT_TRUE(boss.mNoneTip->isVisible());
    EXPECT_EQ(boss.mTitle->getString(), tr("AshShop"));
}

TEST_F(PointShopTest, ThirteenOffersMakeFiveLinesShownFromTheTop) {
    std::vector<PvpBuyItemInfo> list;
    for (int id = 1; id <= 13; ++id) list.push_back(offer(id, CostType::PvpCoin, 10));
    ChallengeProxy::shared().pvpShop = list;
    ChallengeProxy::shared().pvpShopRefreshTime = World::shared().now() + 600;
    ChallengeShopDialog& shop = openShop(ChallengeShopDialog::kHonourShop);
    EXPECT_EQ(shop.getRows().size(), 13u);
    EXPECT_EQ(shop.mScrollView->getContainerSize().height, 1278);
    // The offset is the view height less the content height, 770 - 1278 = -508, which puts the
    // first line at the top edge. An offset of 0 would show the last line instead.
    EXPECT_EQ(shop.mScrollView->getContentOffset().y, 770 - 1278);
}

TEST_F(PointShopTest, TheCostTypeDecidesTheCheckAndTheCommand) {
    UserProxy::shared().user.coin = 50;
    UserProxy::shared().user.money = 50;
    ChallengeProxy::shared().pvpCoin = 5;
    GlobalProxy::shared().wbCoin = 5;
    // Both prices are one above the balance of 5, each in its own currency, so each refusal gives
    // its own toast and nothing is sent.
    ChallengeBuyItem::create(offer(1, CostType::PvpCoin, 6))->onBtnBuy();
    ChallengeBuyItem::create(offer(2, CostType::WbCoin, 6))->onBtnBuy();
    EXPECT_THAT(toasts, ElementsAre(tr("NCError2000003f"), tr("NCError20000042")));
    EXPECT_EQ(sent("PvpBuyItem") + sent("WBBuyItem"), 0);

    ChallengeBuyItem::create(offer(3, CostType::Money, 40))->onBtnBuy(); // gems, in either shop
    EXPECT_EQ(sent("PvpBuyItem"), 1);
    ChallengeBuyItem::create(offer(4, CostType::Coin, 60))->onBtnBuy(); // more coins than the player has
    EXPECT_EQ(sent("PvpBuyItem"), 1) << "coins are checked as coins";
    ChallengeBuyItem::create(offer(5, CostType::Coin, 40))->onBtnBuy(); // fewer than the gems, too
    EXPECT_EQ(sent("PvpBuyItem"), 2);
    // A price equal to the balance is affordable: 5 against 5 goes through.
    ChallengeBuyItem::create(offer(6, CostType::WbCoin, 5))->onBtnBuy();
    EXPECT_EQ(sent("WBBuyItem"), 1);
}

} // namespace
} // namespace velmora
