/*
 * Checks the dialog that sells quick battle, either by the use or for good: which price it shows,
 * when it sends a purchase, and when it sends the player elsewhere. Requests go to a transport
 * that answers at once with an empty response, while an observer keeps their bodies for
 * purchases() to read. As no real confirmation can come back, the tests post the notifications
 * that would follow, such as BuySpeedUp, by hand.
 */
#include "game/view/battle/AnimSpeedDialog.h"

#include <gtest/gtest.h>

#include "engine/http/HttpClient.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/NetController.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "tests/game/net/Wire.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// The fixture is itself the owner named to its observers, whose lambdas write to the members
// below.
struct AnimSpeedDialogTest : ViewTest, Lifetime {
    std::vector<std::string> bodies, toasts;
    int shortages = 0;

    AnimSpeedDialogTest() {
        HttpClient& http = HttpClient::shared();
        http.setTransport([](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        http.setObserver({this, [this](const HttpRequest& request) { bodies.push_back(request.body); }});
        observe(this, {kShowToast},
                [this](const NotificationObserver& n) { toasts.push_back(n.getObject().as<std::string>()); });
        // Counts each NetError whatever it carries; the tests use it as the sign that jewels ran
        // short.
        observe(this, {"NetError"}, [this] { ++shortages; });
        StaticDungeon::shared().anim = {.buytimes = 30, .permanent = 300};
        // No jewels and nothing paid, which also means no VIP level; a test raises what it needs.
        UserProxy::shared().user.money = 0;
        UserProxy::shared().user.pay = 0;
    }

    // The types of the quick-battle purchases sent so far.
    std::vector<int> purchases() const {
        std::vector<int> types;
        for (const std::string& body : bodies) {
            // Looks only at the first command of each body, so a purchase placed later in a batch
            // would not be counted.
            const Json data = envelopeOfBody(body)["data"][0];
            if (data["cmd"].asString() == "BuySpeedUp") types.push_back(data["params"]["type"].asInt());
        }
        return types;
    }
    // The free uses are set before opening, because the labels are filled then; a later change
    // shows only after VRefreshFreeAnim is posted. The Ref keeps the dialog alive, so it can still
    // be asked isClosed() after closing.
    static Ref<AnimSpeedDialog> openIt(int freeUses) {
        DungeonsProxy::shared().freeAnimTimes = freeUses;
        return &open<AnimSpeedDialog>("AnimSpeedDialog");
    }
};

TEST_F(AnimSpeedDialogTest, FreeUsesCostNothingAndAreStillBoughtFromTheServer) {
    const Ref<AnimSpeedDialog> dialog = openIt(2);
    EXPECT_TRUE(member<Label>(*dialog, "mFreeTimes").isVisible());
    EXPECT_EQ(member<Label>(*dialog, "mFreeTimes").getString(), tr("Free") + " (2) ");
    EXPECT_FALSE(member<Label>(*dialog, "mBuyTimesMoney").isVisible());
    EXPECT_FALSE(member<Sprite>(*dialog, "mFreeTimesIcon").isVisible());
    EXPECT_EQ(member<Label>(*dialog, "mPermanentMoney").getString(), "300");
    dialog->onBtnBuyTimes(); // with no jewels at all
    frames(2);
    // Type 0 buys uses and type 1 the permanent right. The free use is sent as an ordinary
    // purchase, so the server hears of it too.
    EXPECT_EQ(purchases(), std::vector<int>{0});
    EXPECT_EQ(shortages, 0);
    dialog->close();
    forgiveFamilyPictures();
}

TEST_F(AnimSpeedDialogTest, WithoutFreeUsesThePriceShowsAndAShortageSendsNothing) {
    const Ref<AnimSpeedDialog> dialog = openIt(0);
    EXPECT_FALSE(member<Label>(*dialog, "mFreeTimes").isVisible());
    EXPECT_TRUE(member<Sprite>(*dialog, "mFreeTimesIcon").isVisible());
    EXPECT_EQ(member<Label>(*dialog, "mBuyTimesMoney").getString(), "30");
    dialog->onBtnBuyTimes();
    frames(2);
    EXPECT_TRUE(purchases().empty());
    EXPECT_EQ(shortages, 1);

    // The free uses come back while the dialog is open.
    DungeonsProxy::shared().freeAnimTimes = 3;
    // Swaps the price for the free label without opening the dialog again.
    post("VRefreshFreeAnim");
    EXPECT_TRUE(member<Label>(*dialog, "mFreeTimes").isVisible());
    EXPECT_FALSE(member<Label>(*dialog, "mBuyTimesMoney").isVisible());
    dialog->close();
    forgiveFamilyPictures();
}

TEST_F(AnimSpeedDialogTest, APlayerWithoutVipIsSentToTheJewelStoreForThePermanentRight) {
    // More than the 300 asked, so only the missing VIP level can hold the purchase back.
    UserProxy::shared().user.money = 1000;
    std::vector<std::string>& asked = recordScreens();
    const Ref<AnimSpeedDialog> dialog = openIt(0);
    // Starts on another tab, so that finding Packs below proves the alert's button chose it.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Welfare;
    dialog->onBtnPermanent();
    auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
    ASSERT_NE(alert, nullptr);
    alert->onBtnOk();
    EXPECT_EQ(asked.back(), "BuyMoneyDialog");
    EXPECT_EQ(BuyMoneyDialog::msCurTab, BuyMoneyTab::Packs);
    frames(2);
    EXPECT_TRUE(purchases().empty());

    // A VIP buys it.
    UserProxy::shared().user.pay = 1'000'000;
    // The purchase below proves nothing about VIP unless this payment really gives a level.
    ASSERT_GT(UserProxy::shared().getVipLevel(), 0);
    dialog->onBtnPermanent();
    frames(2);
    EXPECT_EQ(purchases(), std::vector<int>{1});
    forgiveFamilyPictures();
}

TEST_F(AnimSpeedDialogTest, ThePurchaseIsToldAndClosesTheDialog) {
    const Ref<AnimSpeedDialog> dialog = openIt(1);
    // Stands in for the server's confirmation; the dialog closes on this notification and not on
    // the tap.
    post("BuySpeedUp");
    EXPECT_TRUE(dialog->isClosed());
    EXPECT_EQ(toasts, std::vector<std::string>{tr("164")});
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
