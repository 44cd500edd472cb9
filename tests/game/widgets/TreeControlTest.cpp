/*
 * Taps the row buttons of a TreeControl and checks where rows land, how they are keyed, which
 * branches stay open, which leaf is chosen and how the list scrolls. The fixture links records
 * into a tree and hands the first to the control, which builds its rows from them. Open state
 * lives in the records, so the tests set and read expanded there. Rows come and go with taps, so
 * they are looked up afresh by text.
 */
#include "game/widgets/TreeControl.h"

#include "engine/ui/Button.h"
#include "tests/game/widgets/WidgetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct TreeControlTest : WidgetTest {
    TreeNodeSkin skin{.indent = {30, 5},
                      .rowSize = {200, 50},
                      .collapsedIcon = "blank.png",
                      .expandedIcon = "blank.png",
                      .background = "bg_21.png",
                      .textColor = {255, 255, 255},
                      .fontSize = 20};
    // The records point at each other and the control starts from the address of A. A std::map
    // never moves its entries, so those addresses hold as names are added.
    std::map<std::string, TreeNodeInfo> records;
    std::vector<std::string> heard;
    TreeControl* tree = nullptr;

    // A (A1 (A1a, A1b), A2, A3), B (B1, B2 (B2a)), C
    TreeControlTest() {
        for (const char* name : {"A", "A1", "A1a", "A1b", "A2", "A3", "B", "B1", "B2", "B2a", "C"})
            records[name] = {.text = name, .skin = &skin};
        link("A", {"A1", "A2", "A3"});
        link("A1", {"A1a", "A1b"});
        link("B", {"B1", "B2"});
        link("B2", {"B2a"});
        // No parent record lists the top level, so next chains A to B to C and the control needs
        // only the first.
        records["A"].next = &records["B"];
        records["B"].next = &records["C"];
        tree = scene().addChild(TreeControl::create(&records["A"], {640, 800}, nullptr, [this](TreeNode& row) {
            heard.push_back(row.getInfo()->text + (row.getInfo()->expanded ? "+" : "-"));
        }));
    }

    void link(const std::string& parent, std::initializer_list<const char*> children) {
        for (const char* child : children) records[parent].addChild(&records[child]);
    }

    TreeNode* row(const std::string& text) const {
        for (const Ref<TreeNode>& node : tree->getNodes())
            if (node->getInfo()->text == text) return node.get();
        return nullptr;
    }
    void tapRow(const std::string& text) {
        TreeNode* node = row(text);
        // A missing row ends only this helper, not the calling test, since a fatal assertion
        // returns from the function it stands in.
        ASSERT_NE(node, nullptr) << text;
        tap(node->getButton()->convertToWorldSpace(node->getButton()->getContentSize().center()));
    }
    std::vector<std::string> leaves() const {
        std::vector<std::string> names;
        for (const TreeNode* leaf : tree->getLeafTreeNode()) names.push_back(leaf->getInfo()->text);
        return names;
    }
};

TEST_F(TreeControlTest, TopLevelBlocksFollowEachOtherOneGapDown) {
    EXPECT_EQ(row("A")->getPosition().y, -5);
    EXPECT_EQ(row("B")->getPosition().y, -55);
    EXPECT_EQ(row("C")->getPosition().y, -105);
    // The blocks step by the row height of 50 below a first gap of 5, while the content height
    // counts 55 for each row plus 10: 175.
    EXPECT_EQ(tree->getContentH(), 3 * 55 + 10);
    tapRow("A");
    EXPECT_EQ(row("A1")->getPosition(), (Vec2{30, -60}));
    EXPECT_EQ(row("A3")->getPosition().y, -170);
    // A's block is now its own 50 plus three children at 55 each, 215 in all, and B starts a gap
    // of 5 below it, at -220.
    EXPECT_EQ(row("B")->getPosition().y, -(50 + 3 * 55) - 5);
    EXPECT_TRUE(row("A")->isFirstRoot());
    EXPECT_FALSE(row("A1")->isFirstRoot());
    // Shorter than its view: the first row stays at the top.
    EXPECT_EQ(tree->getContentOffset().y, 800 - tree->getContentH());
}

TEST_F(TreeControlTest, KeysNameTheDepthAndPlaceOfEachRow) {
    tapRow("A");
    tapRow("A1");
    EXPECT_EQ(row("B")->getKey(), "0_1");
    // A key chains a depth and a place for each level: 0_0 is A, 1_0 its first child A1 and 2_1
    // the second child there, A1b.
    EXPECT_EQ(row("A1b")->getKey(), "0_0_1_0_2_1");
    EXPECT_EQ(row("A2")->getKey(), "0_0_1_1");
}

TEST_F(TreeControlTest, OpeningABranchClosesItsOpenSiblingsAndAllBelowThem) {
    tapRow("B");
    tapRow("B2");
    tapRow("A");
    tapRow("A1");
    EXPECT_FALSE(records["B"].expanded);
    EXPECT_FALSE(records["B2"].expanded);
    EXPECT_EQ(row("B2a"), nullptr);
    // B has children, so it is no leaf even while closed, and the leaves below it have no rows to
    // report.
    EXPECT_THAT(leaves(), ElementsAre("A1a", "A1b", "A2", "A3", "C"));
    tapRow("A");
    EXPECT_FALSE(records["A1"].expanded);
    EXPECT_THAT(leaves(), ElementsAre("C"));
}

