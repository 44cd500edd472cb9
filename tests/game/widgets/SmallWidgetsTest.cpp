/*
 * Exercises the small widgets of the game one at a time, mostly by sending touches to a live scene
 * and reading back state, positions and texts. A widget is added to the scene, placed, and then
 * tapped or dragged through the fixture's finger. Callbacks write into local variables, which lets
 * a test check how often they ran and what was already changed at that moment. The last test
 * covers a text conversion and needs no scene.
 */
#include "engine/scene/NineSlice.h"
#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/widgets/Badges.h"
#include "game/widgets/CheckBox.h"
#include "game/widgets/ComboBox.h"
#include "game/widgets/CursorTextField.h"
#include "game/widgets/FloatText.h"
#include "game/widgets/JRocker.h"
#include "game/widgets/ProgressText.h"
#include "game/widgets/TableView.h"
#include "tests/game/widgets/WidgetTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct SmallWidgetsTest : WidgetTest {
    // Turns a widget's centre into scene coordinates, so a tap hits it however deep it is nested.
    static Vec2 middleOf(const Node& node) { return node.convertToWorldSpace(node.getContentSize().center()); }
};

TEST_F(SmallWidgetsTest, TheBadgeShowsNinePlusAboveNine) {
    // The Ref keeps the loaded badge alive while the plain pointer below is in use. Unlike the
    // bare badge at the end, this one has its label.
    const Ref<Node> loaded = Count::create(nullptr);
    auto* badge = dynamic_cast<Count*>(loaded.get());
    ASSERT_NE(badge, nullptr);
    // Nine is the last number shown as it is. Zero is printed and not hidden.
    for (const auto& [n, shown] : {std::pair{9, "9"}, {10, "9+"}, {0, "0"}}) {
        badge->setCount(n);
        EXPECT_EQ(badge->mCount->getString(), shown);
    }
    Count::create()->setCount(3); // a bare badge has no members and shows nothing
}

TEST_F(SmallWidgetsTest, TheProgressTextFillsByTheClampedValueAndPrintsTheGivenOne) {
    const auto bar = ProgressText::create("bar_gold.png", kDefaultFont, 20);
    EXPECT_EQ(bar->timer->getPercentage(), ProgressText::kStartPercent);
    // Only the bar is clamped: 150 of 100 fills it to 100 percent while the text still says 150.
    // For a range of 0 to 1 the value 0.25 gives 25 percent.
    const struct {
        float min, max;
        ProgressTextFormat mode;
        float x, percent;
        std::string text;
    } cases[] = {
        {0, 100, kValueOfMaximum, 150, 100, "150/100"},
        {0, 100, kValueOfMaximum, -5, 0, "-5/100"},
        {0, 1, kPercent, 0.25f, 25, "25.00%"},
        {0, 0, kPlainValue, 7, 0, "7"}, // a maximum of 0 shows an empty bar
    };
    for (const auto& c : cases) {
        bar->setRange(c.min, c.max);
        bar->setMode(c.mode);
        // The same bar serves all rows, so range and mode are set before the value that is to be
        // shown with them.
        bar->setPecent(c.x);
        EXPECT_FLOAT_EQ(bar->timer->getPercentage(), c.percent) << c.text;
        EXPECT_EQ(bar->label->getString(), c.text);
    }
}

TEST_F(SmallWidgetsTest, TheCheckBoxTogglesOnATapAndNotOnSelect) {
    int calls = 0;
    CheckBox* box =
        scene().addChild(CheckBox::create("checkbox_select.png", "checkbox_normal.png", [&](CheckBox&) { ++calls; }));
    box->setPosition({100, 100});
    // Setting the state from code swaps the buttons without calling back. The button for the
    // current state is the child, and the other one has no parent.
    box->select(true);
    EXPECT_TRUE(box->getIsSelect());
    EXPECT_EQ(box->getCheckedButton()->getParent(), box);
    EXPECT_EQ(box->getUncheckedButton()->getParent(), nullptr);
    EXPECT_EQ(calls, 0);
    tap({100, 100});
    EXPECT_FALSE(box->getIsSelect());
    EXPECT_EQ(calls, 1);
    // A hidden box must not react, so the count stays at 1.
    box->setVisible(false);
    tap({100, 100});
    EXPECT_EQ(calls, 1);
}

