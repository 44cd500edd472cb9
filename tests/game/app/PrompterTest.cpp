#include "game/app/Prompter.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/app/Application.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/view/common/AlertDialog.h"
#include "game/widgets/FloatText.h"

namespace velmora {
namespace {

class PrompterTest : public testing::Test {
protected:
    PrompterTest() { Application::shared().launch(); }

    static std::vector<std::string> dialogs() {
        std::vector<std::string> names;
        for (const auto& dialog : Framework::shared().getDialogs()) names.push_back(dialog->getName());
        return names;
    }
};

TEST_F(PrompterTest, AnAlertOpensTheAlertDialogWithItsType) {
    showAlert({.text = "Sell it?", .type = AlertType::Sell});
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
    post("NetClose", std::string("Async"));
    EXPECT_THAT(dialogs(), testing::ElementsAre("AlertDialog"));
}

TEST_F(PrompterTest, ToastsAndTheSpinnerShow) {
    showToast("Sold.");
    EXPECT_TRUE(FloatText::shared().isVisible());
    EXPECT_EQ(FloatText::shared().getLabel()->getString(), "Sold.");
    showSpinner(true);
    showSpinner(true);
    EXPECT_TRUE(Prompter::shared().isSpinnerShown());
    showSpinner(false);
    EXPECT_FALSE(Prompter::shared().isSpinnerShown());
}

} // namespace
} // namespace velmora
