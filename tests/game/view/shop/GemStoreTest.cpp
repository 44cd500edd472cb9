/*
 * Checks the gem store: the VIP progress bar, the pack list, store prices and orders, the
 * privileges list and the monthly card. Small rules are called directly; the rest runs on an
 * opened dialog, where player data goes in through the shared proxies and results are read from
 * labels, buttons, host calls and sent commands. The data has to be set before the dialog opens,
 * or be followed by a reply that redraws it. Prices and orders arrive as calls from the host and
 * take effect in the next frame.
 */
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/app/Inward.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Purchases.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/shop/BuyMoneyContent.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/BuyMoneyItem.h"
#include "game/view/shop/StoreRules.h"
#include "game/view/shop/VipItem.h"
#include "game/view/shop/WelfareContent.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Fills in just the pay of each level; the entry at index 0 is VIP 1.
std::vector<xmlVipInfo> thresholds(std::initializer_list<int> pays) {
    std::vector<xmlVipInfo> vips;
    for (const int pay : pays) vips.push_back({.pay = pay});
    return vips;
}

TEST(VipBarTest, ThePayReachesALevelAtItsThresholdAndTheBarAimsAtTheNext) {
    const std::vector<xmlVipInfo> vips = thresholds({60, 300, 1000, 2000});
    const struct {
        std::int64_t pay;
        bool top;
        std::int64_t stillToPay;
        int badge;
        std::int64_t maximum;
    } cases[] = {
        {0, false, 60, 1, 60},        // never paid: towards VIP 1
        {59, false, 1, 1, 60},        //
        {1000, false, 1000, 4, 2000}, // exactly VIP 3: towards VIP 4
        {2000, true, 0, 4, 2000},     // the last threshold is the top level
        {50000, true, 0, 4, 2000},    // beyond it the bar stays full
    };
    for (const auto& c : cases) {
        // The level is the number of thresholds reached, with an equal pay counting as reached:
        // 1000 passes 60, 300 and 1000, so the level is 3, and 2000 - 1000 leaves 1000 to pay.
        const int level =
            static_cast<int>(std::ranges::count_if(vips, [&](const xmlVipInfo& vip) { return vip.pay <= c.pay; }));
        const auto bar = vipBar(level, c.pay, vips);
        ASSERT_TRUE(bar) << c.pay;
        EXPECT_EQ(bar->topLevel, c.top) << c.pay;
        EXPECT_EQ(bar->stillToPay, c.stillToPay) << c.pay;
        EXPECT_EQ(bar->badgeLevel, c.badge) << c.pay;
        EXPECT_EQ(bar->maximum, c.maximum) << c.pay;
        // The value is the full pay even past the maximum: 50000 against 2000 at the top level.
        EXPECT_EQ(bar->value, c.pay);
    }
    EXPECT_FALSE(vipBar(0, 100, {})); // an empty table gives no bar
}

// The user is shared between tests, so pay, level and pack counts are set afresh each time. Zero
// pay makes a new player, and level 12 is enough for the free gems button.
struct GemStoreTest : StoreScreenTest {
    GemStoreTest() {
        UserProxy& users = UserProxy::shared();
        users.user.gid = 70;
        users.user.accountId = 7;
        users.user.pay = 0;
        users.user.level = 12;
        users.buyMoneyCounts.clear();
    }
    BuyMoneyContent& packs(BuyMoneyDialog& dialog) { return dynamic_cast<BuyMoneyContent&>(*dialog.content()); }
    // Sets the static tab first, since the dialog builds its content from it. The cast throws if
    // the dialog opened on another tab.
    BuyMoneyContent& openPacks() {
        BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
        return packs(open<BuyMoneyDialog>("BuyMoneyDialog"));
    }
    static int promotedSale(int id) { return StaticShop::shared().packs.at(id).sale; }
};

TEST_F(GemStoreTest, ANewPlayerIsOfferedTheFirstPurchaseBonusOnEveryPackAndTheLowContactButton) {
    BuyMoneyContent& content = openPacks();
    ASSERT_EQ(content.rows().size(), StaticShop::shared().packs.size());
    for (BuyMoneyItem* row : content.rows()) {
        const xmlBuyMoney& pack = StaticShop::shared().packs.at(row->packId());
        // With no pay yet, the bonus text takes the place of any promotion, and it names the
        // pack's own amount of gems.
        EXPECT_EQ(row->mDesc->getString(), trGrouped("FirstChargeTip", pack.money));
        EXPECT_TRUE(row->mDescNode->isVisible());
        // The background follows the text's width, so it must be sized after the text is set; a
        // longer text needs a wider one.
        EXPECT_EQ(row->mDescBg->getContentSize().width, row->mDesc->getContentSize().width + 50);
    }
    EXPECT_EQ(content.mBtnContact->getPosition().y, BuyMoneyContent::kContactYNeverPaid);
    // From pay 0 the next threshold is VIP 1 at 60, so the whole 60 is still to pay.
    EXPECT_EQ(content.mBuyMore->getString(), tr("AgainBuy", "60"));
    EXPECT_TRUE(showsPicture(*content.mSpriteToVIPLevel, "VIP1.png"));
}

