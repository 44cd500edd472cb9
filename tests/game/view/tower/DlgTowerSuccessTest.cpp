/*
 * Checks the dialog that follows a cleared tower stage: an experience bar runs from the saved
 * player state to the current one, pausing for level-up and promotion dialogs, and then come the
 * buttons or an offer to befriend the helper. Tests call gained() to set both ends of that run
 * before opening the dialog, then step frames until the bar is done or the awaited dialog is on
 * top. Others check the ways out, to the bag, the next stage or the world map, through the screens
 * that are asked for.
 */
#include "game/view/tower/dialogs/DlgTowerSuccess.h"

#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/friend/AddHelperDialog.h"
#include "game/view/stage/StateSelectScene.h"
#include "game/view/tower/dialogs/DlgTowerFailed.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct DlgTowerSuccessTest : ViewTest {
    TowerInfo& run = DungeonsProxy::shared().tower;
    UserProxy& player = UserProxy::shared();

    DlgTowerSuccessTest() {
        run.node = 2;
        run.stageId = 204;
        run.helper.isStranger = false; // a friend: no offer to add one
        // Empties the spoils, since the run is shared and an earlier test may have filled it.
        run.drops.clear();
        run.dropProps.clear();
        player.lessonPart = player.lessonStep = LessonId::kNone;
        StateSelectScene::msStep = 0;
    }
    // From level `from` with no experience to `to` with `exp`.
    void gained(int from, int to, int exp) {
        // Copies the whole player first, so that the states before and after differ in level and
        // experience alone. It has to run before the dialog is opened.
        player.savedUser = player.user;
        player.savedUser.level = from;
        player.savedUser.exp = 0;
        player.user.level = to;
        player.user.exp = exp;
    }
    static Ref<DlgTowerSuccess> openIt() { return &open<DlgTowerSuccess>("DlgTowerSuccess"); }
};

TEST(DlgTowerSuccessExp, AFrameAddsAWholeLevelASecondAndAtLeastOnePoint) {
    // Half a second of a level that needs 200 points gives 100. In the next line a sixtieth of 30
    // is 0.5, which is raised to 1, and even a frame of no length adds a point, so the bar cannot
    // stall.
    EXPECT_EQ(DlgTowerSuccess::expStep(0.5f, 200), 100);
    EXPECT_EQ(DlgTowerSuccess::expStep(1.0f / 60, 30), 1);
    EXPECT_EQ(DlgTowerSuccess::expStep(0, 1000), 1);
}

TEST_F(DlgTowerSuccessTest, TheExperienceBarFillsItsFrameFromTheLeft) {
    // No experience is gained, yet the box measured below is expected to span the frame: it is the
    // bar's full extent and not the part that is filled.
    gained(2, 2, 0);
    const Ref<DlgTowerSuccess> dialog = openIt();
    const ProgressText* bar = nullptr;
    const Sprite* frame = nullptr;
    // The bar is found by its type and the frame by its picture, as neither is fetched by a member
    // name.
    for (const auto& child : dialog->getChildren()) {
        if (const auto* found = dynamic_cast<const ProgressText*>(child.get())) bar = found;
        if (const auto* sprite = dynamic_cast<const Sprite*>(child.get());
            sprite && showsPicture(*sprite, "progress_bg_04.png"))
            frame = sprite;
    }
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(frame, nullptr);
    const Rect fill = bar->timer->worldBox(), around = frame->worldBox();
    // The left edges may differ by up to 10 and so may the right ones, but the bar must not stick
    // out on either side.
    EXPECT_GE(fill.x, around.x);
    EXPECT_LE(fill.x, around.x + 10);
    EXPECT_LE(fill.right(), around.right());
    EXPECT_GE(fill.right(), around.right() - 10);
    EXPECT_TRUE(around.contains(bar->label->worldBox().center()));
}

