/*
 * Drives a one-line or taller text box through the shared Keyboard and checks its text, caret,
 * placeholder and drawing. The usual path is to set a text, attach the box, then type and erase.
 * That order matters, because setString() makes the box let go of the keyboard. Typed text is held
 * to a byte limit and ends at Return, while a text that is set directly is taken whole. Keyboard,
 * EditBox::currentEditBox and the dialog layer are shared state, so several tests check that the
 * box gives them up.
 */
#include "game/widgets/EditBox.h"

#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "game/core/screen/Dialog.h"
#include "host/services/HeadlessSurface.h"
#include "tests/game/widgets/WidgetTest.h"

namespace velmora {
namespace {

// The box hangs under a holder so that a test can take it off the scene through its parent. Its
// position is the lower left corner, so it covers x 100 to 400 and y 100 to 140.
struct EditBoxTest : WidgetTest {
    Node* holder = scene().addChild(Node::create());
    EditBox* box = holder->addChild(EditBox::create({300, 40}, Label::create({}, kDefaultFont, 20),
                                                    Label::create("Say something", kDefaultFont, 20)));

    EditBoxTest() { box->setPosition({100, 100}); }
    // The layer is static and one test lowers it, so it is put back after each test.
    ~EditBoxTest() override { Dialog::msDialogLayer = Dialog::kStateLayer; }