TEST_F(SmallWidgetsTest, TheMoneyIconKeepsItsPictureForAnUnknownTypeAndCentresTheGroup) {
    const Ref<Node> loaded = layout::load("MoneyIcon");
    auto* money = dynamic_cast<MoneyIcon*>(loaded.get());
    ASSERT_NE(money, nullptr);
    money->setType(MoneyType::Gem);
    // Remembers the gem picture, so the check after the unknown type 3 can tell that it was left
    // alone.
    Texture* gem = money->mIcon->getTexture();
    money->setType(3);
    EXPECT_EQ(money->mIcon->getTexture(), gem);
    money->setCount(1234567);
    EXPECT_EQ(money->mCount->getString(), "1,234,567");
    money->setMoneyPosX(200);
    const float label = money->mCount->getContentSize().width, icon = money->mIcon->getContentSize().width;
    // The icon is placed by its centre and the label by its left edge, so the group reaches from
    // the icon's centre minus half its width to the label's position plus its full width. A group
    // from -40 to 40 adds up to 0, which is what centred means here.
    const float left = money->mIcon->getPosition().x - icon / 2, right = money->mCount->getPosition().x + label;
    EXPECT_NEAR(left + right, 0, 0.01f);
    EXPECT_NEAR(money->mCount->getPosition().x - (money->mIcon->getPosition().x + icon / 2), MoneyIcon::kGap, 0.01f);

    const auto bare = make<MoneyIcon>(); // no members bound: it shows nothing and keeps the amount
    bare->setType(MoneyType::Coin);
    bare->setCount(12);
    bare->setMoneyPosX(30);
    EXPECT_EQ(bare->getCount(), 12);
    EXPECT_EQ(bare->getPosition().x, 30);
}

TEST_F(SmallWidgetsTest, AGreySpriteNeedsAPictureThatExists) {
    // A missing picture gives null instead of an empty sprite, so callers have to check the
    // result.
    EXPECT_EQ(KVGraySprite::create("no_such_picture.png"), nullptr);
    const auto grey = KVGraySprite::create("icon_coin.png");
    ASSERT_NE(grey, nullptr);
    EXPECT_TRUE(grey->isGray());
}

TEST_F(SmallWidgetsTest, TheToastWrapsAt560AndANewOneReplacesTheOld) {
    // The visible area and the framework are set up before the shared toast is first asked for.
    VisibleRect::lazyInit({640, 960});
    Framework::shared().init();
    FloatText& toast = FloatText::shared();
    toast.playAnim("Short");
    const Size text = toast.getLabel()->getContentSize();
    // The background is 20 larger each way, which leaves 10 on every side of a centred text.
    EXPECT_EQ(toast.getBackground()->getContentSize(), (Size{text.width + 20, text.height + 20}));
    // Lets the toast rise first. Otherwise the check that a new text starts again at kShowAt would
    // prove nothing.
    frames(40);
    EXPECT_GT(toast.getPosition().y, FloatText::kShowAt.y);
    toast.playAnim(std::string(200, 'w'));
    EXPECT_EQ(toast.getPosition(), FloatText::kShowAt);
    // 200 wide letters are far longer than one line, so the label takes the full wrap width.
    EXPECT_EQ(toast.getLabel()->getContentSize().width, FloatText::kWrapWidth);
    frames(120);
    EXPECT_FALSE(toast.isVisible());
}

TEST_F(SmallWidgetsTest, AJoystickStaysWithinItsRadiusAndRestsWithoutDirection) {
    JRocker* stick = scene().addChild(
        JRocker::JRockerWithCenter({200, 200}, 50, Sprite::create("greendot.png"), Sprite::create("blank.png"), false));
    // At rest the knob lies on the centre, and the direction must be a zero vector even though
    // there is no length to divide by.
    EXPECT_EQ(stick->getDirection(), (Vec2{}));
    finger().began({210, 200});
    // The finger is 200 from the centre and the radius is 50, so the knob stops at x 250. The
    // velocity is the knob's distance, 50, and the direction is (200 - 250) / 50 = -1.
    finger().moved({400, 200});
    EXPECT_EQ(stick->getCurrent(), (Vec2{250, 200}));
    EXPECT_FLOAT_EQ(stick->getVelocity(), 50);
    EXPECT_EQ(stick->getDirection(), (Vec2{-1, 0})); // from the knob towards the centre
    finger().ended({400, 200});
    EXPECT_EQ(stick->getCurrent(), stick->getCenter());
}

