#include <gmock/gmock.h>

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

DWValues element(std::string kind, std::map<std::string, float, std::less<>> values) {
    return {std::move(kind), std::move(values)};
}

xmlStepInfo step(int id, int next, std::vector<DWValues> elements) {
    xmlStepInfo info{.id = id, .next = next};
    for (DWValues& value : elements) info.elements[value.kind].push_back(std::move(value));
    return info;
}

class QNPlayerGuideTest : public AccountViewTest {
protected:
    QNPlayerGuideTest() {
        UserProxy& user = UserProxy::shared();
        user.lessonPart = user.lessonStep = LessonId::kNone;
        user.guideSteps.clear();
        // Lesson 1: a hole at (100, 200) of 50 × 40, then a Next step that ends it.
        lessons()[1] = {.id = 1,
                        .steps = {{1, step(1, 2, {element("Mask", {{"x", 100}, {"y", 200}, {"w", 50}, {"h", 40}})})},
                                  {2, step(2, -1, {element("Girl", {{"x", 290}, {"y", 400}, {"btn", 1}})})}}};
        observe(&mWatch, {"PopupLoginDialog", "VNewLessonFinish"},
                [this](const NotificationObserver& seen) { posted.push_back(seen.getName()); });
    }
    ~QNPlayerGuideTest() override {
        UserProxy& user = UserProxy::shared();
        user.lessonPart = user.lessonStep = LessonId::kNone;
        guide().exit();
        log::takeContentErrors();
    }

    static std::map<int, xmlPartInfo>& lessons() { return StaticGlobal::shared().lessons; }
    static QNPlayerGuide& guide() { return QNPlayerGuide::shared(); }
    static Node* arrowOf(int hole) { return guide().getHoles()[hole]->getParent()->getChildren().back().get(); }
    // Whether a touch there reaches the screen below the overlay.
    static bool passes(Vec2 layoutPoint) {
        Touch touch;
        touch.location = guide().getParent()->convertToWorldSpace(layoutPoint);
        return !guide().onTouchBegan(touch);
    }

    Node mWatch;
    std::vector<std::string> posted;
};

TEST_F(QNPlayerGuideTest, AHoleLetsThroughTouchesOnItsEdgesAndNothingBeyond) {
    guide().changeStep(1, 1);
    ASSERT_TRUE(guide().isShown());
    EXPECT_EQ(UserProxy::shared().lessonStep, 1);
    for (Vec2 inside : {Vec2{100, 200}, Vec2{150, 240}, Vec2{125, 220}}) EXPECT_TRUE(passes(inside)) << inside.x;
    for (Vec2 outside : {Vec2{99, 200}, Vec2{151, 220}, Vec2{125, 241}, Vec2{320, 480}})
        EXPECT_FALSE(passes(outside)) << outside.x;
    // The same step again replaces the drawing and keeps one hole.
    guide().changeStep(1, 1);
    EXPECT_EQ(guide().getHoles().size(), 1u);
    EXPECT_TRUE(guide().isShown());
}

TEST_F(QNPlayerGuideTest, AnUnknownStepShowsNothingAndKeepsTheLessonWhereItWas) {
    guide().changeStep(1, 9);
    EXPECT_FALSE(guide().isShown());
    EXPECT_EQ(UserProxy::shared().lessonPart, LessonId::kNone);
    guide().nextStep(); // nothing runs: nothing happens
    EXPECT_FALSE(guide().isShown());
    UserProxy::shared().lessonPart = 7; // armed, not yet running
    guide().nextStep();
    EXPECT_EQ(UserProxy::shared().lessonStep, LessonId::kNone);
}

TEST_F(QNPlayerGuideTest, TheLastStepOfTheFirstLessonEndsItAndTellsTheServer) {
    guide().changeStep(1, 1);
    guide().nextStep();
    EXPECT_EQ(UserProxy::shared().lessonStep, 2);
    takeSent();
    guide().nextStep();
    deliver();
    EXPECT_EQ(UserProxy::shared().lessonPart, LessonId::kNone);
    EXPECT_EQ(UserProxy::shared().lessonStep, LessonId::kNone);
    EXPECT_FALSE(guide().isShown());
    EXPECT_THAT(posted, ElementsAre("PopupLoginDialog", "VNewLessonFinish"));
    EXPECT_EQ(paramsOf("UpdateGuideID"), (Json{{"part", 1}, {"step", 2}}));
}

