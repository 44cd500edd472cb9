#include <gmock/gmock.h>

#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/NumberList.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/shop/FLotteryContent.h"
#include "game/view/shop/LotteryRules.h"
#include "game/view/shop/LotteryScene.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

using lottery::Spin;

std::vector<bool> drawnExcept(std::initializer_list<int> open) {
    std::vector<bool> drawn(lottery::kCells, true);
    for (int cell : open) drawn[cell] = false;
    return drawn;
}

// The ring runs clockwise round the centre from the top left; opposite cells mirror each other through it.
TEST(LotteryRulesTest, TheCellsFormARingInListOrder) {
    EXPECT_EQ(lottery::cellPosition(0), Vec2(108, 600));
    EXPECT_EQ(lottery::cellPosition(4), Vec2(532, 600));
    EXPECT_EQ(lottery::cellPosition(8), Vec2(532, 176));
    EXPECT_EQ(lottery::cellPosition(12), Vec2(108, 176));
    for (int i = 0; i < lottery::kCells; ++i) {
        const Vec2 a = lottery::cellPosition(i), b = lottery::cellPosition(i + 8);
        EXPECT_EQ(a + b, lottery::kCentre * 2) << i;
        const Vec2 step = lottery::cellPosition(i + 1) - a;
        EXPECT_FLOAT_EQ(std::abs(step.x) + std::abs(step.y), lottery::kCellStep) << i;
    }
}

TEST(LotteryRulesTest, PricesAndPace) {
    const NumberList prices({1, 2, 5});
    EXPECT_EQ(lottery::ticketCost(prices, 0), 1);
    EXPECT_EQ(lottery::ticketCost(prices, 2), 5);
    EXPECT_EQ(lottery::ticketCost(prices, 40), 5); // the last price holds for every later draw
    EXPECT_FLOAT_EQ(lottery::stepInterval(16), 0.04f);
    EXPECT_FLOAT_EQ(lottery::stepInterval(1), 0.19f);
}

// With fifteen cells drawn, the highlight lands only on the last one left, and on the result once it is known.
TEST(LotteryRulesTest, TheHighlightPassesOverDrawnCells) {
    const std::vector<bool> drawn = drawnExcept({9});
    EXPECT_EQ(lottery::nextCell(-1, drawn, -1), 9);
    EXPECT_EQ(lottery::nextCell(9, drawn, -1), 9);
    EXPECT_EQ(lottery::nextCell(9, drawn, 3), 3);
    EXPECT_EQ(lottery::nextCell(3, drawn, 3), 9);
    EXPECT_EQ(lottery::nextCell(0, std::vector<bool>(lottery::kCells, true), -1), -1);
}

// However fast the server answers, the spin runs for at least 1.5 s; a slow answer keeps it turning by whole seconds.
TEST(LotteryRulesTest, TheSpinRunsItsTimeAndWaitsForTheServer) {
    const std::vector<bool> drawn(lottery::kCells, false);
    for (const float replyAt : {0.1f, 4.2f}) {
        Spin spin;
        spin.start();
        float t = 0;
        int result = -1;
        bool stopped = false;
        while (!stopped && t < 10) {
            t += 1.0f / 60;
            if (t >= replyAt) result = 5;
            stopped = spin.advance(1.0f / 60, lottery::stepInterval(16), drawn, result).stopped;
        }
        ASSERT_TRUE(stopped) << replyAt;
        EXPECT_EQ(spin.highlighted(), 5);
        EXPECT_GE(t, 1.5f) << replyAt;
        if (replyAt > 2) {
            EXPECT_FLOAT_EQ(spin.endTime(), 5.0f);
        }
        EXPECT_TRUE(spin.idle());
    }
}

struct LotteryTest : StoreScreenTest {
    LotteryTest() {
        ShopProxy& shop = ShopProxy::shared();
        shop.lotteryList.assign(lottery::kCells, LotteryInfo{.type = 8, .amount = 5000});
        shop.drawnList.clear();
        shop.lotteryTimes = 0;
        shop.lotteryFreeTimes = 0;
        shop.lotteryRefreshTime = World::shared().now() + 3600;
        StaticShop::shared().lottery.money = NumberList({2, 4});
        StaticShop::shared().lottery.free = 1;
        StaticShop::shared().lottery.refresh = 10;
        UserProxy::shared().user.lotteryFree = 0;
        UserProxy::shared().user.money = 1000;
    }
    std::size_t countOf(std::string_view name) const {
        return std::ranges::count_if(commands(), [&](const Json& c) { return c["cmd"].asString() == name; });
    }
    LotteryContent& wheel() {
        Framework::shared().changeState("LotteryScene");
        frames(1);
        auto& scene = dynamic_cast<LotteryScene&>(*Framework::shared().getCurState());
        return dynamic_cast<LotteryContent&>(*scene.content());
    }
};

// From the roll to the end of the spin no new list is asked for, even when the old one runs out, and Refresh does
// nothing; afterwards the expired list is asked for.
TEST_F(LotteryTest, NoListIsDealtDuringASpin) {
    LotteryContent& content = wheel();
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 1u);
    ShopProxy::shared().lotteryRefreshTime = World::shared().now();
    content.onBtnRefresh();
    frames(30);
    EXPECT_EQ(countOf("GetLotteryList"), 0u);
    EXPECT_EQ(countOf("RefreshLotteryList"), 0u);
    EXPECT_FALSE(content.mBtnRoll->isEnabled());

    ShopProxy::shared().lotteryResult = 6;
    ShopProxy::shared().lotteryList[6].drawn = true;
    post("DrawLottery", 6);
    frames(240);
    EXPECT_FALSE(content.isRolling());
    EXPECT_EQ(content.highlighted(), 6);
    EXPECT_TRUE(content.mBtnRoll->isEnabled());
    EXPECT_EQ(countOf("GetLotteryList"), 1u);
}