TEST_F(SmallWidgetsTest, AFloatingJoystickShowsWhereTheFingerLandsAndHidesWhenItLifts) {
    // The last argument makes the stick a floating one, which starts hidden.
    JRocker* stick = scene().addChild(
        JRocker::JRockerWithCenter({200, 200}, 50, Sprite::create("greendot.png"), Sprite::create("blank.png"), true));
    EXPECT_FALSE(stick->isVisible());
    // This point is well outside the circle around (200, 200). A floating stick takes it as its
    // new centre instead of ignoring it.
    finger().began({400, 300}); // heard while hidden
    EXPECT_EQ(stick->getCenter(), (Vec2{400, 300}));
    EXPECT_EQ(stick->getKnob()->getPosition(), (Vec2{400, 300}));
    finger().moved({410, 300});
    EXPECT_TRUE(stick->isVisible());
    finger().ended({410, 300});
    EXPECT_FALSE(stick->isVisible());
    EXPECT_EQ(stick->getCurrent(), stick->getCenter());
}

// Three buttons in a row with the tags 1, 2 and kNoChoice. The list heard gets the tag of each
// reported item, or 0 when the table reports that nothing is chosen.
struct TableViewTest : SmallWidgetsTest {
    std::vector<int> heard;
    TableView* view =
        scene().addChild(TableView::create({{"btn_plus.png", "btn_plus_down.png", 1},
                                            {"btn_plus.png", "btn_plus_down.png", 2},
                                            {"btn_plus.png", "btn_plus_down.png", TableView::kNoChoice}}));

    TableViewTest() {
        view->setTarget([this](MenuItem* item) { heard.push_back(item ? item->getTag() : 0); });
        view->alignItemsHorizontallyWithPadding(40);
    }
    MenuItem* item(int index) const { return view->items()[index]; }
};

TEST_F(TableViewTest, ATapChoosesOnceAndTheChoiceLetsItsTapsThrough) {
    tap(middleOf(*item(0)));
    // The button is chosen already, so the second tap must not be reported again.
    tap(middleOf(*item(0)));
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_TRUE(item(0)->isSelected());
    // The kNoChoice button clears the choice: the listener gets null, noted as 0, and no item
    // stays selected.
    tap(middleOf(*item(2)));
    EXPECT_THAT(heard, ElementsAre(1, 0));
    EXPECT_FALSE(item(0)->isSelected());
    EXPECT_EQ(view->getSelectedItem(), nullptr);
}

TEST_F(TableViewTest, ATagThatTwoButtonsShareChoosesBothAndTellsTheLast) {
    // The choice goes by tag and not by button. Both buttons now carry 1, so a tap on the first
    // selects both, and the listener is told the later one.
    item(1)->setTag(1);
    MenuItem* told = nullptr;
    view->setTarget([&](MenuItem* sender) { told = sender; });
    tap(middleOf(*item(0)));
    EXPECT_EQ(told, item(1));
    EXPECT_TRUE(item(0)->isSelected());
    EXPECT_TRUE(item(1)->isSelected());
}

TEST_F(TableViewTest, SlidingOffEveryButtonChoosesNothing) {
    // Makes a choice first, so there is something to return to when the slide ends beside the
    // buttons.
    tap(middleOf(*item(0)));
    finger().began(middleOf(*item(1)));
    finger().moved(middleOf(*item(2)));
    // While the finger is down, the button under it looks selected, but this is not a choice yet
    // and nothing is reported.
    EXPECT_TRUE(item(2)->isSelected());
    finger().moved({5, 5});
    finger().ended({5, 5});
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_TRUE(item(0)->isSelected());
}

TEST_F(TableViewTest, ColumnsFollowTheirCounts) {
    // A fixed size makes the expected positions independent of the pictures.
    for (int i = 0; i < 3; ++i) item(i)->setContentSize({40, 40});
    // Two buttons share the width of 640 at one and two thirds, about -106.7 and 106.7 from the
    // middle, and the single one below sits at 0. The rows are 22 + 23 = 45 apart, a button's 40
    // plus a gap of 5.
    view->alignItemsInColumns({2, 1});
    EXPECT_THAT(std::vector({item(0)->getPosition(), item(1)->getPosition(), item(2)->getPosition()}),
                ElementsAre(Vec2{-320 + 640.0f / 3, 22}, Vec2{-320 + 2 * 640.0f / 3, 22}, Vec2{0, -23}));
    // A row that the buttons do not fill adds nothing to the height: 40 / 2 = 20.
    view->alignItemsInColumns({2, 2});
    EXPECT_EQ(item(0)->getPosition().y, 0);
    // The row was declared with two columns, so its one button takes the first column and is not
    // centred.
    EXPECT_EQ(item(2)->getPosition(), (Vec2{-320 + 640.0f / 3, -45}));
    // An arbitrary start value: an index out of range must leave the caller's point untouched.
    Vec2 point{7, 7};
    view->getItemPosition(99, point);
    EXPECT_EQ(point, (Vec2{7, 7}));
}