// The server gives a step's gift the first time that the lesson reaches it: the gift is named then, and only then.
TEST_F(QNPlayerGuideTest, ALessonsGiftIsNamedAsItIsGivenAndNotAgain) {
    StaticGlobal::shared().lessonAwards[10002] = {.part = 1, .step = 2, .money = 50};
    for (const int reached : {1, 2}) {
        UserProxy::shared().guideSteps[1] = reached;
        guide().changeStep(1, 2);
        guide().onBtnNext();
        run(0.05f);
        const auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
        EXPECT_EQ(alert != nullptr, reached < 2) << reached;
        if (alert) Framework::shared().getTopDialog()->close();
        run(0.05f);
        EXPECT_EQ(UserProxy::shared().lessonPart, LessonId::kNone);
    }
    StaticGlobal::shared().lessonAwards.erase(10002);
}

TEST_F(QNPlayerGuideTest, AStepThatVanishedUnderARunningLessonTakesTheOverlayAway) {
    guide().changeStep(1, 1);
    lessons()[1].steps.erase(1);
    guide().nextStep();
    EXPECT_FALSE(guide().isShown());
    EXPECT_TRUE(posted.empty());
}

TEST_F(QNPlayerGuideTest, ArrowsStandWhereTheirDirectionSaysAndTheBagLessonMovesItsHoles) {
    lessons()[10] = {
        .id = 10,
        .steps = {{1, step(1, 2, {element("Mask", {{"x", 300}, {"y", 500}, {"w", 60}, {"h", 60}, {"direct", 7}})})},
                  {2, step(2, -1,
                           {element("Mask", {{"x", 20}, {"y", 600}, {"w", 60}, {"h", 60}, {"direct", 1}}),
                            element("Mask", {{"x", 20}, {"y", 300}, {"w", 60}, {"h", 60}})})}}};
    EquipProxy& bag = EquipProxy::shared();
    bag.guideType = EquipType::Weapon;
    bag.guideIndex = 2;
    guide().changeStep(10, 1);
    ASSERT_EQ(guide().getHoles().size(), 1u);
    EXPECT_EQ(guide().getHoles()[0]->getParent()->getPosition(), (Vec2{15 + 2 * 67.5f, 500}));
    EXPECT_EQ(arrowOf(0)->getPosition(), Vec2{});
    run(0.3f);
    EXPECT_EQ(arrowOf(0)->getPosition(), Vec2{}); // it stands still
    guide().changeStep(10, 2);
    ASSERT_EQ(guide().getHoles().size(), 2u);
    EXPECT_EQ(guide().getHoles()[0]->getParent()->getPosition().y, 600 - 240);
    EXPECT_EQ(arrowOf(0)->getRotation(), 0);
    EXPECT_GT(arrowOf(0)->getPosition().y, 60); // above the hole, pointing down at it
    // A hole without a direction has no arrow.
    EXPECT_EQ(guide().getHoles()[1]->getParent()->getChildren().size(), 1u);
}

