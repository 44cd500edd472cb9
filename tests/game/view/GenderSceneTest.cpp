/*
 * Checks the screen where a player picks an avatar and a name: first the static rules for names
 * and shuffling, then the opened dialog and the request it sends. Controls are found by node name.
 * Typed text reaches the dialog when the box lets go of the keyboard, so the tests call
 * didDetachWithIME before they read the name or press Enter.
 */
#include "game/view/login/GenderScene.h"

#include <gmock/gmock.h>

#include "engine/base/World.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/text/Filter.h"
#include "tests/game/view/LoginViewTest.h"

namespace velmora {
namespace {

class GenderSceneTest : public LoginViewTest {
protected:
    static GenderScene& open() {
        Framework::shared().popup("GenderScene");
        return dynamic_cast<GenderScene&>(*Framework::shared().getTopDialog());
    }
    static Button& avatar(GenderScene& dialog, int id) {
        return dynamic_cast<Button&>(*find(dialog, "mAvatar" + std::to_string(id)));
    }
};

TEST(GenderSceneRules, NamesAreDrawnFromTheAvatarsGroup) {
    // Avatars 3 and 20 share 632 names from pn0001 on, so draw 631 gives pn0632 and draw 632 wraps
    // round to pn0001. Avatars 21 and 25 share 477 names from pn1001 on: 476 gives pn1477 and 477
    // wraps to pn1001.
    EXPECT_EQ(GenderScene::nameKey(3, 0), "pn0001");
    EXPECT_EQ(GenderScene::nameKey(20, 631), "pn0632");
    EXPECT_EQ(GenderScene::nameKey(20, 632), "pn0001");
    EXPECT_EQ(GenderScene::nameKey(25, 476), "pn1477");
    EXPECT_EQ(GenderScene::nameKey(21, 477), "pn1001");
}

TEST(GenderSceneRules, TheShuffleKeepsEveryAvatarOnce) {
    auto ids = GenderScene::shuffledAvatars();
    // Sorting undoes the shuffle, so the ids must read 1, 2, 3 and so on. A lost or doubled id
    // would shift a place.
    std::ranges::sort(ids);
    for (int i = 0; i < GenderScene::kAvatarCount; ++i) EXPECT_EQ(ids[i], i + 1);
}

TEST_F(GenderSceneTest, LocalChecksRefuseEmptyBlankAndForbiddenNamesButNotAPartOfOne) {
    const std::string forbidden = "admin"; // the first of the shipped list
    // Makes sure that the list really holds the word, as the rows below depend on it.
    ASSERT_TRUE(Filter::shared().filter(forbidden));
    // An empty refusal means the name passes. The full-width space U+3000 is refused like a plain
    // one, and a forbidden word counts only as the whole name, so "adminx" passes.
    const struct {
        std::string name;
        std::string_view refusal;
    } cases[] = {{"", "NameNull"},
                 {"   ", "NameSpaceError"},
                 {"Al ric", "NameSpaceError"},
                 {"阿\u3000尔", "NameSpaceError"},
                 {forbidden, "FilterTip"},
                 {forbidden + "x", ""},
                 {"Alric", ""}};
    for (const auto& [name, refusal] : cases) EXPECT_EQ(GenderScene::checkName(name), refusal) << name;
}

TEST_F(GenderSceneTest, TheFirstAvatarIsChosenAndTheFrameSitsFourBelowAndLeftOfIt) {
    GenderScene& dialog = open();
    const Node& frame = *find(dialog, "mRect");
    const Vec2 expected = GenderScene::avatarPosition(0) - Vec2{4, 4};
    EXPECT_EQ(frame.getPosition(), expected);
    // The avatars are shuffled, so the chosen id is not known beforehand, only that it stands in
    // the first place.
    EXPECT_EQ(avatar(dialog, dialog.getChosenAvatar()).getPosition(), GenderScene::avatarPosition(0));
    EXPECT_FALSE(dialog.getName().empty());
}

TEST_F(GenderSceneTest, ChoosingAFemaleAvatarSendsSexTwoWithANameOfHerGroup) {
    GenderScene& dialog = open();
    dialog.onBtnAvatar(avatar(dialog, 25));
    EXPECT_EQ(dialog.getChosenAvatar(), 25);
    EXPECT_EQ(dialog.getName().empty(), false);
    // Drops whatever was sent before, so that the single body counted below is the one from Enter.
    takeSent();
    dialog.onBtnEnter();
    deliver();
    const std::vector<std::string> bodies = bodiesOf("SetName");
    ASSERT_EQ(bodies.size(), 1u);
    const Json params = envelopeOfBody(bodies[0])["data"][0]["params"];
    EXPECT_EQ(params["avata"].asInt(), 25);
    EXPECT_EQ(params["sex"].asInt(), 2);
    EXPECT_EQ(params["name"].asString(), dialog.getName());
    EXPECT_EQ(UserProxy::shared().pendingSex, Sex::Female);
}

TEST_F(GenderSceneTest, TheNameBoxTakesEightCharactersAndATypedNameGoesWithTheNextAvatar) {
    GenderScene& dialog = open();
    auto& box = dynamic_cast<TextInput&>(*find(dialog, "mNameBox"));
    box.setText("");
    // Ten characters go in and the first eight stay. The limit counts characters and not bytes, as
    // each of these takes three bytes in UTF-8.
    box.insertText("一二三四五六七八九十");
    EXPECT_EQ(box.getText(), "一二三四五六七八");
    box.didDetachWithIME();
    EXPECT_EQ(dialog.getName(), "一二三四五六七八");
    dialog.onBtnAvatar(avatar(dialog, 3));
    EXPECT_NE(dialog.getName(), "一二三四五六七八");
}

TEST_F(GenderSceneTest, ARefusedNameSendsNothingAndTheAcceptedOneClosesIt) {
    GenderScene& dialog = open();
    auto& box = dynamic_cast<TextInput&>(*find(dialog, "mNameBox"));
    box.setText("Al ric");
    box.didDetachWithIME();
    takeSent();
    dialog.onBtnEnter();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_FALSE(dialog.isClosed());
    // Plays in the server's answer, and it is this answer that closes the dialog.
    post("SetName");
    EXPECT_TRUE(dialog.isClosed());
}

} // namespace
} // namespace velmora