TEST_F(SmallWidgetsTest, AComboBoxCallsBackBeforeItsChoiceChanges) {
    ComboBox* combo = scene().addChild(ComboBox::create("btn_plus.png", "btn_plus_down.png", "btn_plus.png", "", 10));
    combo->setPosition({100, 600});
    combo->addItem("Fire", 7);
    combo->addItem("Frost", 8);
    combo->selectItem(7);
    std::vector<int> seen;
    // Records the tag of the tapped row and the tag the box still holds at that moment. The
    // expected pair 8 and 7 shows that the callback runs before the change, so a listener can
    // still read the old choice.
    combo->setTarget([&](ToggleItem& row) { seen = {row.getTag(), combo->getCurTag()}; });
    tap(middleOf(*combo->getHead()));
    ASSERT_TRUE(combo->isListOpen());
    tap(middleOf(*combo->getItems()[1]));
    EXPECT_THAT(seen, ElementsAre(8, 7));
    EXPECT_EQ(combo->getCurTag(), 8);
    EXPECT_EQ(combo->getHead()->getLabel()->getString(), "Frost");
    EXPECT_FALSE(combo->getItems()[1]->isVisible());
    // No row has this tag, so the box drops its choice: the tag becomes -1 and the head goes
    // blank.
    combo->selectItem(99);
    EXPECT_EQ(combo->getCurTag(), -1);
    EXPECT_EQ(combo->getHead()->getLabel()->getString(), "");
}

TEST_F(SmallWidgetsTest, ATouchBesideAnOpenComboBoxClosesItAndGoesNoFurther) {
    ComboBox* combo = scene().addChild(ComboBox::create("btn_plus.png", "btn_plus_down.png", "btn_plus.png", "", 10));
    combo->setPosition({100, 600});
    combo->addItem("Fire", 7);
    int below = 0;
    // Lies away from the box and counts the touches that get past it.
    scene().addChild(Button::create("btn_plus.png", [&](Button&) { ++below; }))->setPosition({500, 100});
    tap(middleOf(*combo->getHead()));
    ASSERT_TRUE(combo->isListOpen());
    // The first tap only closes the list and is used up by that. The button hears the second one.
    tap({500, 100});
    EXPECT_FALSE(combo->isListOpen());
    EXPECT_FALSE(combo->getItems()[0]->isVisible());
    EXPECT_EQ(below, 0);
    tap({500, 100}); // closed, the box lets touches by
    EXPECT_EQ(below, 1);
}

TEST_F(SmallWidgetsTest, ACursorFieldHoldsItsLengthAndADragOpensNothing) {
    CursorTextField* field = scene().addChild(CursorTextField::textFieldWithPlaceHolder("Name", kDefaultFont, 24));
    field->setPosition({300, 300});
    finger().began({300, 300});
    // A move of 20 turns the touch into a drag, so lifting the finger must not start editing.
    finger().moved({320, 300});
    finger().ended({320, 300});
    EXPECT_FALSE(field->isEditing());
    tap({300, 300});
    ASSERT_TRUE(field->isEditing());
    Keyboard::shared().insertText(std::string(36, 'a'));
    // Two of the three characters still fit, and the third is left out whole. The field is then
    // full, so not even the single-byte "b" below gets in.
    Keyboard::shared().insertText("我我我");
    EXPECT_EQ(field->getInputText(), std::string(36, 'a') + "我我");
    Keyboard::shared().insertText("b");
    EXPECT_EQ(field->getInputText().size(), 36u + 6);
    // One delete removes all three bytes of the last character.
    Keyboard::shared().deleteBackward();
    EXPECT_EQ(field->getInputText(), std::string(36, 'a') + "我");
}

TEST(Utf82Unicode, CountsUnitsAndRefusesWhatDoesNotFit) {
    std::u16string out;
    // The 12 bytes hold characters of one, two, three and four bytes, then a stray byte and a z.
    // The four-byte character and the stray byte are skipped, which leaves 4 units.
    EXPECT_EQ(Utf82Unicode(out, 10, "a\xC3\xA9\xE6\x88\x91\xF0\x9F\x98\x80\x80z", 12), 4);
    EXPECT_EQ(out, u"aé我z");
    // Three units do not fit into two, so the answer is -1 and not a shortened text. A negative
    // length is refused in the same way.
    EXPECT_EQ(Utf82Unicode(out, 2, "abc", 3), -1);
    EXPECT_EQ(Utf82Unicode(out, 2, "abc", -1), -1);
    // The length decides how much is read: with 1 the b is not looked at.
    EXPECT_EQ(Utf82Unicode(out, 9, "ab", 1), 1);
}

} // namespace
} // namespace velmora
