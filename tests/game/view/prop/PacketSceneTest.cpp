/*
 * Drives the bag scene and its equipment, forge and item tabs the way the game does: by taps, by
 * button handlers and by posted server replies. A test usually changes the shared player data
 * first and then posts a reply, because the reply is what makes the open view read that data
 * again. The shown tab and several choices inside the tabs are statics that outlive a scene, so
 * they are set before a tab is opened and put back afterwards. Rows and tree nodes are looked up
 * anew after a redraw, since a redraw may replace or reuse them.
 */
#include "game/view/prop/PacketScene.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/forge/PPieceContent.h"
#include "game/view/prop/CellEquip.h"
#include "game/view/prop/PEquipContent.h"
#include "game/view/prop/PItemContent.h"
#include "game/view/prop/TableEquip.h"
#include "game/widgets/CheckBox.h"
#include "game/widgets/TreeControl.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr int kWhiteHelm = 11000111, kGoldSword = 13020101, kOrangeHelm = 14000611;

// Starts each test with 30 equal white helms, ids 1 to 30, in a bag with room for 60. That is more
// than the list shows at once, and since the newest comes first, piece 30 has the top row that the
// tests tick.
struct PacketSceneTest : ViewTest {
    PacketSceneTest() {
        EquipProxy& bag = EquipProxy::shared();
        bag.equips.clear();
        bag.maxCount = 60;
        for (int id = 1; id <= 30; ++id) add({.id = id, .templateId = kWhiteHelm, .mainValue = 10});
    }
    // The proxies and the static tab are shared by the whole test program, so what a test leaves
    // in them would reach the next one.
    ~PacketSceneTest() override {
        EquipProxy::shared().equips.clear();
        PropProxy::shared().clearList();
        PacketScene::msCurTab = PacketTab::Equip;
        forgiveFamilyPictures();
    }
    // Takes the piece by value and fills in its template data before the bag receives it, so
    // callers need to name only a template id.
    static void add(EquipInfo piece) {
        piece.loadBaseInfo();
        EquipProxy::shared().addEquip(piece);
    }
    // The tab is set before the state change because the scene builds its content from the static.
    // The cast to a reference throws when the scene holds another kind of content, so a wrong tab
    // fails here and not later in the test.
    template <class T>
    static T& openTab(PacketTab tab) {
        PacketScene::msCurTab = tab;
        Framework::shared().changeState("PacketScene");
        frames(1);
        auto& scene = dynamic_cast<PacketScene&>(*Framework::shared().getCurState());
        return dynamic_cast<T&>(*scene.getContent());
    }
    // Finds the live row that shows a piece, or null when no row shows it at the moment. Rows are
    // reused, so a pointer from before a scroll or a reply may stand for another piece afterwards.
    static CellEquip* rowFor(TableEquip& table, int pieceId) {
        for (CellEquip* row : table.getCells())
            if (row->getPieceId() == pieceId) return row;
        return nullptr;
    }
    // Searches just the nodes that the tree has at present. An entry inside a folded branch has no
    // node, so null can mean "folded" as well as "absent".
    static TreeNode* treeRow(PPieceContent& forge, const std::string& text) {
        for (const Ref<TreeNode>& node : forge.getTree()->getNodes())
            if (node->getInfo()->text == text) return node.get();
        return nullptr;
    }
    // Taps whichever of the two buttons belongs to the box's present state, so a second call on
    // the same row takes the tick away again.
    static void tick(CellEquip& row) {
        CheckBox& box = *row.getCheckBox();
        tap(middleOf(box.getIsSelect() ? *box.getCheckedButton() : *box.getUncheckedButton()));
    }
};

TEST_F(PacketSceneTest, TheTabsAreBuiltAnewAndTheShownOneCannotBePressed) {
    Framework::shared().changeState("PacketScene");
    auto& scene = dynamic_cast<PacketScene&>(*Framework::shared().getCurState());
    EXPECT_NE(dynamic_cast<PEquipContent*>(scene.getContent()), nullptr);
    EXPECT_FALSE(scene.mTabs[0]->isEnabled());
    tap(middleOf(*scene.mTabs[2]));
    EXPECT_NE(dynamic_cast<PPieceContent*>(scene.getContent()), nullptr);
    EXPECT_EQ(PacketScene::msCurTab, PacketTab::Forge);
    // A tab value without content leaves the scene empty, and since no tab is the shown one, all
    // of them can be pressed.
    PacketScene::msCurTab = static_cast<PacketTab>(5);
    scene.refresh();
    EXPECT_EQ(scene.getContent(), nullptr);
    for (Button* tab : scene.mTabs) EXPECT_TRUE(tab->isEnabled());
}