    // Text goes to whichever receiver holds the keyboard, so a test attaches the box before
    // typing.
    static void type(std::string_view text) { Keyboard::shared().insertText(text); }
    static void erase(int times) {
        while (times-- > 0) Keyboard::shared().deleteBackward();
    }
};

TEST_F(EditBoxTest, TypingAndDeletingKeepWholeCharactersAndTheCount) {
    // A delete takes a whole character however many bytes it has: "a我" is four bytes long, and one
    // delete leaves "a".
    const struct {
        std::string typed;
        int deletes;
        std::string left;
    } cases[] = {
        {"héllo", 4, "h"},   {"a我", 1, "a"}, // three bytes go at once
        {"aé", 1, "a"},                       // two bytes go at once
        {"我们好", 5, ""},                    // deleting stops at the start
        {"ab\ncd", 0, "ab"},                  // Return ends the typing, and never enters the text
    };
    for (const auto& [typed, deletes, left] : cases) {
        box->setString("");
        // Attaching comes after setString(), which would otherwise end the typing before it began.
        box->attachWithIME();
        type(typed);
        erase(deletes);
        EXPECT_EQ(box->getContentText(), left) << typed;
        // The count is in bytes, not characters, hence the comparison with size().
        EXPECT_EQ(box->getInputCount(), static_cast<int>(left.size())) << typed;
    }
}

TEST_F(EditBoxTest, ReturnLetsTheKeyboardGo) {
    box->attachWithIME();
    // The phase is 0 when the box has just taken the keyboard and -1 once it has let go.
    EXPECT_EQ(box->getCaretPhase(), 0);
    type("hi\nthere");
    EXPECT_EQ(box->getCaretPhase(), -1);
    EXPECT_EQ(Keyboard::shared().getReceiver(), nullptr);
}

TEST_F(EditBoxTest, ASetTextKeepsItsNewlineAndLetsTheKeyboardGo) {
    box->attachWithIME();
    box->setString("one\ntwo");
    EXPECT_EQ(box->getContentText(), "one\ntwo");
    // Three letters, the newline and three more letters make 7. Unlike a typed Return, the newline
    // stays.
    EXPECT_EQ(box->getInputCount(), 7);
    EXPECT_EQ(Keyboard::shared().getReceiver(), nullptr);
}

TEST_F(EditBoxTest, TypingStopsAtTheByteLimitWithoutSplittingACharacter) {
    box->setMaxChar(350);
    box->setString(std::string(349, 'x'));
    box->attachWithIME();
    // The letter takes two bytes and one is free, so 349 + 2 = 351 would pass the limit and the
    // whole letter is dropped. Of "yz" the y then fills byte 350 and the z is refused.
    type("é");
    EXPECT_EQ(box->getContentText().size(), 349u);
    type("yz");
    EXPECT_EQ(box->getContentText(), std::string(349, 'x') + "y");
}

TEST_F(EditBoxTest, ALongSetTextIsKeptWholeAndCanBeDeletedToItsStart) {
    // Four characters of three bytes each make 12, far over the limit of 4. The limit holds back
    // typing and does not shorten a set text.
    box->setMaxChar(4);
    box->setString("你好世界");
    EXPECT_EQ(box->getContentText(), "你好世界");
    box->attachWithIME();
    erase(3);
    EXPECT_EQ(box->getContentText(), "你");
    erase(1);
    EXPECT_EQ(box->getContentText(), "");
}

TEST_F(EditBoxTest, PasswordStarsFollowTheBytesOfTheText) {
    box->setType(EditBox::kPassword);
    box->setMaxChar(4);
    box->setString("secret");
    // All six letters get a star although the limit is 4, and each delete below takes one star
    // away.
    EXPECT_EQ(box->getLabel()->getString(), "******");
    box->attachWithIME();
    erase(2);
    EXPECT_EQ(box->getLabel()->getString(), "****");
}

TEST_F(EditBoxTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    box->attachWithIME();
    type("a");
    EXPECT_FALSE(box->getPlaceholderLabel()->isVisible());
    EXPECT_TRUE(box->getLabel()->isVisible());
    erase(1);
    EXPECT_TRUE(box->getPlaceholderLabel()->isVisible());
    EXPECT_FALSE(box->getLabel()->isVisible());
    const float height = box->getPlaceholderLabel()->getContentSize().height;
    // The placeholder is centred upright: the height left over in the 40 high box is split evenly
    // above and below.
    EXPECT_FLOAT_EQ(box->getPlaceholderLabel()->getPosition().y, (40 - height) / 2);
}

TEST_F(EditBoxTest, ATouchInsideTakesTheKeyboardAndOneOutsideLetsItGo) {
    tap({150, 120});
    EXPECT_EQ(Keyboard::shared().getReceiver(), box);
    EXPECT_EQ(EditBox::currentEditBox, box);
    tap({10, 10});
    EXPECT_EQ(Keyboard::shared().getReceiver(), nullptr);
}

TEST_F(EditBoxTest, ANewerDialogOverTheBoxTakesItsTouches) {
    // A lower value stands for a dialog opened on top. The tap lands at the same point that takes
    // the keyboard in the test above.
    Dialog::msDialogLayer = Dialog::kStateLayer - Dialog::kLayerStep;
    tap({150, 120});
    EXPECT_EQ(Keyboard::shared().getReceiver(), nullptr);
}

TEST_F(EditBoxTest, TheKeyboardLiftsTheScreenAndLeavingTakesTheLiftBack) {
    box->attachWithIME();
    Keyboard::shared().willShow({0, 0, 640, 300});
    // The keyboard is 300 high and the box starts at 100, so the scene rises by the 200 between
    // them plus the margin.
    EXPECT_FLOAT_EQ(scene().getPosition().y, 300 - 100 + EditBox::kKeyboardMargin);
    // The holder is removed, not the box, so the box has to clean up when it leaves the scene with
    // a parent.
    holder->removeFromParent();
    EXPECT_FLOAT_EQ(scene().getPosition().y, 0);
    EXPECT_EQ(EditBox::currentEditBox, nullptr);
    EXPECT_EQ(Keyboard::shared().getReceiver(), nullptr);
}

TEST_F(EditBoxTest, TheCaretBlinksOnlyWhileTheBoxHoldsTheKeyboard) {
    frames(40);
    EXPECT_FALSE(box->getCaret()->isVisible());
    box->attachWithIME();
    type("ab");
    bool seen = false;
    // A blinking caret may be hidden in any single frame, so it is enough to see it once within
    // 40.
    for (int frame = 0; frame < 40; ++frame, frames(1)) seen = seen || box->getCaret()->isVisible();
    EXPECT_TRUE(seen);
    EXPECT_NEAR(box->getCaret()->getPosition().x, Label::create("ab", kDefaultFont, 20)->getContentSize().width, 1);
    // On a second line the caret follows the text down and back to the left.
    box->setContentSize({300, 100});
    // Measured after the resize, so the comparison below sees only the effect of the added text.
    const float oneLine = box->getCaret()->getPosition().y;
    type(" " + std::string(20, 'w'));
    EXPECT_LT(box->getCaret()->getPosition().y, oneLine);
    EXPECT_LT(box->getCaret()->getPosition().x, 300 - 4);
}

// Draws into a small surface in memory and counts the lit pixels inside and outside the box.
TEST(EditBoxDrawing, WhatTheBoxHoldsIsClippedToIt) {
    constexpr int kSide = 200;
    host::HeadlessSurface surface{kSide, kSide};
    // Frame and design size are equal, so one scene unit is one pixel and the counts can be exact.
    Director::shared().setFrameSize({kSide, kSide});
    Director::shared().setDesignResolution({kSide, kSide});
    const auto scene = Node::create();
    Director::shared().runScene(scene);
    const auto background = ColorLayer::create(kWhite);
    // Larger than the 100 by 40 box on purpose: without clipping the white would spill over and be
    // counted as outside.
    background->setContentSize({300, 300});
    EditBox* box = scene->addChild(EditBox::create({100, 40}, Label::create(), nullptr, background));
    box->setPosition({20, 80});
    Renderer::shared().drawFrame();
    const std::vector<std::uint8_t> pixels = surface.readPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // The pixel rows run from the top while y runs upwards, so y 0 is read from row 199.
            // Each pixel takes four bytes.
            const std::uint8_t* pixel = &pixels[((kSide - 1 - y) * kSide + x) * 4];
            if (pixel[0] + pixel[1] + pixel[2] == 0) continue;
            (x >= 20 && x < 120 && y >= 80 && y < 120 ? inside : outside)++;
        }
    EXPECT_EQ(inside, 100 * 40);
    EXPECT_EQ(outside, 0);
}

} // namespace
} // namespace velmora