// A list that has run out is not rolled until its successor has come: the server would draw from the new list.
TEST_F(LotteryTest, AnExpiredListIsNotRolledUntilTheNewOneComes) {
    ShopProxy::shared().lotteryRefreshTime = World::shared().now();
    LotteryContent& content = wheel();
    EXPECT_EQ(countOf("GetLotteryList"), 1u);
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 0u);
    EXPECT_TRUE(content.isIdle());

    // The list has been dealt, but its reply is still on the way.
    ShopProxy::shared().lotteryRefreshTime = World::shared().now() + 3600;
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 0u);

    NetController::shared().releaseGuard(ListGuard::LotteryList);
    post("GetLotteryList");
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 1u);
    EXPECT_TRUE(content.isRolling());
}

// A refused draw, or a place that the list lacks, ends the spin with nothing won, and Roll may be used again.
TEST_F(LotteryTest, ARefusedDrawStopsTheSpin) {
    LotteryContent& content = wheel();
    content.onBtnRoll();
    frames(20);
    post(kNetError, NetErrorInfo{"DrawLottery", 0x20000035});
    EXPECT_TRUE(content.isIdle());
    EXPECT_FALSE(content.isRolling());
    EXPECT_TRUE(content.mBtnRoll->isEnabled());

    content.onBtnRoll();
    ShopProxy::shared().lotteryResult = 40;
    post("DrawLottery", 40);
    EXPECT_FALSE(content.isRolling());
    EXPECT_TRUE(content.mBtnRoll->isEnabled());
}

// A short list is not rolled; free draws go before tickets, and without either the exchange is offered.
TEST_F(LotteryTest, RollNeedsAWholeWheelAndAFreeDrawOrTickets) {
    ShopProxy::shared().lotteryList.resize(15);
    LotteryContent& content = wheel();
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 0u);
    EXPECT_TRUE(content.isIdle());

    ShopProxy::shared().lotteryList.assign(lottery::kCells, LotteryInfo{.type = 8, .amount = 5000});
    ShopProxy::shared().lotteryFreeTimes = 1; // none left
    ShopProxy::shared().lotteryTimes = 5;     // past the list: the last price, 4
    UserProxy::shared().user.lotteryFree = 3;
    post("Async");
    EXPECT_EQ(content.mCost->getString(), "4");
    content.onBtnRoll();
    EXPECT_EQ(countOf("DrawLottery"), 0u);
    frames(1);
    EXPECT_TRUE(dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog()));
}

// Whether the wheel is used up or the tickets are, its question offers the one way on and the usual Cancel.
TEST_F(LotteryTest, TheWheelsQuestionsOfferTheirWayOnAndCancel) {
    const struct {
        std::size_t drawn;
        const char *text, *ok;
    } cases[] = {{lottery::kCells, "RefreshLotteryTip", "Refresh"}, {0, "TicketsEnoughTip", "Exchange"}};
    for (const auto& c : cases) {
        ShopProxy::shared().drawnList.assign(c.drawn, 0);
        ShopProxy::shared().lotteryFreeTimes = 1; // none left, and no tickets
        wheel().onBtnRoll();
        frames(1);
        auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
        ASSERT_TRUE(alert) << c.text;
        EXPECT_EQ(member<Button>(*alert, "mOkBtn").getTitle(), tr(c.ok)) << c.text;
        EXPECT_EQ(member<Button>(*alert, "mCancelBtn").getTitle(), tr("Cancel")) << c.text;
        alert->close();
        frames(1);
    }
}

// Each exchange button sends its own amount; a shortage sends nothing and leaves the dialog open.
TEST_F(LotteryTest, TheExchangeSendsTheGemsOfItsButton) {
    auto& dialog = open<BuyChipDialog>("BuyChipDialog");
    dialog.onBtn(*dialog.mBtns[3]);
    dialog.onBtn(*dialog.mBtns[4]);
    dialog.onBtn(*dialog.mBtns[0]); // 10000 gems: too many
    std::vector<Json> amounts;
    for (const Json& command : commands())
        if (command["cmd"].asString() == "BuylotteryFree") amounts.push_back(command["params"]["money"]);
    EXPECT_THAT(amounts, testing::ElementsAre(Json(500), Json(200)));
    EXPECT_FALSE(dialog.isClosed());
}

// The chests are listed dearest first, a chest without a price not at all; a row counts what the points afford, a tap
// offers at most ten, and a single chest gets the one-button question.
TEST_F(LotteryTest, WishChestsOfferWhatThePointsBuy) {
    EXPECT_EQ(affordableBoxes(25, 10), 2);
    EXPECT_EQ(affordableBoxes(250, 10), 25);
    EXPECT_EQ(boxesOffered(250, 10), 10);
    EXPECT_EQ(affordableBoxes(50, 0), 0);

    StaticShop::shared().boxes = {{1, {1, 10}}, {2, {2, 0}}, {3, {3, 20}}};
    FriendProxy::shared().wishPoint = 25;
    Ref<FLotteryContent> tab = FLotteryContent::create();
    ASSERT_TRUE(tab && tab->table());
    const auto& rows = tab->table()->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->box().id, 3);
    EXPECT_EQ(rows[1]->mCount->getString(), "2");
    EXPECT_EQ(rows[0]->mCount->getString(), "1");

    tab->table()->onRow(rows[0]->box());
    frames(1);
    auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
    ASSERT_TRUE(alert);
    EXPECT_FALSE(member<Button>(*alert, "mCancelBtn").isVisible());
    alert->onBtnOk();
    EXPECT_EQ(commands().back()["params"], Json({{"id", 3}, {"num", 1}}));
}

} // namespace
} // namespace velmora
