/*
 * Checks the dialogs shown during a tower run: a conversation that moves on by touch, the box that
 * shows an award, and the list of loot collected so far. Each reads shared data when opened, so a
 * test writes the conversation row, the award or the run first. The end of a conversation is seen
 * through a notification that the fixture counts, and slides and flights are passed by stepping
 * frames.
 */
#include "game/view/tower/dialogs/RunDialogs.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/equip/EquipIcon.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

constexpr int kTalk = 9001;

struct RunDialogsTest : ViewTest, Lifetime {
    int finished = 0;

    RunDialogsTest() {
        observe(this, {"kVCTowerConversationFinish"}, [this] { ++finished; });
        UserProxy::shared().lessonPart = UserProxy::shared().lessonStep = LessonId::kNone;
    }
    // Writes the row that openTalk() opens, so it has to be called first. Roles and lines run in
    // parallel, and a role of 0 means that the line has no speaker.
    static void talk(std::vector<int> roles) {
        xmlConversation& row = StaticConversation::shared().conversations[kTalk];
        row.roles = roles;
        row.lines.assign(roles.size(), 1);
    }
    static Ref<DlgConversation> openTalk() { return &open<DlgConversation>("DlgConversation", kTalk); }
    static void touch() { tap({320, 480}); }
};

TEST_F(RunDialogsTest, OneLineFinishesOnTheSecondTouchAndTouchesDuringASlideAreIgnored) {
    talk({1, 0, 102}); // the line without a speaker is left out
    const auto dialog = openTalk();
    EXPECT_EQ(dialog->getShownLines(), 1);
    // Lets the opening slide end, as a touch during it would be ignored.
    frames(30);
    touch();
    EXPECT_EQ(dialog->getShownLines(), 2);
    EXPECT_TRUE(dialog->isAnimating());
    touch(); // mid-slide
    // Had the touch in mid-slide counted, the conversation would be over by now, since both lines
    // with a speaker are already shown.
    EXPECT_EQ(finished, 0);
    frames(30);
    touch();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(dialog->isClosed());
    forgiveFamilyPictures();
}

TEST_F(RunDialogsTest, AConversationWithNoSpeakerFinishesAtOnce) {
    talk({0, 0});
    const auto dialog = openTalk();
    // No touch is sent: with nothing to show, the dialog has to finish by itself.
    frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(dialog->isClosed());
}

TEST_F(RunDialogsTest, EveryPlayerNameMarkInALineIsReplaced) {
    UserProxy::shared().user.name = "Ada";
    EXPECT_EQ(DlgConversation::withPlayerName("{ROLE_NAME}, {ROLE_NAME}!"), "Ada, Ada!");
    UserProxy::shared().user.name = "{ROLE_NAME}"; // a name that holds the mark itself ends too
    // The inserted name is not searched again, so the result may still hold the mark.
    EXPECT_EQ(DlgConversation::withPlayerName("hi {ROLE_NAME}"), "hi {ROLE_NAME}");
}

TEST_F(RunDialogsTest, ABoxShowsOnlyItsPieceAndAnEmptyOneCanBeClosed) {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    // Coins are given along with the piece to show that the piece takes their place: the node has
    // one child, its icon.
    award = {.coin = 500, .equip = EquipInfo{.id = 3, .templateId = 13000111}};
    const Ref<Dialog> piece = &open("DlgDungeonBox");
    const auto& item = member<Node>(*piece, "mNodeItem");
    ASSERT_EQ(item.getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<EquipIcon*>(item.getChildren()[0].get()), nullptr);
    EXPECT_FALSE(member<Button>(*piece, "mBtnClose").isVisible());
    frames(120); // it flies into the bag and closes
    EXPECT_TRUE(piece->isClosed());

    award.clear();
    const Ref<Dialog> empty = &open("DlgDungeonBox");
    const auto& close = member<Button>(*empty, "mBtnClose");
    EXPECT_TRUE(close.isVisible());
    EXPECT_TRUE(close.isEnabled());
    // The same wait that closed the box with a piece; an empty box stays until its button is
    // pressed.
    frames(120);
    EXPECT_FALSE(empty->isClosed());
    forgiveFamilyPictures();
}

TEST_F(RunDialogsTest, CoinsKeepTheFrameThatAPieceOrAnItemReplaces) {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    const struct {
        TowerCurAward given;
        bool framed;
    } cases[] = {
        {{.coin = 500}, true},
        {{.propId = 7000}, false},
        {{.equip = EquipInfo{.id = 3, .templateId = 13000111}}, false},
    };
    for (const auto& [given, framed] : cases) {
        // Set before opening, since the box picks its look from the current award.
        award = given;
        const Ref<Dialog> box = &open("DlgDungeonBox");
        EXPECT_EQ(member<Node>(*box, "mRect").isVisible(), framed) << given.coin << " " << given.propId;
        box->close();
        // Lets the closed box go before the next one opens.
        frames(2);
    }
    forgiveFamilyPictures();
}

TEST_F(RunDialogsTest, TheLootListCountsEveryItemWhenThereAreNoPieces) {
    TowerInfo& run = DungeonsProxy::shared().tower;
    run.drops.clear();
    // Five equal ids stay five entries, not one with a count. In rows of four they need two rows,
    // hence the height of 250.
    run.dropProps = {7000, 7000, 7000, 7000, 7000};
    const Ref<Dialog> loot = &open("ViewEquipDialog");
    const auto& grid = member<ScrollView>(*loot, "mScrollView");
    EXPECT_EQ(grid.getContainerSize().height, 250);
    EXPECT_EQ(grid.getContainer()->getChildren().size(), 5u);
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
