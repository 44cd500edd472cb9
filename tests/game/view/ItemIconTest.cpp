/*
 * Checks the item icon, its credit and power relatives, and the grid that lets a player pick
 * items. The icon tests change one icon through setInfo() and look at which of its parts are
 * visible, since an icon is reused for other items and must drop what the last one showed. The
 * picker tests fill the grid from gems(), choose by index, tap or tick, and compare the chosen ids
 * with the number of times the owner was told.
 */
#include "game/view/common/ItemIcon.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/ItemSelect.h"
#include "game/view/prop/ItemDetailDialog.h"
#include "game/widgets/CheckBox.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// 9701 shows a value of 1000 while 9700, used below, shows none, so the pair straddles the value
// line. The last id has no row in the item table.
constexpr int kValued = 9701, kRuby = 8001, kUnknown = 4321;

struct ItemIconTest : ViewTest {
    ~ItemIconTest() override { forgiveFamilyPictures(); }

    // An icon without a value has no child under the value node, which reads as an empty string. A
    // first child that is not an AtlasLabel makes the cast throw and fails the test.
    static std::string digitsOf(const ItemIcon& icon) {
        const auto& children = icon.mNodeValue->getChildren();
        return children.empty() ? "" : dynamic_cast<const AtlasLabel&>(*children.front()).getString();
    }
};

TEST_F(ItemIconTest, OnlyItemsAboveTheValueLineShowTheirValueAndAnEmptySlotForgetsIt) {
    const auto icon = ItemIcon::create(kValued, false);
    EXPECT_EQ(digitsOf(*icon), "1;000"); // grouped, in the picture's comma
    icon->setInfo(9700, false);
    EXPECT_EQ(digitsOf(*icon), "");
    icon->setInfo(kValued, true);
    EXPECT_TRUE(icon->mMask->isVisible());
    icon->setInfo(ItemIcon::kEmpty, false);
    EXPECT_EQ(digitsOf(*icon), "");
    EXPECT_FALSE(icon->mIcon->isVisible());
    EXPECT_FALSE(icon->mMask->isVisible());
    EXPECT_FALSE(icon->mBtn->isEnabled());
    EXPECT_TRUE(icon->mQuality->isVisible()); // the frame of an empty slot stays
    // Graying an empty slot must not bring back the picture or the mask that emptying it has
    // hidden.
    icon->setGray(true);
    EXPECT_FALSE(icon->mIcon->isVisible());
    EXPECT_FALSE(icon->mMask->isVisible());
}

TEST_F(ItemIconTest, AnIdTheTableDoesNotKnowShowsTheFirstFrameAlone) {
    const auto icon = ItemIcon::create(kValued, false);
    icon->setInfo(kUnknown, false);
    EXPECT_TRUE(showsPicture(*icon->mQuality, "item_quality_1.png"));
    EXPECT_FALSE(icon->mIcon->isVisible());
    EXPECT_EQ(digitsOf(*icon), "");
    // The same icon then gets a known id, to show that the unknown one did not leave the picture
    // hidden for good.
    icon->setInfo(kRuby, false);
    EXPECT_TRUE(icon->mIcon->isVisible());
}

TEST_F(ItemIconTest, ATapOpensTheDetailWithTheItemAndTheIconsButtonsFlag) {
    const auto icon = ItemIcon::create(kRuby, false);
    icon->setShowBtns(true);
    Framework::shared().getLayerDialog()->addChild(icon);
    recordScreens();
    tap(middleOf(*icon->mBtn));
    EXPECT_THAT(asked, testing::ElementsAre("ItemDetailDialog"));
    // The flag is static on the dialog, so it can be read without getting hold of the dialog that
    // was opened.
    EXPECT_TRUE(ItemDetailDialog::msShowBtns);
}

TEST_F(ItemIconTest, TheCreditIconShowsATitleFromLevelOne) {
    const auto loaded = layout::load("CreditIcon");
    auto& credit = dynamic_cast<CreditIcon&>(*loaded);
    credit.setInfo(0);
    EXPECT_FALSE(credit.mIcon->isVisible());
    log::takeContentErrors();
    credit.setInfo(3);
    EXPECT_TRUE(credit.mIcon->isVisible());
    EXPECT_TRUE(showsPicture(*credit.mIcon, "title_3.png"));
}

TEST_F(ItemIconTest, PowerLightsThePipsOfTheCurrentPowerSixtyApart) {
    UserProxy::shared().user.power = 2;
    const int most = UserProxy::shared().getMaxPower();
    // Leaves at least one pip beyond the current power, so that both lit and gray ones are
    // checked.
    ASSERT_GT(most, 2);
    const auto power = Power::create();
    ASSERT_EQ(std::ssize(power->getChildren()), most);
    for (int i = 0; i < most; ++i) {
        const auto& pip = dynamic_cast<const Sprite&>(*power->getChildren()[i]);
        // With a power of 2, pips 0 and 1 are lit and the rest gray; pip 2 stands at x = 120.
        EXPECT_EQ(pip.isGray(), i >= 2);
        EXPECT_EQ(pip.getPosition().x, 60.0f * i);
    }
}

struct Owner : Lifetime {
    int told = 0;
    void onSelect(ItemSelect&) { ++told; }
};

