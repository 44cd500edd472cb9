#include "game/core/screen/Framework.h"

#include <gmock/gmock.h>

#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/VisibleRect.h"
#include "game/widgets/CheckBox.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct Control : Node {
    int taps = 0;

    Control() { setTouchEnabled(true); }
    bool onTouchBegan(const Touch&) override { return ++taps; }
};

// Counts its fillings.
struct Filled : Dialog {
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};

// Builds any screen but "Unknown", and runs `onLoad` as its load handler.
struct Screens : StateManager {
    std::function<void(const std::string&)> onLoad = [](const std::string&) {};

    std::function<void(Node&)> buildState = [](Node&) {};
    std::vector<Weak<Dialog>> built; // every screen built, in order

    Ref<Node> getState(const std::string& name) override {
        Ref<Node> state = getDialog(name);
        if (state) buildState(*state);
        return state;
    }
    Ref<Dialog> getDialog(const std::string& name) override {
        if (name == "Unknown") return nullptr;
        const auto dialog = make<Filled>();
        built.emplace_back(dialog.get());
        onLoad(name);
        return dialog;
    }
};

class FrameworkTest : public testing::Test {
protected:
    FrameworkTest() {
        auto owned = std::make_unique<Screens>();
        screens = owned.get();
        framework.setStateManager(std::move(owned));
        VisibleRect::lazyInit({640, 960});
        framework.init();
    }

    Dialog* open(const std::string& name) {
        framework.popup(name);
        return framework.getTopDialog();
    }

    std::vector<std::string> stack() const {
        std::vector<std::string> names;
        for (const auto& dialog : framework.getDialogs())
            names.push_back(dialog->getName() + std::to_string(dialog->getLayer()));
        return names;
    }

    Framework& framework = Framework::shared();
    Screens* screens;
};

TEST_F(FrameworkTest, StatesReplaceEachOtherAndAnUnknownOneChangesNothing) {
    Lifetime observer;
    std::vector<std::string> changes;
    observe(&observer, {"ChangeState"},
            [&](const NotificationObserver& note) { changes.push_back(note.getObject().as<std::string>()); });

    framework.changeState("A");
    framework.changeToLastState();
    const Weak<Node> first = framework.getCurState();
    framework.changeState("B", 7);
    framework.changeState("Unknown");
    EXPECT_FALSE(first);
    EXPECT_EQ(framework.getCurState()->getUserData().as<int>(), 7);
    framework.changeToLastState();
    framework.changeToLastState();
    EXPECT_THAT(changes, ElementsAre("A", "B", "A", "B"));
}

TEST_F(FrameworkTest, TheLayerFollowsTheTopDialogWhicheverClosesFirst) {
    Dialog* lower = open("A");
    Dialog* upper = open("B");
    open("Unknown");
    EXPECT_EQ(Dialog::msDialogLayer, -26);
    EXPECT_EQ(Dialog::msDialogOpacity, 80);

    lower->close();
    lower->close();
    EXPECT_EQ(Dialog::msDialogOpacity, 130);
    Dialog* newest = open("C");
    EXPECT_THAT(stack(), ElementsAre("B-26", "C-34"));
    newest->close();
    upper->close();
    EXPECT_EQ(Dialog::msDialogLayer, -10);
}

// One close button shows at a time: a dialog hides those of the screen under it, which show again once nothing lies
// over that screen, whichever dialog closes first, or on a state that replaces the one under them. A row's delete
// button, with the same cross, stays.
TEST_F(FrameworkTest, OnlyTheTopScreensCloseButtonsShow) {
    const auto cross = [](Node& screen, const char* action) {
        const Ref<Button> button = Button::create();
        button->setBackground(SpriteFrame::whole(make<Texture>("images/btn_close.png", Size{68, 68}, 1)));
        button->setActionName(action);
        return screen.addChild(button);
    };
    framework.changeState("S");
    Button* ofState = cross(*framework.getCurState(), "onBtnClose");
    Button* remove = cross(*framework.getCurState(), "onBtnDelect");
    Dialog* lower = open("A");
    Button* ofLower = cross(*lower, "onCloseBtnClick");
    EXPECT_FALSE(ofState->isVisible());
    EXPECT_TRUE(remove->isVisible());
    Dialog* upper = open("B");
    cross(*upper, "onBtnClose");
    EXPECT_FALSE(ofLower->isVisible());
    lower->close();
    EXPECT_FALSE(ofState->isVisible()) << "the upper dialog lies over the state now";
    upper->close();
    EXPECT_TRUE(ofState->isVisible());
    // A dialog left open over a change of state lies over the new one too.
    Dialog* over = open("A");
    Button* ofNewState = nullptr;
    screens->buildState = [&](Node& state) { ofNewState = cross(state, "onBtnClose"); };
    framework.changeState("T");
    ASSERT_TRUE(ofNewState);
    EXPECT_FALSE(ofNewState->isVisible());
    over->close();
    EXPECT_TRUE(ofNewState->isVisible());
}

TEST_F(FrameworkTest, ANodeOutsideAnyDialogAndNoNodeAtAllRankWithTheState) {
    Dialog* dialog = open("A");
    Node* inside = dialog->addChild(Node::create());
    EXPECT_EQ(Dialog::layerOf(inside), Dialog::layerOf(dialog));
    EXPECT_EQ(Dialog::layerOf(Node::create().get()), Dialog::kStateLayer);
    EXPECT_EQ(Dialog::layerOf(nullptr), Dialog::kStateLayer);
}

TEST_F(FrameworkTest, ADialogAskedForDuringABuildOpensAboveIt) {
    Dialog* first = open("A");
    screens->onLoad = [&](const std::string& name) {
        if (name != "B") return;
        framework.popup("C");
        first->close();
    };
    open("B");
    EXPECT_THAT(stack(), ElementsAre("B-26", "C-34"));
}