TEST_F(TreeControlTest, ALeafTapMovesTheChoiceAndABranchTapForgetsIt) {
    tapRow("A");
    tapRow("A2");
    tapRow("A2"); // the chosen leaf is disabled
    tapRow("A3");
    EXPECT_TRUE(row("A2")->getButton()->isEnabled());
    EXPECT_FALSE(row("A3")->getButton()->isEnabled());
    EXPECT_EQ(tree->getSelectedKey(), "0_0_1_2");
    // A branch hears its tap before it flips.
    tapRow("A1");
    EXPECT_THAT(heard, ElementsAre("A-", "A2-", "A3-", "A1-"));
    EXPECT_EQ(tree->getSelectedNode(), nullptr);
    EXPECT_EQ(tree->getSelectedKey(), "");
    EXPECT_TRUE(row("A3")->getButton()->isEnabled());
}

TEST_F(TreeControlTest, TheChoiceSurvivesARedrawThatNoBranchCaused) {
    tapRow("C");
    std::vector<std::string> built;
    // Set after the first build, so it records only the rows that redraw makes.
    tree->setCreateNodeFinishTarget([&](TreeNode& row) { built.push_back(row.getInfo()->text); });
    tree->redraw();
    EXPECT_THAT(built, ElementsAre("A", "B", "C"));
    EXPECT_EQ(tree->getSelectedNode(), row("C"));
    EXPECT_FALSE(row("C")->getButton()->isEnabled());
}

TEST_F(TreeControlTest, ATallTreeKeepsTheRowAtTheTopOfItsViewInPlace) {
    tree->setVisible(false);
    TreeControl* small = scene().addChild(TreeControl::create(&records["A"], {640, 100}, nullptr, {}));
    // The content is 175 high in a view of 100, so the top of the list is at offset -75; adding 55
    // moves it up one row, to -20.
    small->setContentOffset({0, small->getContentOffset().y + 55}); // B at the top of the view
    const auto topOfB = [&] {
        for (const Ref<TreeNode>& node : small->getNodes())
            if (node->getInfo() == &records["B"]) return node->getButton()->convertToWorldSpace({}).y;
        return 0.0f;
    };
    const float before = topOfB();
    Button* button = small->getNodes()[1]->getButton();
    tap(button->convertToWorldSpace(button->getContentSize().center()));
    ASSERT_TRUE(records["B"].expanded);
    EXPECT_FLOAT_EQ(topOfB(), before);
}

// Seen from the bottom of a tall tree, a branch that folds a taller one above it leaves no empty view behind.
TEST_F(TreeControlTest, FoldingRowsAboveTheViewKeepsTheListInsideIt) {
    tree->setVisible(false);
    // Set before create, so the control starts with eight rows; opening B folds A and A1 and
    // leaves five.
    records["A"].expanded = records["A1"].expanded = true;
    TreeControl* small = scene().addChild(TreeControl::create(&records["A"], {640, 100}, nullptr, {}));
    small->setContentOffset({0, 0}); // the bottom of the list at the bottom of the view
    Button* b = nullptr;
    for (const Ref<TreeNode>& node : small->getNodes())
        if (node->getInfo() == &records["B"]) b = node->getButton();
    ASSERT_NE(b, nullptr);
    tap(b->convertToWorldSpace(b->getContentSize().center()));
    ASSERT_TRUE(records["B"].expanded);
    ASSERT_FALSE(records["A"].expanded);
    // Above 0 the view would show a gap under the last row, and below 100 minus the content height
    // one over the first.
    EXPECT_LE(small->getContentOffset().y, 0);
    EXPECT_GE(small->getContentOffset().y, 100 - small->getContentH());
}

// Claims every touch at priority -10. Lower numbers are asked first, so a row hears a tap here
// only from a priority below -10.
struct Blocker : Node {
    Blocker() {
        setTouchPriority(-10);
        setTouchEnabled(true);
    }
    bool onTouchBegan(const Touch&) override { return true; }
};

TEST_F(TreeControlTest, RowsTakeThePriorityOfTheirDialogOrTheirOwn) {
    // Built before it joins a dialog whose controls outrank the dialog's mask.
    const Ref<TreeControl> built = tree;
    tree->removeFromParent(Cleanup::No);
    Node* dialog = scene().addChild(Node::create());
    dialog->setChildTouchPriority(-15);
    dialog->addChild(built);
    scene().addChild(make<Blocker>());
    tapRow("C");
    EXPECT_EQ(tree->getSelectedNode(), row("C"));
    // The tree's own -5 replaces the -15 from the dialog, so the blocker is asked first and A
    // stays closed.
    tree->setTouchPriority(-5);
    tapRow("A");
    EXPECT_FALSE(records["A"].expanded);
}

} // namespace
} // namespace velmora
