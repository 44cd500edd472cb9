/*
 * Checks that prompts asked for from anywhere in the game reach the screen: alerts as a dialog,
 * toasts as floating text, and the spinner as a ring over a veil. The application is really
 * launched, so the requests pass through the notifications to the real widgets, whose state is
 * then read back. The last test goes on to the pixels and compares a frame drawn before the
 * spinner with one drawn under it.
 */
#include "game/app/Prompter.h"

#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/app/Application.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/Waitting.h"
#include "game/widgets/FloatText.h"
#include "host/services/HeadlessSurface.h"

namespace velmora {
namespace {

class PrompterTest : public testing::Test {
protected:
    // The launch alone links the prompts to what shows them; the tests register nothing
    // themselves.
    PrompterTest() { Application::shared().launch(); }

    static std::vector<std::string> dialogs() {
        std::vector<std::string> names;
        for (const auto& dialog : Framework::shared().getDialogs()) names.push_back(dialog->getName());
        return names;
    }
};

TEST_F(PrompterTest, AnAlertOpensTheAlertDialogWithItsType) {
    showAlert({.text = "Sell it?", .type = AlertType::Sell});
    // The cast gives null both for no dialog and for one of another kind, and the assertion stops
    // the test before it is used.
    auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getType(), AlertType::Sell);
}

// The observer asks for a retry alert on every failure; the open one marks itself, so only one is on screen.
TEST_F(PrompterTest, RetryAlertsNeverStack) {
    post("NetSignalError", std::string("Async"));
    post("NetClose", std::string("Async"));
    post("NetSignalError", std::string("Async"));
    EXPECT_THAT(dialogs(), testing::ElementsAre("AlertDialog"));
    dynamic_cast<AlertDialog&>(*Framework::shared().getTopDialog()).onBtnOk();
    Director::shared().update(1.0f / 60);
    // If the mark outlived the answered alert, this failure would open none.
    post("NetClose", std::string("Async"));
    EXPECT_THAT(dialogs(), testing::ElementsAre("AlertDialog"));
}

TEST_F(PrompterTest, ToastsAndTheSpinnerShow) {
    showToast("Sold.");
    EXPECT_TRUE(FloatText::shared().isVisible());
    EXPECT_EQ(FloatText::shared().getLabel()->getString(), "Sold.");
    showSpinner(true);
    showSpinner(true);
    EXPECT_TRUE(Waitting::shared().isShown());
    // Showing is not counted: one call hides the spinner after two that showed it.
    showSpinner(false);
    EXPECT_FALSE(Waitting::shared().isShown());
}

// The ring turns in the middle of the screen, over a veil that dims all else.
TEST(PrompterDrawing, TheSpinnerRingsTheMiddleOfADimmedScreen) {
    constexpr int kWidth = 320, kHeight = 480;
    // The surface has to exist before anything is drawn, and its size matches the frame size set
    // next.
    host::HeadlessSurface surface{kWidth, kHeight};
    Director::shared().setFrameSize({kWidth, kHeight});
    Application::shared().launch();
    Renderer::shared().drawFrame();
    const std::vector<std::uint8_t> plain = surface.readPixels();
    showSpinner(true);
    Director::shared().update(1.0f / 60);
    Renderer::shared().drawFrame();
    // The variable names a file to keep the picture in; the checks do not depend on it.
    if (const char* file = std::getenv("VELMORA_SHOT")) surface.savePng(file);
    const std::vector<std::uint8_t> veiled = surface.readPixels();
    // Adds up red, green and blue, from 0 to 765, and leaves alpha out. Pixels take four bytes,
    // row after row: the one at (10, 10) starts at (10 * 320 + 10) * 4 = 12840.
    const auto brightness = [&](const std::vector<std::uint8_t>& pixels, int x, int y) {
        const std::uint8_t* pixel = &pixels[(y * kWidth + x) * 4];
        return pixel[0] + pixel[1] + pixel[2];
    };
    EXPECT_LT(brightness(veiled, 10, 10), brightness(plain, 10, 10));
    int ring = 0;
    // Looks at 60 by 60 pixels, x from 130 to 189 and y from 210 to 269, a square that is the same
    // whether rows count from the top or the bottom. The veil can only darken, so a pixel brighter
    // than before belongs to the ring.
    for (int y = kHeight / 2 - 30; y < kHeight / 2 + 30; ++y)
        for (int x = kWidth / 2 - 30; x < kWidth / 2 + 30; ++x)
            ring += brightness(veiled, x, y) > brightness(plain, x, y);
    EXPECT_GT(ring, 200);
}

} // namespace
} // namespace velmora
