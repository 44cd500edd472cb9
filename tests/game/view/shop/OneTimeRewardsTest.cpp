/*
 * Tests three reward dialogs: the first-purchase gift, the timed open-test claim and the list of
 * what opened boxes gave. The first two tests write player state into the shared proxies, open the
 * dialog, then post a notification named after a command as if its reply had come, and check
 * buttons, texts and commands sent. The box tests pass an OpenBoxResult in as the dialog's
 * argument and read back the rows built from it.
 */
#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/shop/BoxAwardDialog.h"
#include "game/view/shop/FirstRechargeDialog.h"
#include "game/view/shop/OpenTestDialog.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Starts each test with a player who has paid nothing and claimed neither reward, since the
// dialogs choose their button state from these shared fields.
struct OneTimeRewardsTest : StoreScreenTest {
    OneTimeRewardsTest() {
        UserProxy& users = UserProxy::shared();
        users.user.pay = 0;
        users.firstRecharge = false;
        users.betaRewardState = false;
    }
    static std::vector<float> slotXs(const Node& holder) {
        std::vector<float> xs;
        for (const auto& slot : holder.getChildren()) xs.push_back(slot->getPosition().x);
        return xs;
    }
    int sentOf(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count_if(commands(), [&](const Json& command) { return command["cmd"].asString() == name; }));
    }
};

// One dialog goes through three button states: Recharge while pay is 0, Claim with pay at 60, and
// Claimed, disabled, once firstRecharge is set. The proxy is changed before each post because the
// dialog takes its new state when the notification arrives.
TEST_F(OneTimeRewardsTest, TheFirstPurchaseGiftSendsANewPlayerToTheStoreAndLetsAPayerClaimItOnce) {
    StaticGlobal::shared().firstRecharge = {.coin = 5000, .items = {{8000, 3}}};
    auto& dialog = open<FirstRechargeDialog>("FirstRechargeDialog");
    EXPECT_THAT(slotXs(*dialog.mNodeAward), ElementsAre(-200, -65)); // coins and the item, no piece
    EXPECT_EQ(dialog.mBtnRecharge->getTitle(), tr("Recharge"));
    auto& asked = recordScreens();
    tap(middleOf(*dialog.mBtnRecharge));
    EXPECT_THAT(asked, ElementsAre("BuyMoneyDialog"));
    EXPECT_EQ(sentOf("GetFirstRechargeReward"), 0);
    // The store lies on top of the gift, so it is closed before the gift's button is tapped again.
    Framework::shared().getTopDialog()->close();
    frames(1);

    UserProxy::shared().user.pay = 60;
    post("BuyMoney"); // the purchase was confirmed while the store was open
    EXPECT_EQ(dialog.mBtnRecharge->getTitle(), tr("Claim"));
    tap(middleOf(*dialog.mBtnRecharge));
    EXPECT_EQ(sentOf("GetFirstRechargeReward"), 1);

    UserProxy::shared().firstRecharge = true;
    post("GetFirstRechargeReward");
    EXPECT_FALSE(dialog.mBtnRecharge->isEnabled());
    EXPECT_EQ(dialog.mBtnRecharge->getTitle(), tr("Claimed"));
    // Thirty frames after the reply the dialog is still on top; forty more take it past its delay.
    frames(30);
    EXPECT_EQ(Framework::shared().getTopDialog(), &dialog);
    frames(40); // one second after the reply
    EXPECT_EQ(Framework::shared().getTopDialog(), nullptr);
}

TEST_F(OneTimeRewardsTest, TheOpenTestCountdownShowsHoursBeyondADayAndTheClaimGoesOutOnce) {
    StaticGlobal::shared().betaRewards[9] = {.coin = 100, .chip = 4};
    UserProxy& users = UserProxy::shared();
    users.betaRewardId = 9;
    World::shared().setClock([] { return 1.8e9; }); // a second that passes would show "25:01:00"
    // 90061 s is 25 × 3600 + 61, so the hours run past 24 instead of turning into days.
    users.betaRewardTime = World::shared().now() + 90061;
    auto& dialog = open<OpenTestDialog>("OpenTestDialog");
    frames(1);
    EXPECT_EQ(dialog.mLeftTime->getString(), "25:01:01");
    EXPECT_FALSE(dialog.mBtnClaim->isEnabled());
    EXPECT_EQ(dialog.mNodeAward->getChildren().size(), 1u); // the coins only, before the tickets

    // A time already one second past reads as zero, not as a negative count, and enables the
    // claim.
    users.betaRewardTime = World::shared().now() - 1;
    frames(1);
    EXPECT_EQ(dialog.mLeftTime->getString(), "00:00:00");
    ASSERT_TRUE(dialog.mBtnClaim->isEnabled());
    tap(middleOf(*dialog.mBtnClaim));
    EXPECT_EQ(sentOf("GetBetaReward"), 1);
    post("GetBetaReward");
    // Calling the handler directly tests it whatever state the button is in.
    dialog.onBtnClaim(); // the flight has begun: nothing more is sent
    EXPECT_EQ(sentOf("GetBetaReward"), 1);
}

