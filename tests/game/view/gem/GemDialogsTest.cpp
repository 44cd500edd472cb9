/*
 * Checks three dialogs around items and gems: the detail of an item with its use and sell buttons,
 * the identifying of stones, and the changing of a gem in a piece of equipment. Each test puts
 * stacks and pieces into the shared proxies, opens a dialog, calls its button handlers and lets
 * the queue deliver before looking at requests and events. Taking the requests or events also
 * empties them, so each look covers what happened since the last one. Some dialogs read a static
 * field as they open, which has to be set beforehand.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/common/ItemSelect.h"
#include "game/view/equip/ChangeGemDialog.h"
#include "game/view/gem/IdentifyGemDialog.h"
#include "game/view/prop/ItemDetailDialog.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

constexpr int kCopperOre = 1101, kNotes = 9801, kWick = 9001;

class GemDialogsTest : public AccountViewTest {
protected:
    GemDialogsTest() {
        PropProxy::shared().clearList();
        UserProxy::shared().user.coin = 1'000'000;
    }
    // The proxies outlive a test, so stacks, cached gems and pieces left in them would show up in
    // the next one. Content errors noted on the way are taken as well.
    ~GemDialogsTest() override {
        PropProxy::shared().clearList();
        PropProxy::shared().factoryCache.clear();
        EquipProxy::shared().equips.clear();
        log::takeContentErrors();
    }
    static void hold(int id, int count) { PropProxy::shared().syncWithDelProp(id, count); }
    // The flag is static and keeps its value from one dialog to the next, so it is set before
    // every opening.
    ItemDetailDialog& detail(int id, bool fromBag = true) {
        ItemDetailDialog::msShowBtns = fromBag;
        return open<ItemDetailDialog>("ItemDetailDialog", id);
    }
    // The names follow the order of this list, not the places on screen, and the expectations rely
    // on that order.
    static std::vector<std::string> shown(const ItemDetailDialog& dialog) {
        std::vector<std::string> names;
        for (Button* button : {dialog.mBtnUse, dialog.mBtnUseAll, dialog.mBtnExchange, dialog.mBtnIdentify,
                               dialog.mBtnSell, dialog.mBtnSellAll, dialog.mBtnAdd})
            if (button->isVisible()) names.push_back(button->getName());
        return names;
    }
    std::vector<std::string> toasts() {
        std::vector<std::string> seen;
        // Other events are taken too and dropped here; 10 is the length of the prefix with its
        // space.
        for (const std::string& event : takeEvents())
            if (event.starts_with("ShowToast ")) seen.push_back(event.substr(10));
        return seen;
    }
};

TEST_F(GemDialogsTest, TheBagOffersWhatTheRecordAllowsAndOtherOpenersOnlyTheName) {
    using testing::ElementsAre;
    hold(kCopperOre, 1);
    hold(kNotes, 3);
    hold(kOreId, 2);
    EXPECT_TRUE(shown(detail(kCopperOre, false)).empty());
    EXPECT_FALSE(ItemDetailDialog::msShowBtns);

    const ItemDetailDialog& once = detail(kCopperOre);
    EXPECT_THAT(shown(once), ElementsAre("mBtnSell"));
    // A single button moves to the middle of the 640 wide design.
    EXPECT_EQ(once.mBtnSell->getPosition().x, 320);
    EXPECT_THAT(shown(detail(kNotes)), ElementsAre("mBtnUse", "mBtnUseAll"));
    EXPECT_THAT(shown(detail(kOreId)), ElementsAre("mBtnIdentify"));
    // No record: the id's name, and nothing to do with it.
    EXPECT_TRUE(shown(detail(424242)).empty());
}

TEST_F(GemDialogsTest, TheChooserStaysWithinTheStackAndTheSellTagFollowsIt) {
    hold(kCopperOre, 5);
    ItemDetailDialog& dialog = detail(kCopperOre);
    const int price = StaticItem::shared().getPropInfo(kCopperOre)->s;
    ASSERT_TRUE(dialog.mCountNode->isVisible());
    // Six presses are more than a stack of 5 allows and nine back are more than it takes to reach
    // 1, so both ends are tested past their limit.
    for (int i = 0; i < 6; ++i) dialog.onBtnAdd();
    EXPECT_EQ(dialog.mCount->getString(), "5");
    for (int i = 0; i < 9; ++i) dialog.onBtnSub();
    EXPECT_EQ(dialog.mCount->getString(), "1");
    dialog.onBtnAdd();
    auto* tag = dynamic_cast<Label*>(
        dialog.getChildByTag(ItemDetailDialog::kSellTag)->getChildByTag(ItemDetailDialog::kAmountTag));
    ASSERT_NE(tag, nullptr);
    // One press up from 1 selects 2, and the tag shows the price of those two, not of the whole
    // stack.
    EXPECT_EQ(tag->getString(), std::to_string(2 * price));

    // Earlier events are dropped, so the toast found at the end belongs to the sale.
    takeEvents();
    dialog.onBtnSell();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().text, tr("SellFeiShiTip", std::to_string(2 * price)));
    deliver();
    // Nothing may be sent on the press itself; the sale goes out on the confirmation, with the
    // chosen count of 2 and not the 5 held.
    EXPECT_TRUE(takeSent().empty());
    alerts.back().onOk();
    deliver();
    EXPECT_EQ(paramsOf("SellProp")["props"], Json::array({Json::array({kCopperOre, 2})}));
    EXPECT_THAT(toasts(), testing::Contains(tr("SellSuccess")));
    EXPECT_TRUE(dialog.isClosed());
}

TEST_F(GemDialogsTest, AShortCollectionShowsExchangeDisabledAndHidesSellWhileTheFestivalRuns) {
    StaticGlobal::shared().events[ItemDetailDialog::kCollectionEvent] = {.id = ItemDetailDialog::kCollectionEvent,
                                                                         .forever = true};
    // The hidden sell button depends on a running event, so the test stops here if the setup did
    // not start it.
    ASSERT_TRUE(GlobalProxy::shared().hasActivity(ItemDetailDialog::kCollectionEvent));
    hold(kWick, 2);
    const ItemDetailDialog& dialog = detail(kWick);
    EXPECT_TRUE(dialog.mBtnExchange->isVisible());
    EXPECT_FALSE(dialog.mBtnExchange->isEnabled());
    EXPECT_FALSE(dialog.mBtnSell->isVisible());
    EXPECT_TRUE(dialog.mBtnSellAll->isVisible());
}

TEST_F(GemDialogsTest, AFullCacheRefusesANewStoneButNotTheStoneOnTheTable) {
    PropProxy& props = PropProxy::shared();
    hold(kOreId, 3);
    props.identifyTimes = 1;
    // Fifteen gems fill the cache, and with no stone on the table each of the two buttons would
    // have to begin a new one.
    props.factoryCache = std::vector<int>(15, 8101);
    props.factoryGem = -1;
    props.factoryFlag = 0;
    auto& factory = open<IdentifyGemDialog>("IdentifyGemDialog");
    // Whatever the opening sent or posted is cleared, so the checks in the loop see the presses
    // alone.
    deliver();
    takeSent();
    takeEvents();
    for (const auto identify : {&IdentifyGemDialog::onBtnIdentify, &IdentifyGemDialog::onBtnIdentifyAll}) {
        (factory.*identify)();
        deliver();
        EXPECT_TRUE(takeSent().empty());
        EXPECT_THAT(toasts(), testing::ElementsAre(tr("NCError2000003d")));
    }
    // The cache is still full. A stone already begun goes on regardless, so the same button now
    // sends its request.
    props.factoryGem = 8102;
    props.identifyCount = 1;
    props.factoryFlag = 1;
    factory.onBtnIdentify();
    deliver();
    EXPECT_THAT(takeSent(), testing::ElementsAre("GemFactoryIdentify"));
}

// The piece is worn and also stored in the proxy, since the dialog works from the proxy's pieces.
// A 0 in gems is an empty hole.
EquipInfo pieceWithGems(std::vector<int> gems) {
    EquipInfo piece{.id = 7, .templateId = 11000111, .mainValue = 10, .equipped = true, .gems = std::move(gems)};
    piece.loadBaseInfo();
    return EquipProxy::shared().addEquip(piece);
}

TEST_F(GemDialogsTest, AGemOfTheSameKindAndLevelIsNotListedAndAReplacementCostsTheOldGemsUnload) {
    hold(8103, 1);
    hold(8104, 1);
    hold(8205, 1);
    hold(8305, 1);
    const EquipInfo piece = pieceWithGems({8103, 0, 8201});
    ChangeGemDialog::msHoleIndex = 0;
    auto& dialog = open<ChangeGemDialog>("ChangeGemDialog", piece);
    std::vector<int> listed;
    for (const PropInfo& gem : EquipProxy::shared().getGemChangeList(piece, 0)) listed.push_back(gem.id);
    // For hole 0 the equal 8103 is left out, and so is 8205, because hole 2 already has a gem of
    // its kind, 8201. 8104 stays although its kind is on the piece, since it would replace that
    // very gem.
    EXPECT_THAT(listed, testing::ElementsAre(8104, 8305));
    EXPECT_EQ(dialog.getSelectedGem(), 8104);
    // The price is for taking out the old 8103, whichever gem goes in.
    EXPECT_EQ(dialog.getInlayPrice(), xmlPropInfo::getUnloadCost(8103));
    EXPECT_EQ(dialog.mBtnInlay->getTitle(), tr("Replace"));
    EXPECT_TRUE(dialog.mArrow->isVisible());
    EXPECT_EQ(dialog.mPropertyNode2->getPosition().x, ChangeGemDialog::kNewGemBeside);

    ChangeGemDialog::msHoleIndex = 1;
    auto& empty = open<ChangeGemDialog>("ChangeGemDialog", piece);
    // For the empty hole 1 both neighbours count: 8104 clashes with hole 0 and 8205 with hole 2,
    // which leaves 8305. With no gem to take out, the price is 0 and unloading is disabled.
    EXPECT_EQ(empty.getSelectedGem(), 8305);
    EXPECT_EQ(empty.getInlayPrice(), 0);
    EXPECT_FALSE(empty.mBtnUnload->isEnabled());
    EXPECT_EQ(empty.mBtnInlay->getTitle(), tr("Inlay"));
    EXPECT_EQ(empty.mPropertyNode2->getPosition().x, ChangeGemDialog::kNewGemAlone);
    empty.onBtnInlay();
    deliver();
    // The index sent is the piece's id, 7, and holes count from 0.
    EXPECT_EQ(paramsOf("MountGem"), (Json{{"index", 7}, {"hole", 1}, {"gem", 8305}}));
}

} // namespace
} // namespace velmora