// A failed transfer during a lesson opens the retry alert: the overlay makes way for it until it is answered.
TEST_F(QNPlayerGuideTest, AHoleBesideACornerButtonMovesOutWithItOnAWiderScreen) {
    lessons()[9] = {.id = 9,
                    .steps = {{1, step(1, -1,
                                       {element("Mask", {{"x", 540}, {"y", 20}, {"w", 80}, {"h", 80}, {"side", 1}}),
                                        element("Mask", {{"x", 10}, {"y", 20}, {"w", 80}, {"h", 80}, {"side", -1}}),
                                        element("Mask", {{"x", 300}, {"y", 20}, {"w", 40}, {"h", 40}})})}}};
    const Vec2 margin = std::exchange(VisibleRect::msBlackPoint, Vec2{40, 0});
    guide().changeStep(9, 1);
    VisibleRect::msBlackPoint = margin;
    ASSERT_EQ(guide().getHoles().size(), 3u);
    const auto holeAt = [](int hole) { return guide().getHoles()[hole]->getParent()->getPosition(); };
    EXPECT_EQ(holeAt(0), (Vec2{580, 20}));
    EXPECT_EQ(holeAt(1), (Vec2{-30, 20}));
    EXPECT_EQ(holeAt(2), (Vec2{300, 20})); // the rest stays with the layout
}

TEST_F(QNPlayerGuideTest, AnAlertThatReportsAnErrorCanBeAnsweredThroughTheLesson) {
    guide().changeStep(1, 1);
    run(0.02f);
    showAlert({.text = "lost", .onlyOneButton = true, .type = AlertType::SignalError});
    run(0.05f);
    EXPECT_FALSE(guide().isVisible());
    Dialog* alert = Framework::shared().getTopDialog();
    ASSERT_NE(alert, nullptr);
    alert->close();
    run(0.05f);
    EXPECT_TRUE(guide().isVisible());
    EXPECT_EQ(guide().getHoles().size(), 1u);
    // A plain question, like the sale's, stays under the lesson.
    showAlert({.text = "sell?"});
    run(0.05f);
    EXPECT_TRUE(guide().isVisible());
}

// Only the top dialog decides: a dialog opened above an unanswered error is guarded by the lesson again.
TEST_F(QNPlayerGuideTest, AnErrorUnderAnotherDialogNoLongerHidesTheLesson) {
    guide().changeStep(1, 1);
    showAlert({.text = "lost", .onlyOneButton = true, .type = AlertType::SignalError});
    run(0.05f);
    ASSERT_FALSE(guide().isVisible());
    showAlert({.text = "sell?"});
    run(0.05f);
    EXPECT_TRUE(guide().isVisible());
    Framework::shared().getTopDialog()->close();
    run(0.05f);
    EXPECT_FALSE(guide().isVisible()); // the error is on top once more
}

// Stepped aside for a walk or a fight, the overlay still keeps every touch off the screen it leaves, so that nothing
// but the fight that the step led to, and its result, can move the lesson on; a control moves it on only when the
// step points at that control.
TEST_F(QNPlayerGuideTest, AsideTheLessonKeepsTheScreenAndOnlyItsOwnControlMovesItOn) {
    guide().changeStep(1, 1);
    const auto control = Button::create("next_up.png", {});
    control->setContentSize({40, 30});
    Framework::shared().getLayerTop()->addChild(control);
    control->setPosition({105, 205});
    const auto elsewhere = Button::create("next_up.png", {});
    elsewhere->setContentSize({40, 30});
    elsewhere->setPosition({400, 600});
    Framework::shared().getLayerTop()->addChild(elsewhere);
    guide().nextStepFrom(*elsewhere);
    EXPECT_EQ(UserProxy::shared().lessonStep, 1);
    EXPECT_TRUE(guide().pointsAt(*control));

    guide().exit();
    EXPECT_TRUE(guide().isAside());
    EXPECT_FALSE(guide().isShown());
    EXPECT_FALSE(guide().pointsAt(*control));
    for (Vec2 point : {Vec2{125, 220}, Vec2{320, 480}}) EXPECT_FALSE(passes(point)) << point.x;
    // The fight's own dialog takes its touches.
    showAlert({.text = "won", .onlyOneButton = true});
    EXPECT_TRUE(passes({320, 480}));
    Framework::shared().getTopDialog()->close();
    run(0.05f);
    EXPECT_FALSE(passes({320, 480}));
    guide().nextStep(); // the fight closed
    EXPECT_EQ(UserProxy::shared().lessonStep, 2);
    EXPECT_TRUE(guide().isShown());

    // A refusal ends the walk: the screen is the player's again, and the lesson waits until it steps aside once more.
    guide().changeStep(1, 1);
    guide().exit();
    post(kNetError, NetErrorInfo{"DungeonFightMonsterByGuide", 1});
    EXPECT_FALSE(guide().isAside());
    guide().nextStep();
    EXPECT_EQ(UserProxy::shared().lessonStep, 1);
    guide().exit();
    guide().nextStep();
    EXPECT_EQ(UserProxy::shared().lessonStep, 2);
    control->removeFromParent();
    elsewhere->removeFromParent();
}

