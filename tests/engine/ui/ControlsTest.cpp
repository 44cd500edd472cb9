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
                             [this] {
                                 ++rowsMade;
                                 const auto row = Node::create();
                                 addButton(*row, "b");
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
    EXPECT_GT(list->getRows().begin()->first, 5);
    EXPECT_LE(rowsMade, 4);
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
