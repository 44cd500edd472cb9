/*
 * Checks the screen names for repeats and overlap, then asks the two factories for right and wrong
 * names.
 */
#include "game/app/SceneManager.h"

#include <gmock/gmock.h>

#include <set>

#include "game/app/Application.h"
#include "game/core/screen/Dialog.h"

namespace velmora {
namespace {

TEST(SceneManager, ListsEachScreenOnceAndOnlyGenderSceneAsBoth) {
    const auto states = SceneManager::stateNames(), dialogs = SceneManager::dialogNames();
    const std::set<std::string_view> stateSet(states.begin(), states.end()), dialogSet(dialogs.begin(), dialogs.end());
    EXPECT_EQ(stateSet.size(), 18u);
    EXPECT_EQ(dialogSet.size(), 88u);
    // A set is never larger than its list, so equal sums, 18 + 88 = 106, prove that neither list
    // repeats a name.
    EXPECT_EQ(states.size() + dialogs.size(), stateSet.size() + dialogSet.size());
    std::vector<std::string_view> both;
    // The algorithm needs sorted input, which the sets provide.
    std::ranges::set_intersection(stateSet, dialogSet, std::back_inserter(both));
    EXPECT_THAT(both, testing::ElementsAre("GenderScene"));
}

TEST(SceneManager, BuildsByTheExactNameFromItsOwnTable) {
    Application::shared().launch();
    SceneManager screens;
    EXPECT_TRUE(screens.getDialog("AlertDialog"));
    EXPECT_TRUE(screens.getDialog("IdentifyGemOneKeyDialog"));
    // A wrong case, a trailing space, an unknown name and a name that is no dialog each give an
    // empty result.
    for (const char* name : {"alertDialog", "AlertDialog ", "Unknown", "HomeScene"})
        EXPECT_FALSE(screens.getDialog(name)) << name;
    EXPECT_FALSE(screens.getState("AlertDialog"));
}

} // namespace
} // namespace velmora