// The guide's panel and picture stand clear of the step's frame and of every text and button of the dialog on top,
// and move when the dialog on top changes under the step.
TEST_F(QNPlayerGuideTest, TheGuideCoversNeitherHerFrameNorTheDialogOnTop) {
    // Her panel would stand over the middle of the screen, where an alert writes its question, and a frame lies
    // above it.
    lessons()[1].steps[2] = step(2, -1,
                                 {element("Girl", {{"x", 290}, {"y", 560}, {"btn", 1}}),
                                  element("Rect", {{"x", 40}, {"y", 640}, {"w", 560}, {"h", 200}})});
    const auto covers = [](const Rect& box) {
        const Node* figure = guide().getFigure();
        return guide().getPanel()->worldBox().intersects(box) ||
               (figure->isVisible() && figure->worldBox().intersects(box));
    };
    guide().changeStep(1, 2);
    run(0.05f);
    for (const Rect& mark : guide().getMarks()) EXPECT_FALSE(covers(mark));
    showAlert({.text = "Sell the plain piece for 120 coins?"});
    run(0.05f);
    std::vector<const Node*> readable;
    std::function<void(const Node&)> collect = [&](const Node& node) {
        if (dynamic_cast<const Label*>(&node) && !static_cast<const Label&>(node).getString().empty())
            readable.push_back(&node);
        if (dynamic_cast<const Button*>(&node)) readable.push_back(&node);
        for (const auto& child : node.getChildren()) collect(*child);
    };
    collect(*Framework::shared().getTopDialog());
    ASSERT_FALSE(readable.empty());
    for (const Node* node : readable) {
        const auto* label = dynamic_cast<const Label*>(node);
        EXPECT_FALSE(covers(label ? node->nodeToWorld().apply(label->getTextBox()) : node->worldBox()));
    }
    for (const Rect& mark : guide().getMarks()) EXPECT_FALSE(covers(mark));
    Framework::shared().getTopDialog()->close();
}

// Words that grow in place, with no node made or let go, are left clear at her next look, a tenth of a second on.
TEST_F(QNPlayerGuideTest, TheGuideSeesWordsThatGrowInPlace) {
    lessons()[1].steps[2] = step(2, -1, {element("Girl", {{"x", 290}, {"y", 300}, {"btn", 1}})});
    guide().changeStep(1, 2);
    showAlert({.text = "Sell it?"});
    run(0.05f);
    Label* question = nullptr;
    std::function<void(Node&)> find = [&](Node& node) {
        if (auto* label = dynamic_cast<Label*>(&node); label && label->getString() == "Sell it?") question = label;
        for (const auto& child : node.getChildren()) find(*child);
    };
    find(*Framework::shared().getTopDialog());
    ASSERT_NE(question, nullptr);
    const auto covers = [&] {
        const Rect words = question->nodeToWorld().apply(question->getTextBox());
        return guide().getPanel()->worldBox().intersects(words) ||
               (guide().getFigure()->isVisible() && guide().getFigure()->worldBox().intersects(words));
    };
    ASSERT_FALSE(covers());
    // Long enough to reach wherever she stands on the alert.
    std::string longer;
    for (int line = 0; line < 12; ++line) longer += "Sell the plain piece for a hundred and twenty coins? ";
    question->setString(longer);
    ASSERT_TRUE(covers()) << "the test's words do not reach her";
    run(0.12f);
    EXPECT_FALSE(covers());
    Framework::shared().getTopDialog()->close();
}

} // namespace
} // namespace velmora