TEST_F(GemStoreTest, APayerSeesOnlyThePromotionsAndABoughtOneTimePackLeavesNoGap) {
    UserProxy::shared().user.pay = 300;
    const int oneTime = 6;
    // A count of 0 for this pack takes it off the list; a pack without an entry stays on sale.
    UserProxy::shared().buyMoneyCounts[oneTime] = 0;
    BuyMoneyContent& content = openPacks();

    std::vector<int> ids;
    for (std::size_t k = 0; k < content.rows().size(); ++k) {
        BuyMoneyItem& row = *content.rows()[k];
        ids.push_back(row.packId());
        // Positions and tags follow the row's place in the shown list, not the pack id. The five
        // rows run from y 660 down to 660 - 4 * 103 = 248, with tags 100 to 104.
        EXPECT_EQ(row.getPosition().y, 660 - 103 * static_cast<float>(k));
        EXPECT_EQ(row.getTag(), 100 + static_cast<int>(k));
        const int sale = promotedSale(row.packId());
        // Once the player has paid, the note is shown for sale kinds 1 and 2 alone; the other rows
        // hide it.
        EXPECT_EQ(row.mDescNode->isVisible(), sale == 1 || sale == 2) << row.packId();
        if (sale == 1) {
            EXPECT_EQ(row.mDesc->getString(), tr("Sale_1"));
        }
    }
    EXPECT_THAT(ids, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(content.mBtnContact->getPosition().y, BuyMoneyContent::kContactYPaid);
    // Pay 300 is VIP 2: the bar aims at VIP 3.
    EXPECT_EQ(content.mBuyMore->getString(), tr("AgainBuy", "700"));
    const auto& prices = callsOf("gpUpdateSkuDetails");
    ASSERT_FALSE(prices.empty());
    EXPECT_EQ(prices.back()["skus"].asString().find("velmora.gems.1200"), std::string::npos);
}

// The picture digits start at '0', and ';' comes eleven characters after it, which makes it the
// twelfth glyph. The amounts therefore use ';' where other labels use a comma, and below 1000
// there is none.
TEST_F(GemStoreTest, ThePackRowDrawsTheGemsInPictureDigitsWithTheTwelfthGlyphAsSeparator) {
    EXPECT_EQ(amountDigits(60), "60");
    EXPECT_EQ(amountDigits(1300), "1;300");
    EXPECT_EQ(amountDigits(1234567), "1;234;567");
}

TEST_F(GemStoreTest, PricesThatArriveTogetherRedrawTheRowsOnceInTheNextFrame) {
    BuyMoneyContent& content = openPacks();
    updateGooglePrice(R"([{"id":"velmora.gems.60","price":"1,09 €"}])");
    updateGooglePrice(R"([{"id":"velmora.gems.300","price":"5,49 €"}])");
    // The old price is still shown because an arriving price only asks for a redraw.
    EXPECT_EQ(content.rows()[0]->mDollor->getString(), "$0.99"); // not before the frame
    frames(1);
    // Two drawings in all: one when the tab opened and one for both prices together. A redraw for
    // each price would make it 3.
    EXPECT_EQ(content.pricesDrawn(), 2);
    EXPECT_EQ(content.rows()[0]->mDollor->getString(), "1,09 €");
    EXPECT_EQ(content.rows()[1]->mDollor->getString(), "5,49 €");
}

TEST_F(GemStoreTest, TheFreeGemsButtonNeedsTheOfferWallAndLevelTen) {
    // Both conditions are needed: level 9 fails despite the offer wall, level 30 fails without it,
    // and level 10 is the first that passes.
    for (const auto& [level, wall, shown] :
         std::initializer_list<std::tuple<int, bool, bool>>{{9, true, false}, {10, true, true}, {30, false, false}}) {
        UserProxy::shared().user.level = level;
        GlobalProxy::shared().offerwall = wall;
        BuyMoneyContent& content = openPacks();
        EXPECT_EQ(content.mBtnFree->isVisible(), shown) << level << wall;
        EXPECT_EQ(content.mFreeSprite->isVisible(), shown);
        // The dialog is closed and a frame run before the next case, so each case builds its
        // content from its own level and wall setting.
        Framework::shared().getTopDialog()->close();
        frames(1);
    }
}

TEST_F(GemStoreTest, TheBuyButtonNamesThePackToTheStoreAndAPaidOrderIsSavedBeforeItIsAcknowledged) {
    engine::TemporaryFolder folder;
    // Orders are written to a file, so the test points the writable directory at a folder of its
    // own before anything is bought.
    Files::shared().setWritableDirectory(folder.path());
    BuyMoneyContent& content = openPacks();
    BuyMoneyItem& second = *content.rows()[1];
    tap(middleOf(*second.mBtnBuy));
    // The pack being bought is remembered in the user proxy when the button is pressed, while the
    // store itself is told the sku.
    EXPECT_EQ(UserProxy::shared().buyingMoneyId, second.packId());
    const auto purchases = callsOf("gpPurchase");
    ASSERT_EQ(purchases.size(), 1u);
    const std::string sku = StaticShop::shared().packs.at(second.packId()).identifier;
    EXPECT_EQ(purchases[0]["sku"].asString(), sku);

    // The store reports the order twice in one frame, and another order with it: each order is saved once, then
    // acknowledged, then sent once.
    hostCalls.clear();
    for (const char* order : {"order-1", "order-1", "order-2"})
        dispatchHostCall(Json{{"function", "gpPurchaseSuccess"}, {"sku", sku}, {"orderId", order}}.toString());
    frames(1);
    // A missing or unreadable file ends up as an empty value, so the size check fails plainly and
    // the test stops before reading entries.
    const Json file = Json::parse(Files::shared().readWritable(kPurchaseFile).value_or("")).value_or(Json());
    ASSERT_EQ(file.size(), 2u);
    std::vector<std::string> sentOrders;
    for (const Json& command : commands())
        if (command["cmd"].asString() == "BuyMoney") sentOrders.push_back(command["params"]["receipt"].asString());
    // Two commands for three reports: the repeated order is recognised by its id and is not sent
    // again.
    EXPECT_THAT(sentOrders, ElementsAre("order-1_", "order-2_"));
    // Every report gets an answer, the repeated one too, although it adds neither a file entry nor
    // a command.
    EXPECT_EQ(callsOf("gpPurchaseResponse").size(), 3u);
    for (const auto& [guid, entry] : file.members()) EXPECT_EQ(entry["identifier"].asString(), sku);
}

TEST_F(GemStoreTest, AConfirmedPurchaseClosesTheStoreAndTheCardButtonLeadsToThePacks) {
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Welfare;
    auto& dialog = open<BuyMoneyDialog>("BuyMoneyDialog");
    EXPECT_TRUE(dialog.mTab1->isEnabled());
    EXPECT_FALSE(dialog.mTab2->isEnabled());
    WelfareContent& card = dynamic_cast<WelfareContent&>(*dialog.content());
    // The tap replaces the dialog's content, so the card is not used after this line.
    tap(middleOf(*card.mBtnActive));
    EXPECT_EQ(BuyMoneyDialog::msCurTab, BuyMoneyTab::Packs);
    EXPECT_FALSE(dialog.mTab1->isEnabled());
    EXPECT_NE(dynamic_cast<BuyMoneyContent*>(dialog.content()), nullptr);
    post("BuyMoney");
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(GemStoreTest, ThePrivilegesListTheLevelsFromTheOwnOneStackedFromTheTop) {
    // The third threshold paid exactly gives VIP 3. The list starts with the player's own level,
    // so it leaves out the two below it.
    UserProxy::shared().user.pay = StaticGlobal::shared().vips[2].pay; // VIP 3
    BuyMoneyContent& content = openPacks();
    tap(middleOf(*content.mBtnBenefit));
    ASSERT_TRUE(content.isBenefitShown());
    EXPECT_EQ(content.mBtnBenefit->getTitle(), tr("Back"));
    Node& list = *content.mScrollView->getContainer();
    const int levels = static_cast<int>(StaticGlobal::shared().vips.size());
    ASSERT_EQ(static_cast<int>(list.getChildren().size()), levels - 2);
    // Walks down from the container's top edge: each item's upper edge must meet the running
    // value, which then drops to the item's lower edge less the gap. Items may differ in height,
    // so fixed positions would not do.
    float top = list.getContentSize().height;
    for (int i = 0; i < levels - 2; ++i) {
        auto& item = dynamic_cast<VipItem&>(*list.getChildren()[i]);
        EXPECT_EQ(item.getLevel(), 3 + i);
        EXPECT_EQ(item.getPosition().y + item.getContentSize().height, top) << i;
        top = item.getPosition().y - BuyMoneyContent::kBenefitGap;
        // The first item is the player's own level and has its own title; the higher ones share
        // another.
        EXPECT_EQ(item.mTitle1->getString(), tr(i == 0 ? "VipTitle1" : "VipTitle3"));
    }
    // With y counted upwards, this offset lines up the container's top with the view's top, so the
    // player's own level is seen first.
    EXPECT_EQ(content.mScrollView->getContentOffset().y,
              content.mScrollView->getViewSize().height - list.getContentSize().height);
    // The same button closes the list again, and its title changes back with it.
    tap(middleOf(*content.mBtnBenefit));
    EXPECT_FALSE(content.mScrollView->isVisible());
    EXPECT_EQ(content.mBtnBenefit->getTitle(), tr("ViewBenefit"));
}

TEST_F(GemStoreTest, APrivilegeTextWithoutBarsIsOneLineAtTheBottom) {
    UserProxy::shared().user.pay = 0;
    Ref<VipItem> item = VipItem::create();
    ASSERT_TRUE(item);
    item->setLevel(1);
    item->refresh();
    // The expected number of lines comes from the text itself, split at the bars; a text without a
    // bar gives a single line.
    const std::size_t lines = StringUtil::split(tr("Vip_1"), "|").size();
    ASSERT_EQ(item->lines().size(), lines);
    EXPECT_EQ(item->lines().front()->getPosition().y, VipItem::kFirstLineY); // the last privilege, lowest
    EXPECT_EQ(item->mTitle1->getString(), tr("VipTitle3"));
    item->refresh(); // a second drawing replaces the lines
    EXPECT_EQ(item->lines().size(), lines);
}

// Days are rounded down but kept at 1 or more: 90000 seconds are one day and 3600 over, giving 1,
// while 3600 alone would give 0 and is raised to 1. The plural starts at 2.
TEST(CardDaysTest, ARunningCardShowsWholeDaysButNeverZero) {
    const struct {
        int seconds, days;
        bool plural;
    } cases[] = {{90000, 1, false}, {172800, 2, true}, {3600, 1, false}, {86400 * 30, 30, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(cardDays(c.seconds).days, c.days) << c.seconds;
        EXPECT_EQ(cardDays(c.seconds).plural, c.plural) << c.seconds;
    }
}

TEST_F(GemStoreTest, TheCardTabFollowsPayAndTimeAndTurnsRedWhenTheCardRunsOut) {
    UserProxy& users = UserProxy::shared();
    users.vipReturnTimes = 3;
    users.vipReturnMoney = 60;
    // 172800 seconds are exactly two days of 86400. They count for nothing until the player has
    // paid.
    users.vipReturnTime = 172800;
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Welfare;
    auto& dialog = open<BuyMoneyDialog>("BuyMoneyDialog");
    WelfareContent& card = dynamic_cast<WelfareContent&>(*dialog.content());
    // Never paid: the inactive text, whatever the seconds say.
    EXPECT_TRUE(card.mInactive->isVisible());
    EXPECT_FALSE(card.mLeft->isVisible());
    EXPECT_TRUE(card.mBtnActive->isEnabled());
    EXPECT_EQ(card.mReceivedTimes->getString(), "3 " + tr("CountTitle"));
    EXPECT_EQ(card.mReceivedMoney->getString(), "60");

    users.user.pay = 60;
    post("Async"); // the store itself closes on a purchase, so the sync is what redraws an open card
    EXPECT_EQ(card.mLeft->getString(), "2 " + tr("Days"));
    EXPECT_FALSE(card.mBtnActive->isEnabled());
    EXPECT_TRUE(showsPicture(*card.mWelfareFlag, "yueka_icon.png"));

    // At 0 seconds the card has run out, so here a 0 is shown, with the singular word, where a
    // running card would show at least 1. The button is enabled again for a new purchase.
    users.vipReturnTime = 0;
    post("VRefreshWelfare");
    EXPECT_EQ(card.mLeft->getString(), "0 " + tr("Day"));
    EXPECT_EQ(card.mLeft->getColor(), WelfareContent::kExpired);
    EXPECT_TRUE(card.mBtnActive->isEnabled());
    EXPECT_TRUE(showsPicture(*card.mWelfareFlag, "yueka_icon_b.png"));
}

} // namespace
} // namespace velmora