// What a screen will open by itself is built and filled with it, off the scene, and opens as it was; readied under a
// top dialog that has changed since, or before a state change, it is built anew as it opens.
TEST_F(FrameworkTest, AReadiedDialogOpensAsItWasReadiedOnlyOverTheScreenItWasReadiedOver) {
    std::vector<std::string> built;
    screens->onLoad = [&](const std::string& name) { built.push_back(name); };
    const auto refreshesOfTop = [&] { return dynamic_cast<Filled&>(*framework.getTopDialog()).refreshes; };
    open("A");
    framework.ready("Offer", 5);
    EXPECT_THAT(built, ElementsAre("A")); // in the next frame
    Director::shared().update(1.0f / 60);
    EXPECT_THAT(stack(), ElementsAre("A-18"));
    EXPECT_EQ(Dialog::msDialogLayer, -18);
    framework.popup("Offer", 5);
    EXPECT_THAT(built, ElementsAre("A", "Offer"));
    EXPECT_THAT(stack(), ElementsAre("A-18", "Offer-26"));
    EXPECT_EQ(framework.getTopDialog()->getUserData().as<int>(), 5);
    EXPECT_EQ(refreshesOfTop(), 1);

    framework.ready("Later");
    Director::shared().update(1.0f / 60);
    open("B");
    framework.popup("Later");
    EXPECT_THAT(built, ElementsAre("A", "Offer", "Later", "B", "Later"));
    EXPECT_THAT(stack(), ElementsAre("A-18", "Offer-26", "B-34", "Later-42"));
    EXPECT_EQ(refreshesOfTop(), 1);

    framework.ready("Offer");
    Director::shared().update(1.0f / 60);
    framework.changeState("S");
    framework.popup("Offer");
    EXPECT_EQ(built.size(), 8);
    framework.ready("Soon");
    framework.popup("Soon"); // before its frame: built once, as it opens
    Director::shared().update(1.0f / 60);
    EXPECT_EQ(built.size(), 9);
}

// A popup with other data than the readied dialog's shows those; what a screen readied goes with it as it closes, and
// is not built at all when it closes before its frame; readied twice, the later data hold.
TEST_F(FrameworkTest, AReadiedDialogShowsThePopupsDataAndGoesWithItsOpener) {
    const auto tick = [] { Director::shared().update(1.0f / 60); };
    const auto& built = screens->built;
    Dialog* opener = open("A");
    framework.ready("Offer", 5);
    tick();
    framework.popup("Offer", 6);
    ASSERT_EQ(built.size(), 3);
    EXPECT_EQ(framework.getTopDialog(), built[2].get());
    EXPECT_EQ(framework.getTopDialog()->getUserData().as<int>(), 6);
    EXPECT_EQ(dynamic_cast<Filled&>(*framework.getTopDialog()).refreshes, 1);
    framework.getTopDialog()->close();

    framework.ready("Twice", 1);
    framework.ready("Twice", 2);
    tick();
    framework.popup("Twice", 2);
    ASSERT_EQ(built.size(), 4);
    EXPECT_EQ(framework.getTopDialog(), built[3].get());
    framework.getTopDialog()->close();

    framework.ready("Never");
    tick();
    ASSERT_EQ(built.size(), 5);
    open("B")->close(); // another's closing keeps it
    tick();
    EXPECT_TRUE(built[4]);
    opener->close();
    tick();
    EXPECT_FALSE(built[1]);
    EXPECT_FALSE(built[4]);

    opener = open("C");
    framework.ready("Late");
    opener->close();
    tick();
    EXPECT_EQ(built.size(), 7);
    EXPECT_EQ(Dialog::msDialogLayer, Dialog::kStateLayer);
}

TEST_F(FrameworkTest, AMaskShieldsAllBelowItEvenControlsAddedLater) {
    Dialog* lower = open("A");
    Dialog* upper = open("B");
    const Control* control = lower->addChild(make<Control>());
    TouchDispatcher::shared().began({10, 10});
    EXPECT_EQ(control->taps, 0);
    upper->close();
    TouchDispatcher::shared().began({10, 10});
    EXPECT_EQ(control->taps, 1);
}

// A row that a lower dialog redraws while another is open keeps the lower one's rank, whichever lead it takes.
TEST_F(FrameworkTest, AControlRankedAheadOfItsMaskStaysUnderANewerDialog) {
    Dialog* lower = open("A");
    Dialog* upper = open("B");
    for (int lead = 1; lead < Dialog::kLayerStep; ++lead) {
        const auto control = make<Control>();
        control->setTouchPriority(lower->priorityAhead(lead));
        lower->addChild(control);
        TouchDispatcher::shared().began({10, 10});
        EXPECT_EQ(control->taps, 0) << "lead " << lead;
        control->removeFromParent();
    }
    upper->close();
    const Control* control = lower->addChild(make<Control>());
    TouchDispatcher::shared().began({10, 10});
    EXPECT_EQ(control->taps, 1);
}

TEST_F(FrameworkTest, ATickBoxBuiltUnderANewerDialogRanksByItsOwn) {
    Dialog* lower = open("A");
    open("B");
    CheckBox* box = lower->addChild(CheckBox::create("checkbox_select.png", "checkbox_normal.png"));
    EXPECT_EQ(box->getUncheckedButton()->getTouchPriority(), lower->priorityAhead(4));
    EXPECT_GT(box->getUncheckedButton()->getTouchPriority(), Dialog::msDialogLayer);
    log::takeContentErrors(); // this test has no pictures
}

} // namespace
} // namespace velmora
