#include "engine/base/World.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/reward/LoginRewardContent.h"
#include "game/view/shop/ShopDialog.h"
#include "game/view/shop/ShopNormalContent.h"
#include "tests/game/view/shop/StoreTest.h"

namespace velmora {
namespace {

struct ItemShopTest : StoreScreenTest {
    ItemShopTest() {
        UserProxy::shared().user.coin = 100000;
        UserProxy::shared().user.money = 1000;
        ShopProxy::shared().normalShop = {offer(11, 1101), offer(12, 1102)};
        ShopProxy::shared().shopRefreshTime = World::shared().now() + 3600;
    }
    static ShopBuyItemInfo offer(int id, int item) {
        return {.id = id, .count = 2, .costType = CostType::Coin, .items = {{item, 5}}, .costs = NumberList({600, 6})};
    }
    std::vector<Json> sentOf(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& command : commands())
            if (command["cmd"].asString() == name) found.push_back(command["params"]);
        return found;
    }
    ShopNormalContent& content() {
        auto& shop = open<ShopDialog>("ShopDialog");
        return dynamic_cast<ShopNormalContent&>(*shop.content());
    }
    void confirm() {
        frames(1);
        tap(middleOf(member<Button>(*Framework::shared().getTopDialog(), "mOkBtn")));
    }
};

// A reply that redraws the list while the question is open leaves OK with nothing to buy unless the offer is the same.
TEST_F(ItemShopTest, OkBuysOnlyTheOfferThatWasAskedAbout) {
    ShopNormalContent& shop = content();
    ASSERT_EQ(shop.rows().size(), 2u);
    tap(middleOf(*shop.rows()[1]->mBtnBuy));
    ShopProxy::shared().normalShop = {offer(13, 1103), offer(14, 1104)};
    post("GetShop");
    confirm();
    EXPECT_TRUE(sentOf("BuyItem").empty());

    tap(middleOf(*shop.rows()[0]->mBtnBuy));
    post("GetSelfInfo"); // the same list, drawn again
    confirm();
    EXPECT_THAT(sentOf("BuyItem"), testing::ElementsAre(Json({{"id", 13}})));
}

// An expired list is asked for once; a request that fails is not repeated every frame.
TEST_F(ItemShopTest, AnExpiredListIsAskedForOnce) {
    ShopProxy::shared().shopRefreshTime = World::shared().now();
    ShopNormalContent& shop = content();
    frames(30);
    EXPECT_EQ(sentOf("GetShop").size(), 1u);
    EXPECT_EQ(shop.mTime->getString(), "00:00:00");
    // As an error reply does: the guard goes, and the tab does not ask again until it is opened anew.
    NetController::shared().releaseGuard(ListGuard::NormalShop);
    frames(30);
    EXPECT_EQ(sentOf("GetShop").size(), 1u);
}

// Reopened after the sale tab, the shop shows its materials.
TEST_F(ItemShopTest, TheShopOpensOnItsMaterials) {
    auto& shop = open<ShopDialog>("ShopDialog");
    shop.onTab(*shop.mTab2);
    EXPECT_EQ(ShopDialog::msCurTab, ShopTab::Sale);
    shop.close();
    frames(1);
    content();
    EXPECT_EQ(ShopDialog::msCurTab, ShopTab::Material);
}

// Without a day of the calendar at or after the count, the card shows no days and no line, and the button follows
// its opener's wish.
TEST_F(ItemShopTest, AnEmptyLoginWindowShowsNothingToClaim) {
    StaticGlobal::shared().loginRewards = {{1, {.id = 1, .day = 1, .num = 100}}};
    UserProxy::shared().loginDays = 5;
    UserProxy::shared().loginRewardSts = 1;
    LoginRewardContent::msCloseState = LoginCloseState::Hidden;
    Ref<LoginRewardContent> card = LoginRewardContent::create();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->cells()->getChildren().empty());
    EXPECT_EQ(card->claimableId(), -1);
    EXPECT_FALSE(card->mNextNode->isVisible());
    EXPECT_FALSE(card->mBtnClose->isVisible());
}

} // namespace
} // namespace velmora
