#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextInput.h"
#include "tests/support/SceneTest.h"

namespace engine {
namespace {

struct ControlsTest : SceneTest {
    std::string heard;
    int rowCount = 1000, rowsMade = 0;
    bool linksRowButtons = false;

    // It covers (0, 0) to (100, 100) of its parent.
    template <class T = Button>
    T* addButton(Node& parent, const std::string& name) {
        T* button = parent.addChild(make<T>());
        button->setPreferredSize({100, 100});
        button->setPosition({50, 50});
        button->setHandler([this, name] { heard += name; });
        return button;
    }

    ListView* addList() {
        ListView* list = scene().addChild(ListView::create({400, 300}));
        list->setSource({.count = [this] { return rowCount; },
                         .rowSize =
                             [](int) {
                                 return Size{400, 100};
                             },
                         .makeRow =
                             [this, list] {
                                 ++rowsMade;
                                 const auto row = Node::create();
                                 Button* button = addButton(*row, "b");
                                 if (linksRowButtons) button->setScrollView(list);
                                 return row;
                             },
                         .fillRow = [](Node& row, int index) { row.setTag(index); },
                         .touched = [this](Node& row, int) { heard += std::to_string(row.getTag()); }});
        list->reloadData();
        return list;
    }
};

TEST_F(ControlsTest, TouchGoesByPriorityThenToTheLastRegistered) {
    Node* dialog = scene().addChild(Node::create());
    addButton(*dialog, "a");
    Button* second = addButton(scene(), "b");
    tap({50, 50});
    dialog->setChildTouchPriority(-5);
    tap({50, 50});
    second->setTouchPriority(-6);
    tap({50, 50});
    addButton<MenuItem>(scene(), "m");
    tap({50, 50});
    EXPECT_EQ(heard, "babm");
}

// Asks first, and changes who listens while the touch is being handed out.
struct Meddler : Node {
    std::function<void()> onBegan;
    Meddler() {
        setContentSize({100, 100});
        setTouchEnabled(true);
        setTouchPriority(-10);
    }
    bool onTouchBegan(const Touch&) override {
        if (onBegan) std::exchange(onBegan, {})();
        return false;
    }
};

TEST_F(ControlsTest, ListenersMayComeAndGoDuringADispatchAndANewOneWaitsForTheNextTouch) {
    Button* leaving = addButton(scene(), "x");
    scene().addChild(make<Meddler>())->onBegan = [&] {
        leaving->removeFromParent();
        addButton(scene(), "n")->setTouchPriority(5);
    };
    tap({50, 50});
    EXPECT_EQ(heard, "");
    tap({50, 50});
    EXPECT_EQ(heard, "n");
}

TEST_F(ControlsTest, AButtonFiresOnlyForATouchThatItHeldToTheEnd) {
    const Ref<Button> button = addButton(scene(), "a");
    drag({50, 50}, {300, 50});
    button->setEnabled(false);
    tap({50, 50});
    button->setEnabled(true);
    button->setVisible(false);
    tap({50, 50});
    button->setVisible(true);
    finger().began({50, 50});
    button->removeFromParent(Cleanup::No);
    scene().addChild(button);
    finger().ended({50, 50});
    EXPECT_EQ(heard, "");
    tap({50, 50});
    EXPECT_EQ(heard, "a");
}

TEST_F(ControlsTest, TheTitleFollowsTheStateAndFits) {
    Button* button = addButton(scene(), "a");
    button->setTitle("A rather long title");
    button->setTitle("Off", Button::State::Disabled);
    EXPECT_LT(button->getTitleLabel()->getContentSize().width, 100);
    button->setEnabled(false);
    EXPECT_EQ(button->getTitle(), "Off");
}

// A face that an enabled button elsewhere wears can stand for the disabled state only drawn in grey.
TEST_F(ControlsTest, AButtonToldSoGreysItsBackgroundOnlyWhileDisabled) {
    Button* button = addButton(scene(), "a");
    button->setEnabled(false);
    EXPECT_FALSE(button->getBackground()->isGray()) << "a plain button keeps its disabled picture as it is";
    button->setGrayWhenDisabled(true);
    EXPECT_TRUE(button->getBackground()->isGray());
    button->setEnabled(true);
    EXPECT_FALSE(button->getBackground()->isGray());
    button->setSelected(true);
    EXPECT_FALSE(button->getBackground()->isGray());
}

TEST_F(ControlsTest, ASelectedButtonKeepsItsHighlightThroughATap) {
    Button* button = addButton(scene(), "a");
    button->setSelected(true);
    tap({50, 50});
    EXPECT_EQ(button->getState(), Button::State::Highlighted);
    button->setSelected(false);
    EXPECT_EQ(button->getState(), Button::State::Normal);
    button->setSelected(true);
    button->setEnabled(false);
    EXPECT_EQ(button->getState(), Button::State::Disabled);
}

TEST_F(ControlsTest, APressedButtonZoomsUnlessToldNotAndColoursItsTitleByState) {
    Button* button = addButton(scene(), "a");
    button->setTitle("Go");
    button->setTitleColor({255, 0, 0}, Button::State::Highlighted);
    button->setTitleColor({90, 90, 90}, Button::State::Disabled);
    const Label& title = *button->getTitleLabel();
    const float width = title.worldBox().width;
    finger().began({50, 50});
    EXPECT_NEAR(title.worldBox().width / width, 1.06, 0.01);
    EXPECT_EQ(title.getColor(), (Color{255, 0, 0}));
    finger().moved({300, 50});
    EXPECT_EQ(title.worldBox().width, width);
    EXPECT_EQ(title.getColor(), kWhite);
    finger().ended({300, 50});
    button->setZoomOnTouchDown(false);
    finger().began({50, 50});
    EXPECT_EQ(title.worldBox().width, width);
    EXPECT_EQ(title.getColor(), (Color{255, 0, 0}));
    finger().cancelled();
    button->setEnabled(false);
    EXPECT_EQ(title.getColor(), (Color{90, 90, 90}));
}

TEST_F(ControlsTest, AListTellsRowTapsFromButtonTapsAndDrags) {
    ListView* list = addList();
    tap({200, 250});
    tap({50, 250});
    drag({50, 110}, {50, 160});
    EXPECT_NEAR(list->getContentOffset().y - list->minContainerOffset().y, 50, 1);
    tap({50, 320}); // on the clipped part of the first row's button
    tap({200, 20});
    EXPECT_EQ(heard, "0b3");

    list->setDraggable(false);
    drag({200, 20}, {200, 280});
    tap({200, 20});
    EXPECT_EQ(heard, "0b33");
}

TEST_F(ControlsTest, AListCoastsBouncesBackAndReusesItsRows) {
    ListView* list = addList();
    drag({200, 280}, {200, 100});
    EXPECT_LT(list->getContentOffset().y, list->minContainerOffset().y);
    frames(90);
    EXPECT_EQ(list->getContentOffset().y, list->minContainerOffset().y);
    drag({200, 20}, {200, 280}, 0);
    frames(240);
    EXPECT_GT(list->getRows().begin()->first, 5 - ListView::kRowsAhead); // the first in view is past the fifth
    EXPECT_LE(rowsMade, 4 + 2 * ListView::kRowsAhead);
}

// A list opens in the same time whatever its length: it builds the rows in view and a few ahead, and the rest as it
// scrolls.
TEST_F(ControlsTest, AListBuildsTheRowsInViewAndAFewAheadWhateverItsLength) {
    for (const int count : {8, 5000}) {
        rowCount = count;
        rowsMade = 0;
        ListView* list = addList();
        std::vector<int> built;
        for (const auto& [index, row] : list->getRows()) built.push_back(index);
        EXPECT_THAT(built, testing::ElementsAre(0, 1, 2, 3, 4)) << count; // three in view, two ahead
        list->scrollToRow(5);
        EXPECT_EQ(list->getRows().begin()->first, 5 - ListView::kRowsAhead);
        EXPECT_EQ(list->getRows().rbegin()->first, std::min(count - 1, 7 + ListView::kRowsAhead));
        EXPECT_LE(rowsMade, 10);
        list->removeFromParent();
    }
}

// Rows of varying heights that are dear to measure stand at an estimate until they are built. Measured by `rowSize` or
// by the filled row's own size, the list measures only the rows it builds, and as the player drags from the end to the
// top every row shows at its true height, with no overlap or gap, and the rows in view move with the finger alone.
TEST_F(ControlsTest, AListOfEstimatedRowsMeasuresOnlyTheRowsItBuildsAndCorrectsWithoutAJump) {
    constexpr int kCount = 500;
    const auto height = [](int index) { return 30.0f + static_cast<float>(index * 37 % 71); };
    for (const bool byRowSize : {true, false}) {
        SCOPED_TRACE(byRowSize ? "by rowSize" : "by the row's size");
        int measured = 0;
        ListView* list = scene().addChild(ListView::create({400, 300}));
        ListView::Source source{.count = [] { return kCount; },
                                .estimatedRowSize =
                                    [](int) {
                                        return Size{400, 60};
                                    },
                                .makeRow = [] { return Node::create(); },
                                .fillRow =
                                    [&](Node& row, int index) {
                                        row.setTag(index);
                                        row.setContentSize({400, byRowSize ? 1 : height(index)});
                                    }};
        if (byRowSize)
            source.rowSize = [&](int index) {
                ++measured;
                return Size{400, height(index)};
            };
        list->setSource(std::move(source));
        list->reloadData();
        // Where a row's cell ends above: a row measured by `rowSize` is filled 1 high, so its own size is not read.
        const auto topOf = [&](int index) { return list->rowAt(index)->worldBox().y + height(index); };
        EXPECT_EQ(topOf(0), 300);
        if (byRowSize) {
            EXPECT_EQ(measured, static_cast<int>(list->getRows().size()));
        }
        EXPECT_LE(list->getRows().size(), 10u + ListView::kRowsAhead);

        // True heights, each row on the next; `rowAt` is null for a row not built.
        const auto expectRowsTrue = [&] {
            for (const auto& [index, row] : list->getRows()) {
                const Rect box = row->worldBox();
                if (!byRowSize) {
                    EXPECT_EQ(box.height, height(index)) << index;
                }
                if (list->rowAt(index + 1)) {
                    EXPECT_EQ(topOf(index + 1), box.y) << index;
                }
            }
        };
        // From the middle down to the end, then up to the top: the rows measured lie below the view, then above it.
        list->scrollToRow(kCount / 2);
        EXPECT_EQ(topOf(kCount / 2), 300);
        expectRowsTrue();
        // Less than the three shortest rows, so that a drag ends short of an end while the end's row is not built.
        constexpr float kStep = 80;
        for (const float step : {kStep, -kStep}) {
            const std::map<int, Ref<Node>>& rows = list->getRows();
            for (int drags = 0; step > 0 ? rows.rbegin()->first < kCount - 1 : rows.begin()->first > 0; ++drags) {
                ASSERT_LT(drags, 1000);
                // The last row in view as the rows move up, the first as they move down.
                const int seen = step > 0 ? std::prev(rows.end(), 1 + ListView::kRowsAhead)->first
                                          : std::next(rows.begin(), ListView::kRowsAhead)->first;
                const float before = list->rowAt(seen)->worldBox().y;
                drag({200, 150 - step / 2}, {200, 150 + step / 2});
                ASSERT_NE(list->rowAt(seen), nullptr);
                EXPECT_NEAR(list->rowAt(seen)->worldBox().y - before, step, 0.01f) << seen;
                expectRowsTrue();
            }
            // On past the end, and back as the list springs.
            drag({200, 150 - step * 1.5f}, {200, 150 + step * 1.5f});
            frames(120);
            expectRowsTrue();
            if (step > 0) {
                EXPECT_EQ(list->rowAt(kCount - 1)->worldBox().y, 0);
            } else {
                EXPECT_EQ(topOf(0), 300);
            }
        }
        if (byRowSize) {
            EXPECT_EQ(measured, kCount) << "each row once";
        }
        // A fling from the end across rows that stand at the estimate again keeps them on one another all the way.
        list->reloadData();
        list->scrollToRow(kCount - 1);
        drag({200, 280}, {200, 20}, 0);
        for (int frame = 0; frame < 120; ++frame) {
            frames(1);
            expectRowsTrue();
        }
        list->removeFromParent();
    }
}

// The other ways into rows at an estimate, down and across, with rows taller and shorter than it: a scroll to a row
// not built brings it to the start of the view, or the last row to the end; a refilled row that grows pushes the next
// on; a fling comes to rest within the bounds; a list shorter than its view, or empty, starts at the top.
TEST_F(ControlsTest, EveryWayIntoEstimatedRowsKeepsThemTouchingAndWithinTheBounds) {
    for (const auto direction : {ListView::Direction::Vertical, ListView::Direction::Horizontal})
        for (const float trueLength : {100.0f, 30.0f}) {
            const bool down = direction == ListView::Direction::Vertical;
            SCOPED_TRACE(std::string(down ? "down, " : "across, ") + std::to_string(trueLength));
            int count = 200;
            std::map<int, float> grown;
            const auto lengthOf = [&](int index) { return grown.contains(index) ? grown[index] : trueLength; };
            ListView* list = scene().addChild(ListView::create({400, 300}, direction));
            list->setSource({.count = [&] { return count; },
                             .estimatedRowSize =
                                 [](int) {
                                     return Size{60, 60};
                                 },
                             .makeRow = [] { return Node::create(); },
                             .fillRow =
                                 [&](Node& row, int index) {
                                     row.setContentSize(down ? Size{400, lengthOf(index)} : Size{lengthOf(index), 300});
                                 }});
            list->reloadData();
            // Along the list from the view's start: down from its top, across from its left.
            const auto startOf = [&](int index) {
                const Rect box = list->rowAt(index)->worldBox();
                return down ? 300 - box.top() : box.x;
            };
            const auto endOf = [&](int index) {
                const Rect box = list->rowAt(index)->worldBox();
                return down ? 300 - box.y : box.right();
            };
            const auto expectTouching = [&] {
                for (const auto& [index, row] : list->getRows())
                    if (list->rowAt(index + 1)) {
                        EXPECT_EQ(startOf(index + 1), endOf(index)) << index;
                    }
            };
            const auto expectWithinBounds = [&] {
                EXPECT_EQ(list->clampOffset(list->getContentOffset()), list->getContentOffset());
            };
            EXPECT_EQ(startOf(0), 0);
            for (const int index : {120, 40, 197, 199, 0, 150}) {
                list->scrollToRow(index);
                ASSERT_NE(list->rowAt(index), nullptr) << index;
                if (index < count - 300 / trueLength) {
                    EXPECT_EQ(startOf(index), 0) << index;
                } else {
                    EXPECT_EQ(endOf(count - 1), down ? 300 : 400) << index;
                }
                expectTouching();
                expectWithinBounds();
            }
            // Put at the end by the offset the estimates give.
            list->reloadData();
            list->setContentOffset(down ? list->maxContainerOffset() : list->minContainerOffset());
            expectTouching();
            expectWithinBounds();
            list->scrollToRow(60);
            grown[61] = trueLength + 90;
            list->updateRow(61);
            EXPECT_EQ(startOf(60), 0);
            expectTouching();
            // Fewer rows and more again, holding the distance scrolled from the end: where it lies beyond the new
            // rows at their estimate, the new end comes to the end of the view.
            list->scrollToRow(count - 1);
            for (const int rows : {150, 200}) {
                count = rows;
                list->reloadData(ListView::Offset::Keep);
                expectTouching();
                expectWithinBounds();
            }
            list->scrollToRow(count - 1);
            count = 150;
            list->reloadData(ListView::Offset::Keep);
            if (trueLength > 60) {
                EXPECT_EQ(endOf(count - 1), down ? 300 : 400);
            }
            count = 200;
            // A fling towards the end, and one back to the start, each coming to rest.
            for (const bool towardsEnd : {true, false}) {
                list->reloadData();
                // Far enough that the fling crosses rows not built, near enough that it reaches the end.
                const int rows = static_cast<int>(600 / trueLength);
                list->scrollToRow(towardsEnd ? count - rows : rows);
                const Vec2 from = down ? Vec2{200, 20} : Vec2{380, 150}, to = down ? Vec2{200, 280} : Vec2{20, 150};
                if (towardsEnd) {
                    drag(from, to, 0);
                } else {
                    drag(to, from, 0);
                }
                frames(600);
                ASSERT_TRUE(list->isSettled());
                expectTouching();
                expectWithinBounds();
                if (towardsEnd) {
                    EXPECT_EQ(endOf(count - 1), down ? 300 : 400);
                } else {
                    EXPECT_EQ(startOf(0), 0);
                }
            }
            count = 3;
            list->reloadData();
            EXPECT_EQ(startOf(0), 0);
            expectTouching();
            count = 0;
            list->reloadData();
            EXPECT_TRUE(list->getRows().empty());
            list->removeFromParent();
        }
}

TEST_F(ControlsTest, ARowOfAListOfSeveralKindsIsReusedOnlyForItsOwnKind) {
    ListView* list = scene().addChild(ListView::create({400, 300}));
    std::vector<int> made;
    list->setSource({.count = [] { return 100; },
                     .rowSize =
                         [](int) {
                             return Size{400, 100};
                         },
                     .kindOf = [](int index) { return index % 3 == 0 ? 1 : 2; },
                     .makeRowOfKind =
                         [&](int kind) {
                             made.push_back(kind);
                             const auto row = Node::create();
                             row->setTag(kind);
                             return row;
                         },
                     .fillRow = [](Node& row, int index) { EXPECT_EQ(row.getTag(), index % 3 == 0 ? 1 : 2); }});
    list->reloadData();
    for (int row = 0; row < 100; row += 7) list->scrollToRow(row);
    EXPECT_LE(std::ranges::count(made, 1), 4);
    EXPECT_LE(std::ranges::count(made, 2), 6);
}

TEST_F(ControlsTest, AReloadKeepsTheOffsetAsFarAsTheRowsAllow) {
    ListView* list = addList();
    list->scrollToRow(10);
    for (const auto& [count, top] : {std::pair{50, 10}, {8, 5}, {1, 0}}) {
        rowCount = count;
        list->reloadData(ListView::Offset::Keep);
        ASSERT_TRUE(list->rowAt(top));
        EXPECT_EQ(list->rowAt(top)->worldBox().y, 200);
    }
}

TEST_F(ControlsTest, ALinkedButtonLetsItsScrollViewBeDragged) {
    ListView* list = addList();
    addButton(scene(), "a")->setScrollView(list);
    list->getContainer()->setVisible(false);
    drag({50, 20}, {50, 80});
    EXPECT_TRUE(list->isTouchMoved());
    EXPECT_EQ(heard, "");
}

// Rows are made before they join the list, so the link is made while the button is still outside it.
TEST_F(ControlsTest, AButtonLinkedBeforeItJoinsItsListTakesItsTapAlone) {
    linksRowButtons = true;
    addList();
    tap({50, 250});
    drag({50, 110}, {50, 160});
    tap({200, 280});
    EXPECT_EQ(heard, "b0");
}

TEST_F(ControlsTest, AHorizontalListRunsLeftToRightHighlightsAndScrollsOnlySideways) {
    ListView* list = scene().addChild(ListView::create({300, 100}, ScrollView::Direction::Horizontal));
    list->setSource({.count = [] { return 10; },
                     .rowSize =
                         [](int) {
                             return Size{100, 100};
                         },
                     .makeRow = [] { return Node::create(); },
                     .fillRow = [](Node& row, int index) { row.setTag(index); },
                     .touched = [this](Node& row, int) { heard += std::to_string(row.getTag()); },
                     .highlight = [this](Node&, int index) { heard += "+" + std::to_string(index); },
                     .unhighlight = [this](Node&, int) { heard += "-"; }});
    list->reloadData();
    tap({250, 50});
    drag({250, 50}, {50, 50});
    EXPECT_NEAR(list->getContentOffset().x, -200, 1);
    drag({50, 20}, {50, 90});
    EXPECT_NEAR(list->getContentOffset().x, -200, 1);
    EXPECT_EQ(list->getContentOffset().y, 0);
    tap({50, 50});
    EXPECT_EQ(heard, "+2-2+2-+2-+2-2");
    std::vector<int> shown;
    for (const auto& [index, row] : list->getRows()) shown.push_back(index);
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6)); // three in view and two ahead on either side
}

