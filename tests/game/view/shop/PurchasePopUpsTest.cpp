/*
 * Tests the pop-ups that sell coins, stones, energy, arena attempts and missing materials. Each
 * offer is set up through a static init call, then opened by its screen name, and the tests
 * compare its prices and texts with values worked out from the static tables. Buying is done by
 * tapping a button or calling its handler; the outcome is read from the recorded commands,
 * shortages and alerts, and from whether the dialog closed.
 */
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/view/shop/DlgBuyItem.h"
#include "game/view/shop/GemBuyPropDialog.h"
#include "game/view/shop/StoreRules.h"
#include "game/widgets/Badges.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Gives the player enough gems and coins for the purchases to go through, so a test of a shortage
// must lower them itself. The purchase counters start at 0, which selects the first entry of a
// price list.
struct PopUpsTest : StoreScreenTest {
    PopUpsTest() {
        UserProxy& users = UserProxy::shared();
        users.user.level = 10;
        users.user.money = 100000;
        users.user.coin = 10000000;
        users.buyCoinTimes = 0;
        users.buyEnergyTimes = 0;
        users.user.pay = 0;
    }
    std::vector<std::string> sentNames() const {
        std::vector<std::string> names;
        for (const Json& command : commands()) names.push_back(command["cmd"].asString());
        return names;
    }
    // Returns the lot of the first command with this name, or -1 if none was sent; later commands
    // of the same name are not looked at.
    int sentNum(std::string_view name) const {
        for (const Json& command : commands())
            if (command["cmd"].asString() == name) return command["params"]["num"].asInt();
        return -1;
    }
};

// With a unit price of 20, ten cost 20 × 10 × 90% = 180 and fifty cost 20 × 50 × 85% = 850. For
// stones at 100 each the first lot is ten, 1000, and the next costs 90 × 100 = 9000.
TEST_F(PopUpsTest, CoinsAndStonesGetCheaperByTheLotWithTheWholeProductDividedLast) {
    StaticShop::shared().buycoin.money = NumberList({20});
    // The type must be set before the dialog is opened, because open() is given only the screen
    // name.
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, "Coins", 0);
    auto& coins = open<DlgBuyCoin>("DlgBuyCoin");
    EXPECT_THAT(coins.prices(), ElementsAre(20, 180, 850, 1600));
    EXPECT_EQ(coins.mMoneys[3]->getCount(), 1600);
    EXPECT_EQ(coins.mBtns[2]->getTitle(), tr("BuyTimes", 50));
    EXPECT_EQ(coins.mTitle->getString(), "Coins");
    coins.close();

    StaticItem::shared().gem.ori = 100;
    DlgBuyCoin::initWithType(DlgBuyCoinType::OreForCoins, "Stones", 1);
    auto& stones = open<DlgBuyCoin>("DlgBuyCoin");
    EXPECT_THAT(stones.prices(), ElementsAre(1000, 9000, 85000, 800000));
    EXPECT_EQ(stones.mDesc->getString(), tr("YuanShiEnough", "1,000", 10));
    stones.close();

    DlgBuyItem::initWithType(DlgBuyItemType::RawGems, 0, " ");
    auto& item = open<DlgBuyItem>("DlgBuyItem");
    EXPECT_EQ(DlgBuyItem::msMinCost, 1000);
    EXPECT_EQ(DlgBuyItem::msMaxCost, 9000);
    EXPECT_EQ(item.mDesc->getString(), tr("BuyYuanShiTen", "1,000", 10));
}

// Seven purchases lie past the end of a three-entry list, so the last price, 30, applies. The
// second button must send its lot of 10, not its index.
TEST_F(PopUpsTest, ACoinPurchaseUsesTheLastPriceOnceTheListRunsOutAndSendsItsLot) {
    StaticShop::shared().buycoin.money = NumberList({10, 20, 30});
    UserProxy::shared().buyCoinTimes = 7;
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, "Coins", 0);
    auto& dialog = open<DlgBuyCoin>("DlgBuyCoin");
    EXPECT_EQ(dialog.prices()[0], 30);
    tap(middleOf(*dialog.mBtns[1]));
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(sentNum("BuyCoin"), 10);
}

// The shortage is reported and no BuyCoin goes out, yet the dialog closes; the materials offer
// further down stays open in the same case.
TEST_F(PopUpsTest, TheCoinOfferClosesAlsoWhenTheGemsDoNotSuffice) {
    UserProxy::shared().user.money = 0;
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, "Coins", 0);
    auto& dialog = open<DlgBuyCoin>("DlgBuyCoin");
    tap(middleOf(*dialog.mBtns[0]));
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_THAT(shortages, ElementsAre(0x20000005));
    EXPECT_THAT(sentNames(), testing::Not(testing::Contains("BuyCoin")));
}