EquipInfo piece(int templateId, int mainValue, int enhanceLevel) {
    EquipInfo equip;
    equip.templateId = templateId;
    equip.mainValue = mainValue;
    equip.enhanceLevel = enhanceLevel;
    equip.loadBaseInfo();
    return equip;
}

// Each row is 100 high and y grows upwards: of five rows, row i sits at 500 - 100 × (i + 1), so
// the first is at 400 and the last at 0. The main values 60 to 64 mark the reply order.
TEST_F(OneTimeRewardsTest, TheBoxListStacksItsPiecesFromTheTopInReplyOrder) {
    OpenBoxResult result;
    for (int i = 0; i < 5; ++i) result.equips.push_back(piece(14020101, 60 + i, 0));
    auto& dialog = open<BoxAwardDialog>("BoxAwardDialog", Value(result));
    Node& list = *dialog.mScrollView->getContainer();
    EXPECT_EQ(list.getContentSize().height, 500);
    std::vector<float> ys;
    std::vector<std::string> values;
    for (const auto& row : list.getChildren()) {
        ys.push_back(row->getPosition().y);
        values.push_back(dynamic_cast<BoxAwardItem&>(*row).mProperty->getString());
    }
    EXPECT_THAT(ys, ElementsAre(400, 300, 200, 100, 0));
    EXPECT_THAT(values, ElementsAre("60", "61", "62", "63", "64"));
}

TEST_F(OneTimeRewardsTest, ItemsFollowThePiecesWithTheirNamesAndNoProperty) {
    OpenBoxResult result;
    result.equip = piece(14020101, 69, 0);
    result.props = {{8000, 3}};
    auto& dialog = open<BoxAwardDialog>("BoxAwardDialog", Value(result));
    const auto& rows = dialog.mScrollView->getContainer()->getChildren();
    ASSERT_EQ(rows.size(), 2u);
    auto& item = dynamic_cast<BoxAwardItem&>(*rows[1]);
    EXPECT_EQ(item.getType(), AwardType::Prop);
    EXPECT_EQ(item.getPosition().y, 0);
    EXPECT_EQ(item.mName->getString(), (PropInfo{8000, 3}).getName());
    // An item row has no level or property label at all, so code that walks mixed rows must expect
    // null here.
    EXPECT_EQ(item.mLevel, nullptr);
    EXPECT_EQ(item.mProperty, nullptr);
}

TEST_F(OneTimeRewardsTest, AnEnhancedPieceShowsItsBonusAndASuitPieceNoLevel) {
    EXPECT_EQ(boxAwardValue(piece(14020101, 69, 0)), "69");
    // At level 3 the bonus of 60 is 30% of the main value 200. The trailing space is part of the
    // expected text.
    EXPECT_EQ(boxAwardValue(piece(14010121, 200, 3)), "200 (+60) ");

    // Takes the first green template found in the table; 0 means there is none, and the assertion
    // then stops the test before a piece is built from it.
    const auto suitTemplate = [] {
        for (const auto& [id, record] : StaticItem::shared().equips)
            if (record.q == EquipQuality::Green) return id;
        return 0;
    }();
    ASSERT_NE(suitTemplate, 0);
    OpenBoxResult result;
    result.equips = {piece(suitTemplate, 100, 0)};
    auto& dialog = open<BoxAwardDialog>("BoxAwardDialog", Value(result));
    auto& row = dynamic_cast<BoxAwardItem&>(*dialog.mScrollView->getContainer()->getChildren().at(0));
    EXPECT_FALSE(row.mLevel->isVisible());
}

} // namespace
} // namespace velmora