TEST_F(DlgTowerSuccessTest, EachLevelPassedOpensItsLevelUpDialogAfterThePreviousClosedAndTheBarStopsOnTheExperience) {
    gained(1, 3, 5);
    auto& asked = recordScreens();
    const Ref<DlgTowerSuccess> dialog = openIt();
    int levelUps = 0;
    // The limit of 600 frames turns a bar that never finishes into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 10 && !dialog->isExpDone(); ++frame) {
        frames(1);
        if (auto* levelUp = dynamic_cast<LevelUpDialog*>(Framework::shared().getTopDialog())) {
            ++levelUps;
            // Going from 1 to 3, the first dialog appears at level 2 and the second at 3, so the
            // bar must not have run ahead.
            EXPECT_EQ(dialog->getShownUser().level, 1 + levelUps);
            frames(30); // the bar waits for it
            levelUp->onBtnClose();
        }
    }
    EXPECT_EQ(levelUps, 2);
    EXPECT_TRUE(dialog->isExpDone());
    EXPECT_EQ(dialog->getShownUser().exp, 5);
    EXPECT_TRUE(member<Button>(*dialog, "mBtnNext").isVisible());
    // The record must agree with the dialogs met in the loop, so none was opened and missed.
    EXPECT_EQ(std::ranges::count(asked, "LevelUpDialog"), 2);
    forgiveFamilyPictures();
}

TEST_F(DlgTowerSuccessTest, WithAFriendsHelpAPromotionShowsOnceAndNotAgainAtTheNextLevel) {
    // Searches the table for the first level that brings a promotion while the next one brings
    // none. With two in a row, a second alert would be correct and the test could not tell it from
    // a repeated one.
    int opening = 2;
    while (opening < 100 && (DlgTowerSuccess::promotionAt(opening) == DlgTowerSuccess::kNone ||
                             DlgTowerSuccess::promotionAt(opening + 1) != DlgTowerSuccess::kNone))
        ++opening;
    ASSERT_LT(opening, 100) << "no level opens a feature alone";
    // Passes two levels, the one with the promotion and the one after it.
    gained(opening - 1, opening + 1, 5);
    const Ref<DlgTowerSuccess> dialog = openIt();
    int levelUps = 0, promotions = 0;
    for (int frame = 0; frame < 60 * 10 && !dialog->isExpDone(); ++frame) {
        frames(1);
        Dialog* top = Framework::shared().getTopDialog();
        if (auto* levelUp = dynamic_cast<LevelUpDialog*>(top)) {
            ++levelUps;
            levelUp->onBtnClose();
        } else if (auto* alert = dynamic_cast<AlertDialog*>(top)) {
            ++promotions;
            // The alert has to come while the bar still stands at the promoting level, before it
            // moves on.
            EXPECT_EQ(dialog->getShownUser().level, opening);
            alert->onBtnOk();
        }
    }
    EXPECT_EQ(levelUps, 2);
    EXPECT_EQ(promotions, 1);
    // Once shown, the promotion is cleared, which keeps it from showing again at the next level.
    EXPECT_EQ(dialog->getPromotion(), DlgTowerSuccess::kNone);
    forgiveFamilyPictures();
}

// The offer to befriend a stranger helper opens by itself once the experience has run up; it is readied with the
// dialog, so the frame that opens it rasterises no glyph and asks for no picture, and it shows the helper.
TEST_F(DlgTowerSuccessTest, TheHelperOfferDrawsWhatTheDialogsOpeningReadied) {
    run.helper = FriendInfo{.gid = 77, .name = "Ysolde", .level = 23, .isStranger = true};
    // The level stays the same, so no level-up dialog gets in before the offer.
    gained(5, 5, 40);
    const Ref<DlgTowerSuccess> dialog = openIt();
    Renderer& renderer = Renderer::shared();
    // Looks again at each call, and gives null until the offer is the top dialog.
    const auto offer = [] { return dynamic_cast<AddHelperDialog*>(Framework::shared().getTopDialog()); };
    std::size_t glyphs = 0, pictures = 0;
    for (int frame = 0; frame < 60 * 10 && !offer(); ++frame) {
        renderer.buildFrame();
        // Taken before the frame is stepped, so when the loop ends both counts date from just
        // before the offer opened.
        glyphs = GlyphCache::shared().count();
        pictures = TextureCache::shared().count();
        frames(1);
    }
    ASSERT_NE(offer(), nullptr);
    // Draws the offer for the first time; a glyph or picture that was not readied would raise one
    // of the counts.
    renderer.buildFrame();
    EXPECT_EQ(GlyphCache::shared().count(), glyphs);
    EXPECT_EQ(TextureCache::shared().count(), pictures);
    EXPECT_EQ(member<Label>(*offer(), "mName").getString(), "Ysolde");
    forgiveFamilyPictures();
}

