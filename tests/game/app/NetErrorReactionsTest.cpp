/*
 * Posts server refusals by code and checks what the global observer makes of each: a toast, an
 * alert, a dialog, a report to the host or silence. The answers land in the lists of
 * ObserverFixture, which go on growing until a test empties them, so takeAlert() or a clear has to
 * come between two refusals. Further tests run the alerts' callbacks to see where they lead. The
 * power offer starts from gCheckPower() instead, and depends on the player's power and gems and on
 * the price in the shop table.
 */
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/view/shop/DlgBuyItem.h"
#include "tests/game/app/ObserverFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NetErrors : public ObserverFixture {
protected:
    // The command matters just for codes without an answer of their own, so the other tests leave
    // it at the default.
    static void refuse(int code, std::string cmd = "BuyCoin") { postNetError({std::move(cmd), code}); }

    std::vector<std::string> dialogs() const {
        std::vector<std::string> names;
        for (const auto& dialog : Framework::shared().getDialogs()) names.push_back(dialog->getName());
        return names;
    }
};

TEST_F(NetErrors, EachCodeGetsItsOwnAnswer) {
    // A field left null means that this kind of answer must not come, so a case with a code alone
    // expects complete silence.
    struct Case {
        int code;
        const char* toast = nullptr;
        const char* alert = nullptr;
        bool oneButton = false;
        const char* dialog = nullptr;
    };
    const Case cases[] = {
        {.code = 0x2000001a, .toast = "NCError2000001a"},
        {.code = 0x20000042, .toast = "NCError20000042"},
        {.code = 0x10000001, .toast = "NCError10000001"},
        {.code = 0x10000002, .toast = "EmailOrPwdError"},
        {.code = 0x10000003, .toast = "EmailOrPwdError"},
        {.code = 7},
        {.code = 0x20000024},
        {.code = 0x2000002B},
        {.code = 5, .alert = "AuthError", .oneButton = true},
        {.code = 6, .alert = "SealNumberTip", .oneButton = true},
        {.code = 0x20000005, .alert = "MoneyNotEnoughTip"},
        {.code = 0x2000000B, .alert = "BagFull"},
        {.code = 0x20000009, .alert = "DungeonLifeFull", .oneButton = true},
        {.code = 0x20000034, .alert = "NCError20000034"},
        {.code = 0x20000001, .dialog = "DlgBuyCoin"},
        {.code = 0x20000006, .dialog = "DlgBuyItem"},
        {.code = 0x2000003B, .dialog = "DlgBuyItem"},
    };
    for (const Case& c : cases) {
        // Names the code in hexadecimal when a check in this round fails.
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        refuse(c.code);
        EXPECT_EQ(toasts, c.toast ? std::vector{tr(c.toast)} : std::vector<std::string>{});
        // Stops the test on a wrong count, so that alerts[0] below is not read from an empty list.
        ASSERT_EQ(alerts.size(), c.alert ? 1u : 0u);
        if (c.alert) {
            EXPECT_EQ(alerts[0].text, tr(c.alert));
            EXPECT_EQ(alerts[0].onlyOneButton, c.oneButton);
        }
        EXPECT_EQ(dialogs(), c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
        // The report to the host is kept for codes without an answer of their own.
        EXPECT_THAT(callsOf("event1"), IsEmpty());
        // Emptied so that the next code is judged by its own answer.
        toasts.clear();
        alerts.clear();
        for (const auto& dialog : Framework::shared().getDialogs()) dialog->close();
    }
    // The dialogs take their settings through statics, which outlast the closed dialogs and hold
    // what the last opening left there.
    EXPECT_EQ(DlgBuyItem::msType, DlgBuyItemType::RawGems);
    EXPECT_EQ(DlgBuyItem::msIndex, 1);
    EXPECT_EQ(DlgBuyCoin::msTitle, tr("CoinLack"));
}

TEST_F(NetErrors, AnUnknownCodeIsReportedAndShownWithTheCommand) {
    refuse(0x2000002c, "GetTask");
    const AlertContent alert = takeAlert();
    EXPECT_EQ(alert.text, tr("160", "GetTask", 0x2000002c));
    EXPECT_TRUE(alert.onlyOneButton);
    const auto events = callsOf("event1");
    ASSERT_EQ(events.size(), 1u);
    // The code is reported in lower-case hexadecimal without a prefix, in brackets after the
    // command.
    EXPECT_EQ(events[0]["value"].asString(), "GetTask:[2000002c]");
}

TEST_F(NetErrors, TheAlertsLeadOn) {
    refuse(5);
    // takeAlert() both demands exactly one alert and empties the list, which keeps the steps of
    // this test apart.
    takeAlert().onOk();
    EXPECT_THAT(callsOf("restart"), testing::SizeIs(1));

    refuse(6);
    takeAlert().onOk();
    ASSERT_THAT(callsOf("sendMail"), testing::SizeIs(1));
    EXPECT_EQ(callsOf("sendMail")[0]["subject"].asString(), tr("ContactCS"));

    refuse(0x20000005);
    AlertContent recharge = takeAlert();
    EXPECT_EQ(recharge.okLabel, tr("Recharge"));
    recharge.onOk();
    EXPECT_THAT(dialogs(), ElementsAre("BuyMoneyDialog"));

    refuse(0x2000000B);
    takeAlert().onOk();
    // A full bag leads to another state, where the lack of money above leads to a dialog over the
    // current one.
    EXPECT_EQ(Framework::shared().getCurStateName(), "PacketScene");
}

// The power offer, with three points counted as full and 5 gems a point.
class PowerOffer : public NetErrors {
protected:
    PowerOffer() { StaticShop::shared().powerPrice = 5; }

    static void have(int power, int money) {
        UserProxy::shared().user.power = power;
        UserProxy::shared().user.money = money;
    }
};

TEST_F(PowerOffer, OnePointShortOffersOnlyThatPoint) {
    // Three points are full, so 3 - 2 = 1 is missing and costs 1 * 5 = 5 gems, just what the
    // player has.
    have(2, 5);
    // The check itself answers no at once; the offer is a side effect, and buying happens later
    // through its callback.
    EXPECT_FALSE(gCheckPower(3));
    AlertContent offer = takeAlert();
    EXPECT_EQ(offer.text, tr("BuyPower2", "5"));
    EXPECT_EQ(offer.type, AlertType::PowerOffer);
    // With a single point to sell there is no second choice, so cancelling has no action of its
    // own.
    EXPECT_FALSE(offer.onCancel);
    offer.onOk();
    ASSERT_THAT(commands(), testing::SizeIs(1));
    // Type 0 buys one point; filling up sends type 1.
    EXPECT_EQ(commands()[0], (Json{{"cmd", "BuyPower"}, {"params", {{"type", 0}}}}));
}

// With one point, filling up costs two points' price; without the gems the same tap opens the store.
TEST_F(PowerOffer, FillingUpCostsTheMissingPoints) {
    // Here 3 - 1 = 2 points are missing, which makes 2 * 5 = 10 gems, so the player can just pay.
    have(1, 10);
    EXPECT_FALSE(gCheckPower(2));
    AlertContent offer = takeAlert();
    EXPECT_EQ(offer.text, tr("BuyPower1", "5", "10"));
    EXPECT_EQ(offer.okLabel, tr("BuyFull"));
    EXPECT_EQ(offer.cancelLabel, tr("BuyOnePoint"));
    // Both buttons stand for a purchase, so the close button is the way to leave without one.
    EXPECT_TRUE(offer.showClose);
    offer.onOk();
    EXPECT_EQ(commands().at(0), (Json{{"cmd", "BuyPower"}, {"params", {{"type", 1}}}}));

    post("BuyPower"); // as the reply does, once the purchase is applied
    EXPECT_THAT(toasts, ElementsAre(tr("164")));

    // One gem less than the 10 that filling up costs.
    have(1, 9);
    EXPECT_FALSE(gCheckPower(2));
    takeAlert().onOk();
    EXPECT_THAT(dialogs(), ElementsAre("BuyMoneyDialog"));
    // Still the one command from the first offer: the second tap opened the store and sent
    // nothing.
    EXPECT_THAT(commands(), testing::SizeIs(1));
}

} // namespace
} // namespace velmora