TEST_F(ControlsTest, AScrollViewMovesOnBothAxesWithinItsScaledContainerAndKeepsAnOffsetSetOutside) {
    ScrollView* view = scene().addChild(ScrollView::create({200, 200}, ScrollView::Direction::Both));
    view->setContainerSize({200, 200});
    view->getContainer()->setScale(2);
    EXPECT_EQ(view->minContainerOffset(), (Vec2{-200, -200}));
    view->setContentOffset({50, 50});
    frames(60);
    EXPECT_EQ(view->getContentOffset(), (Vec2{50, 50}));
    view->setContentOffset({-100, -100});
    drag({150, 150}, {100, 120});
    frames(60);
    EXPECT_NEAR(view->getContentOffset().x, -150, 1);
    EXPECT_NEAR(view->getContentOffset().y, -130, 1);
    drag({150, 150}, {10, 10});
    EXPECT_LT(view->getContentOffset().x, -200);
    frames(120);
    EXPECT_EQ(view->getContentOffset(), (Vec2{-200, -200}));
}

TEST_F(ControlsTest, AMaskedInputShowsAStarForEachCharacterAndKeepsTheText) {
    TextInput* input = scene().addChild(TextInput::create({200, 40}));
    input->setPosition({300, 100});
    input->setPlaceholder("Password");
    input->setMasked(true);
    const auto shown = [&] {
        std::vector<std::string> texts;
        for (const Ref<Node>& child : input->getChildren()[0]->getChildren())
            if (const auto label = child.as<Label>(); label && label->isVisible() && !label->getString().empty())
                texts.push_back(label->getString());
        return texts;
    };
    EXPECT_THAT(shown(), testing::ElementsAre("Password"));
    tap({300, 100});
    Keyboard::shared().insertText("pa塔\nx");
    EXPECT_EQ(input->getText(), "pa塔");
    EXPECT_THAT(shown(), testing::ElementsAre("***"));
    input->setMasked(false);
    EXPECT_THAT(shown(), testing::ElementsAre("pa塔"));
}

TEST_F(ControlsTest, AnInputCountsCharactersAndEndsEditingBeforeAButtonFires) {
    Keyboard& keyboard = Keyboard::shared();
    TextInput* input = scene().addChild(TextInput::create({200, 40}));
    input->setPosition({300, 100});
    input->setMaxLength(3);
    input->setEditingEndedHandler([this](TextInput& ended) { heard += ended.getText(); });
    keyboard.setBackHandler([this] { heard += "<"; });
    addButton(scene(), "!");

    tap({300, 100});
    keyboard.willShow({0, 0, 640, 400});
    EXPECT_GT(input->worldBox().y, 400);
    keyboard.insertText("a勇者塔");
    keyboard.deleteBackward();
    tap(scene().convertToWorldSpace({50, 50}));
    EXPECT_EQ(scene().getPosition().y, 0);
    keyboard.pressBack();
    EXPECT_EQ(heard, "a勇!<");
}

} // namespace
} // namespace engine