// A piece that is locked or given a gem after it was ticked loses its tick, and sell mode can still be left.
TEST_F(PacketSceneTest, ATickedPieceThatIsLockedIsUntickedAndSellModeCanBeLeft) {
    // The slot filter is a static too; a filter left on another slot would keep the helms out of
    // the table.
    PEquipContent::msSortKind = bag::kAllSlots;
    auto& tab = openTab<PEquipContent>(PacketTab::Equip);
    tab.onBtnSell();
    CellEquip* row = rowFor(*tab.getTable(), 30);
    ASSERT_NE(row, nullptr);
    tick(*row);
    EXPECT_EQ(tab.getSellState(), bag::SellState::Ticked);
    EXPECT_EQ(tab.getTable()->getSelected(), std::vector<int>{30});

    // Changing the data alone tells the view nothing; the posted reply makes the table check its
    // ticks against the pieces.
    for (EquipInfo& piece : EquipProxy::shared().equips) piece.locked = true;
    post("ProtectEquipage");
    EXPECT_TRUE(tab.getTable()->getSelected().empty());
    EXPECT_EQ(tab.getSellState(), bag::SellState::NoneTicked);
    EXPECT_FALSE(rowFor(*tab.getTable(), 30)->getCheckBox()->isVisible());
    // Nothing can be sold any more, yet the button has to stay enabled while sell mode is on,
    // because it is now the way out. Once the mode is off, the same button is disabled, as no
    // sellable piece is left.
    EXPECT_TRUE(tab.mBtnSell->isEnabled());
    EXPECT_EQ(tab.mBtnSell->getTitle(), tr("Cancel"));
    tab.onBtnSell();
    EXPECT_EQ(tab.getSellState(), bag::SellState::Off);
    EXPECT_FALSE(tab.mBtnSell->isEnabled());
}

// A refined or recast piece shows its new value at once, also after the recast is saved.
TEST_F(PacketSceneTest, TheRowsShowAPieceAsItIsAfterRefiningAndRecasting) {
    auto& tab = openTab<PEquipContent>(PacketTab::Equip);
    for (const char* reply : {"IntensifyEquipageExt", "ResetEquipageExtSave"}) {
        EquipInfo& piece = *EquipProxy::shared().getEquip(30);
        // The value goes from 10 to 17 with the first reply and to 24 with the second, so a row
        // that missed either reply would show an old number.
        piece.mainValue += 7;
        post(reply);
        EXPECT_EQ(rowFor(*tab.getTable(), 30)->mBaseProperty->getString(), std::to_string(piece.mainValue)) << reply;
    }
}

TEST_F(PacketSceneTest, TheForgeOpensOnTheBranchAskedForUntilItIsLeft) {
    // The wish is stored before the tab opens and holds until the tab is left. Switching to the
    // item tab below puts it back to EquipMerge, so the next visit does not open on Essence again.
    PPieceContent::msExpandType = ForgeSection::Essence;
    auto& forge = openTab<PPieceContent>(PacketTab::Forge);
    EXPECT_TRUE(treeRow(forge, tr("Essence"))->getInfo()->expanded);
    EXPECT_FALSE(treeRow(forge, tr("EquipMerge"))->getInfo()->expanded);
    PacketScene::msCurTab = PacketTab::Item;
    dynamic_cast<PacketScene&>(*Framework::shared().getCurState()).refresh();
    EXPECT_EQ(PPieceContent::msExpandType, ForgeSection::EquipMerge);
}

TEST_F(PacketSceneTest, AReusedRowIsTickedExactlyWhenItsPieceIs) {
    auto& tab = openTab<PEquipContent>(PacketTab::Equip);
    tab.onBtnSell();
    tick(*rowFor(*tab.getTable(), 30));
    ListView& list = *tab.getTable()->getTable();
    // Scrolling hands the rows of the first pieces to others. A row that kept its own tick would
    // now show it on a wrong piece; the tick belongs to the piece id, and so it returns with piece
    // 30.
    list.scrollToRow(20);
    frames(2);
    for (CellEquip* row : tab.getTable()->getCells())
        EXPECT_EQ(row->isChecked(), row->getPieceId() == 30) << row->getPieceId();
    list.scrollToRow(0);
    frames(2);
    EXPECT_TRUE(rowFor(*tab.getTable(), 30)->isChecked());
}

// Rows and forge controls made while a dialog is open still stand below its mask.
TEST_F(PacketSceneTest, ControlsMadeUnderAnOpenDialogTakeNoTapThroughIt) {
    auto& tab = openTab<PEquipContent>(PacketTab::Equip);
    tab.onBtnSell();
    Framework::shared().popup("AlertDialog");
    // A larger priority number is served later, so a control under the dialog needs a number above
    // the mask's. The value is read after the popup, when the mask is in place.
    const int mask = Dialog::msDialogLayer;
    // The reply makes the table draw its rows again while the dialog is open, which is the moment
    // when a new button could end up above the mask.
    post("SellEquipage");
    for (CellEquip* row : tab.getTable()->getCells())
        EXPECT_GT(row->getCheckBox()->getUncheckedButton()->getTouchPriority(), mask);
    Framework::shared().getTopDialog()->close();

    add({.id = 40, .templateId = kOrangeHelm, .mainValue = 2000, .enhanceLevel = 10, .evolveLevel = 3});
    auto& forge = openTab<PPieceContent>(PacketTab::Forge);
    TreeNodeInfo* quality = treeRow(forge, trId("Quality_%d", 4))->getInfo();
    // Both levels have to be unfolded before the redraw, or the recipe two levels down would have
    // no node to find. The infos keep the unfolded state; the nodes are looked up afterwards.
    quality->expanded = quality->children.front()->expanded = true;
    forge.getTree()->redraw();
    TreeNode* recipe = treeRow(forge, quality->children.front()->children.front()->text);
    ASSERT_NE(recipe, nullptr);
    forge.onTree(*recipe);
    ASSERT_EQ(forge.getMode(), PPieceContent::Mode::Recipe);
    Framework::shared().popup("AlertDialog");
    post("ComposeEquipage", EquipInfo{.id = 41, .templateId = kOrangeHelm, .mainValue = 2000});
    // Counting the materials keeps the loop from passing on an empty recipe, where no priority
    // would have been compared.
    int materials = 0;
    for (const Ref<Node>& child : forge.mPropMergeNode->getChildren()) {
        if (auto* material = dynamic_cast<ItemCount*>(child.get())) {
            ++materials;
            EXPECT_GT(material->mIcon->mBtn->getTouchPriority(), Dialog::msDialogLayer);
        }
    }
    EXPECT_GT(materials, 0);
}