struct ItemSelectTest : ItemIconTest {
    Owner owner;
    // Another name for the owner's counter, which tests set to zero before the steps they want
    // counted.
    int& told = owner.told;
    Ref<ItemSelect> picker(bool checkMode = false) {
        return ItemSelect::create({600, 300}, checkMode, -20, {&owner, &Owner::onSelect});
    }
    // Ids run from 8001 and counts from 1, so gems(3) ends with id 8003 and count 3, and cell i
    // holds id 8001 + i.
    static std::vector<PropInfo> gems(int n) {
        std::vector<PropInfo> list;
        for (int i = 0; i < n; ++i) list.push_back({8001 + i, i + 1});
        return list;
    }
};

TEST_F(ItemSelectTest, SixItemsMakeTwoRowsAndTheSameCountOnlyUpdatesTheCells) {
    const auto select = picker();
    select->setInfo(gems(6));
    const std::vector<Node*> cells = select->getCells();
    ASSERT_EQ(cells.size(), 6u);
    // Five cells fit in a row, so six need two rows plus 10 points. Positions count from the
    // bottom: the first row sits at height - kCellSize and the sixth cell starts the lower row at
    // (0, 0).
    const float height = 10 + 2 * ItemSelect::kCellSize;
    EXPECT_EQ(select->getScrollView()->getContainerSize().height, height);
    EXPECT_EQ(cells[0]->getPosition(), Vec2(0, height - ItemSelect::kCellSize));
    EXPECT_EQ(cells[4]->getPosition().x, 4 * (10 + ItemSelect::kCellSize));
    EXPECT_EQ(cells[5]->getPosition(), Vec2(0, 0));
    EXPECT_FALSE(select->getEmptyLabel()->isVisible());

    auto next = gems(6);
    next[2] = {8003, 42};
    select->setInfo(next);
    // Compares node pointers, so the cells must be the very same objects, with only the count
    // inside the third one changed.
    EXPECT_EQ(select->getCells(), cells);
    EXPECT_EQ(dynamic_cast<ItemCount&>(*cells[2]->getChildByTag(ItemSelect::kTagIcon)).getCount(), 42);

    select->setInfo({});
    EXPECT_TRUE(select->getEmptyLabel()->isVisible());
    EXPECT_TRUE(select->getCells().empty());
}

TEST_F(ItemSelectTest, APickPastTheLastCellDropsTheHighlightButKeepsTheChoice) {
    const auto select = picker();
    select->setInfo(gems(3));
    // Drops anything counted while the grid was filled; from here only the two picks count, and
    // the one past the end tells the owner as well.
    told = 0;
    select->selectItem(1);
    EXPECT_EQ(select->getSelectedId(), 8002);
    EXPECT_NE(select->getHighlight()->getParent(), nullptr);
    select->selectItem(7);
    EXPECT_EQ(select->getHighlight()->getParent(), nullptr);
    EXPECT_EQ(select->getSelectedId(), 8002);
    EXPECT_EQ(told, 2);
    ASSERT_EQ(select->getSelectPropList().size(), 1u);
    EXPECT_EQ(select->getSelectPropList()[0]->id, 8002);
    // The choice is kept by id, so 8002 is found again in the longer list.
    select->setInfo(gems(5)); // still listed: the highlight comes back
    EXPECT_NE(select->getHighlight()->getParent(), nullptr);
}

TEST_F(ItemSelectTest, ATapOnACellChoosesIt) {
    const auto select = picker();
    Framework::shared().getLayerDialog()->addChild(select);
    select->setInfo(gems(4));
    tap(middleOf(*select->getCells()[3]->getChildByTag(ItemSelect::kTagButton)));
    EXPECT_EQ(select->getSelectedId(), 8004);
}

TEST_F(ItemSelectTest, InCheckModeTheListHoldsTheTickedCellsWhateverTheHighlight) {
    const auto select = picker(true);
    select->setInfo(gems(4));
    // Puts the highlight on cell 0, which is left unticked, so 8001 would turn up in the list if
    // the highlight counted.
    select->selectItem(0);
    for (int j : {1, 3})
        dynamic_cast<CheckBox&>(*select->getCells()[j]->getChildByTag(ItemSelect::kTagCheck)).select(true);
    const auto& picked = select->getSelectPropList();
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0]->id, 8002);
    EXPECT_EQ(picked[1]->id, 8004);
}

TEST_F(ItemSelectTest, ATickTellsTheOwner) {
    const auto select = picker(true);
    Framework::shared().getLayerDialog()->addChild(select);
    select->setInfo(gems(2));
    told = 0;
    auto& box = dynamic_cast<CheckBox&>(*select->getCells()[1]->getChildByTag(ItemSelect::kTagCheck));
    // The box starts unticked, so its unchecked button is the one a touch can reach.
    tap(middleOf(*box.getUncheckedButton()));
    EXPECT_TRUE(box.getIsSelect());
    EXPECT_EQ(told, 1);
    ASSERT_EQ(select->getSelectPropList().size(), 1u);
    EXPECT_EQ(select->getSelectPropList()[0]->id, 8002);
}

} // namespace
} // namespace velmora