// The price index stops at the ninth entry: 8, 9 and 30 earlier purchases all cost 45, and the 50
// and 55 behind it are not reached.
TEST_F(PopUpsTest, TheTenthEnergyPurchaseCostsAsTheNinthAndAnUsedUpDayOffersTheStore) {
    StaticShop& shop = StaticShop::shared();
    shop.energy.money = NumberList({5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55});
    for (const auto& [bought, price] : std::initializer_list<std::pair<int, int>>{{0, 5}, {8, 45}, {9, 45}, {30, 45}})
        EXPECT_EQ(energyPrice(shop.energy.money, bought), price) << bought;
    EXPECT_EQ(energyPrice(NumberList({5, 10}), 4), 10); // a short list is never free: its last price holds

    // With the day's purchases used up, the single button is hidden and the other one, at x 320,
    // leads to the store instead of buying.
    UserProxy::shared().buyEnergyTimes = UserProxy::shared().getNumBuyEnergy();
    DlgBuyItem::initWithType(DlgBuyItemType::Energy, 0, " ");
    auto& dialog = open<DlgBuyItem>("DlgBuyItem");
    EXPECT_FALSE(dialog.mBtnOne->isVisible());
    EXPECT_EQ(dialog.mTitle->getString(), tr("BuyEnergyTitle"));
    EXPECT_EQ(dialog.mBtnTen->getPosition().x, 320);
    // The observer is in place before the tap, as the alert is posted while the tap is handled.
    std::vector<AlertContent> alerts;
    observe(&sink, {kShowAlert},
            [&](const NotificationObserver& o) { alerts.push_back(o.getObject().as<AlertContent>()); });
    tap(middleOf(*dialog.mBtnTen));
    EXPECT_TRUE(dialog.isClosed());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].text, tr("NCError20000011"));
    EXPECT_EQ(alerts[0].okLabel, tr("Recharge"));
    EXPECT_THAT(sentNames(), testing::Not(testing::Contains("BuyEnergy")));
}

// The large arena lot costs nine single prices however many attempts it holds, while a hundred
// stones cost ninety. For energy the large button is used, and it buys at the first price of the
// list.
TEST_F(PopUpsTest, EachTypeSendsItsOwnLotAtItsOwnPrice) {
    const int arena = StaticChallenge::shared().buypvptimes, daily = StaticChallenge::shared().times;
    const struct {
        DlgBuyItemType type;
        bool large;
        const char* command;
        int num;
        std::int64_t price;
    } cases[] = {
        {DlgBuyItemType::ArenaAttempts, false, "BuyPvpTimes", 1, arena},
        {DlgBuyItemType::ArenaAttempts, true, "BuyPvpTimes", daily, 9 * arena},
        {DlgBuyItemType::RawGems, false, "GemFactoryBuyOri", 10, 10 * StaticItem::shared().gem.ori},
        {DlgBuyItemType::RawGems, true, "GemFactoryBuyOri", 100, 90 * StaticItem::shared().gem.ori},
        {DlgBuyItemType::Energy, true, "BuyEnergy", -1, energyPrice(StaticShop::shared().energy.money, 0)},
    };
    // Counts commands by name and lot, reading a missing num as -1, which is how the energy case
    // is written. Commands pile up over the loop and two cases share each of two names, so a case
    // checks that its own count rose by one.
    const auto sentTimes = [this](std::string_view name, int num) {
        return std::ranges::count_if(commands(), [&](const Json& command) {
            const Json& lot = command["params"]["num"];
            return command["cmd"].asString() == name && (lot.isNull() ? -1 : lot.asInt()) == num;
        });
    };
    for (const auto& c : cases) {
        const auto before = sentTimes(c.command, c.num);
        DlgBuyItem::initWithType(c.type, 0, "Buy");
        auto& dialog = open<DlgBuyItem>("DlgBuyItem");
        EXPECT_EQ(c.large ? DlgBuyItem::msMaxCost : DlgBuyItem::msMinCost, c.price) << c.command;
        c.large ? dialog.onBtnTen() : dialog.onBtnOne();
        EXPECT_TRUE(dialog.isClosed());
        EXPECT_EQ(sentTimes(c.command, c.num), before + 1) << c.command << " " << c.num;
        frames(1);
    }
}

// Each icon shows what is still missing: 20 needed with 30 held gives 0, not -10, and 5 needed
// with 1 held gives 4. Icons stand 130 apart from -186, and those with something missing are grey.
TEST_F(PopUpsTest, MissingMaterialsSitInARowAndASurplusShowsZero) {
    EXPECT_EQ(firstItemX(3), -186);
    PropProxy::shared().syncProp(2100, 30); // more than needed
    PropProxy::shared().syncProp(2102, 1);
    int bought = 0;
    GemBuyPropDialog::initContent("Materials", MoneyType::Gem, 120, {{2100, 20}, {2102, 5}, {1101, 2}},
                                  {&sink, [&] { ++bought; }});
    auto& dialog = open<GemBuyPropDialog>("GemBuyPropDialog");
    std::vector<float> xs;
    std::vector<int> counts;
    std::vector<bool> grey;
    for (const auto& child : dialog.mItemNode->getChildren()) {
        auto& icon = dynamic_cast<ItemCount&>(*child);
        xs.push_back(icon.getPosition().x);
        counts.push_back(icon.getCount());
        grey.push_back(icon.mIcon->isGray());
    }
    EXPECT_THAT(xs, ElementsAre(-186, -56, 74));
    EXPECT_THAT(counts, ElementsAre(0, 4, 2));
    EXPECT_THAT(grey, ElementsAre(false, true, true));

    // 119 and 120 gems test both sides of the price of 120: one gem short calls nothing, the exact
    // sum runs the callback once.
    UserProxy::shared().user.money = 119;
    tap(middleOf(*dialog.mBtn));
    EXPECT_FALSE(dialog.isClosed()); // a shortage leaves the offer open
    EXPECT_EQ(bought, 0);
    Framework::shared().getTopDialog()->close(); // the shortage's offer of the store
    frames(1);
    UserProxy::shared().user.money = 120;
    tap(middleOf(*dialog.mBtn));
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(bought, 1);
}

} // namespace
} // namespace velmora