TEST_F(PacketSceneTest, AfterASuitChangeNeitherMakeNorPurchaseActs) {
    GlobalProxy::shared().o2genable = true;
    add({.id = 40, .templateId = kOrangeHelm, .mainValue = 2000, .enhanceLevel = 10, .evolveLevel = 3});
    PPieceContent::msExpandType = ForgeSection::Gem; // so that the last branch is in view
    auto& forge = openTab<PPieceContent>(PacketTab::Forge);
    EXPECT_EQ(treeRow(forge, tr("ToPowerSuit")), nullptr); // folded away until its branch opens
    TreeNode* branch = treeRow(forge, tr("Composite"));
    ASSERT_NE(branch, nullptr);
    // The branch is opened by a real tap on its button, after which its entry has a node and can
    // be found.
    tap(middleOf(*branch->getButton()));
    TreeNode* composite = treeRow(forge, tr("ToPowerSuit"));
    ASSERT_NE(composite, nullptr);
    forge.onTree(*composite);
    forge.onO2GBtnSelect();
    ASSERT_NE(forge.getSuitList(), nullptr);
    CellEquip* row = rowFor(*forge.getSuitList(), 40);
    ASSERT_NE(row, nullptr);
    tick(*row);
    ASSERT_TRUE(forge.getSuitPreview());
    EXPECT_EQ(forge.getSuitPreview()->templateId, 15000111);
    // Which of the two buttons is enabled is left open here; what matters is that one is, so that
    // the check after the reply sees a change.
    EXPECT_TRUE(forge.mO2GBtnFull->isEnabled() || forge.mO2GBtnMake->isEnabled());

    // The reply may have changed the chosen piece, so the forge drops the choice: preview gone,
    // both buttons disabled and the cost back to 0.
    post("UpdateEquipage");
    EXPECT_FALSE(forge.mO2GBtnFull->isEnabled());
    EXPECT_FALSE(forge.mO2GBtnMake->isEnabled());
    EXPECT_FALSE(forge.getSuitPreview());
    EXPECT_EQ(forge.mO2GCoin->getString(), "0");
    GlobalProxy::shared().o2genable = false;
}

TEST_F(PacketSceneTest, TheItemGridFillsTwentySlotsAndRedrawsOnReplies) {
    PItemContent::msType = 0;
    PropProxy::shared().syncProp(1101, 5);
    PropProxy::shared().syncProp(1201, 2);
    auto& tab = openTab<PItemContent>(PacketTab::Item);
    EXPECT_EQ(tab.getItems().size(), 2U);
    EXPECT_EQ(tab.mScrollView->getContainerSize().height, 482);
    // Neither of the two items belongs to the second kind, so the tip appears, and the pressed tab
    // becomes the disabled one.
    tab.onTab(*tab.mTabs[1]);
    EXPECT_TRUE(tab.mNoneTip->isVisible());
    EXPECT_TRUE(tab.mTabs[0]->isEnabled());
    EXPECT_FALSE(tab.mTabs[1]->isEnabled());
    PropProxy::shared().syncProp(8101, 3);
    // Item 8101 is of the tab's kind, but it was written straight into the proxy; the reply is
    // what makes the open grid pick it up.
    post("SellProp");
    EXPECT_EQ(tab.getItems().size(), 1U);

    UserProxy& account = UserProxy::shared();
    // The level-up dialog depends on the difference between the saved user and the present one.
    // With both equal a used item opens nothing; one level more opens the dialog.
    account.savedUser = account.user;
    post("UseProp");
    EXPECT_EQ(Framework::shared().getTopDialog(), nullptr);
    ++account.user.level;
    post("UseProp");
    ASSERT_NE(Framework::shared().getTopDialog(), nullptr);
    EXPECT_EQ(Framework::shared().getTopDialog()->getName(), "LevelUpDialog");
    // The fixture puts back the scene's tab but not this static kind, so the test does it itself.
    PItemContent::msType = 0;
}

} // namespace
} // namespace velmora