// Whoever leaves for the bag closes first, so that the bag is built under no mask of the dialog.
TEST_F(DlgTowerSuccessTest, TheWayToTheBagClosesTheDialogBeforeTheStateChanges) {
    // Notes the dialog layer at the moment a state is asked for, then lets the normal manager
    // build it. Reading the layer afterwards could not show whether the dialog closed before or
    // after the change.
    struct LayerAtChange : SceneManager {
        // A reference to the test's own list, since the manager itself is handed over to the
        // framework.
        std::vector<std::pair<std::string, int>>& seen;
        explicit LayerAtChange(std::vector<std::pair<std::string, int>>& into) : seen(into) {}
        Ref<Node> getState(const std::string& name) override {
            seen.emplace_back(name, Dialog::msDialogLayer);
            return SceneManager::getState(name);
        }
    };
    std::vector<std::pair<std::string, int>> seen;
    gained(5, 5, 3);
    const Ref<DlgTowerSuccess> cleared = openIt();
    const Ref<DlgTowerFailed> failed = &open<DlgTowerFailed>("DlgTowerFailed");
    // Installed after both dialogs are open, so the list holds just the two changes that follow.
    Framework::shared().setStateManager(std::make_unique<LayerAtChange>(seen));
    // The dialog opened last leaves first. At that moment the layer is that of the dialog below
    // it, and after the second has gone it is back at the state's own.
    failed->_goIntensify();
    cleared->_jumpToPacket();
    ASSERT_EQ(seen.size(), 2u);
    // Each leaves with the dialogs under it still open: the mask of the one below, and then none.
    EXPECT_EQ(seen[0], (std::pair<std::string, int>{"PacketScene", cleared->getLayer()}));
    EXPECT_EQ(seen[1], (std::pair<std::string, int>{"PacketScene", Dialog::kStateLayer}));
    forgiveFamilyPictures();
}

TEST_F(DlgTowerSuccessTest, TheLastStageHasNoNextButton) {
    run.stageId = 2410;
    gained(5, 5, 3);
    const Ref<DlgTowerSuccess> dialog = openIt();
    // Gives the bar time to finish. The visible close button then shows that the buttons are out,
    // so a missing next button is not merely late.
    frames(60 * 2);
    EXPECT_TRUE(member<Button>(*dialog, "mBtnClose").isVisible());
    EXPECT_FALSE(member<Button>(*dialog, "mBtnNext").isVisible());
}

TEST_F(DlgTowerSuccessTest, NextLeadsToTheFollowingStageOrTheNewlyOpenedMap) {
    // Within a map the next stage is one higher, and after stage 10 it is the first of the next
    // map: 110 leads to 201. When the clear has just opened a map, the world map comes instead and
    // the stage id stays at 310.
    const struct {
        int stage, progress;
        const char* state;
        int nextStage;
    } cases[] = {
        {204, 205, "StateSelectScene", 205},
        {310, 401, "BigMapScene", 310},      // the clear opened map 4
        {110, 401, "StateSelectScene", 201}, // an old final stage, replayed
    };
    auto& asked = recordScreens();
    for (const auto& c : cases) {
        run.stageId = c.stage;
        // The map's number is the id without its last two digits: 310 gives 3.
        run.node = c.stage / 100;
        DungeonsProxy::shared().dungeonMax = c.progress;
        gained(5, 5, 3);
        const Ref<DlgTowerSuccess> dialog = openIt();
        // Pressed without waiting for the bar, so leaving early has to work as well.
        dialog->onBtnNext();
        EXPECT_TRUE(dialog->isClosed());
        // The world map may open a newly reached map's caption above itself.
        EXPECT_THAT(asked, testing::Contains(c.state)) << c.stage;
        asked.clear();
        EXPECT_EQ(run.stageId, c.nextStage) << c.stage;
    }
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
