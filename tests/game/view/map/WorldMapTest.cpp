/*
 * Checks the world map, the pure rules behind its layout and the caption dialogs that tell each
 * map's story. Progress is one number, map times 100 plus stage, so 305 is stage 5 of map 3;
 * openMap writes it to the shared DungeonsProxy and enters the state, and the tests then read the
 * scene's nodes, call its handlers or post notifications. The scene also keeps its zoom in static
 * members and its last position in the proxy, so tests that depend on these set them first.
 */
#include "game/view/map/BigMapScene.h"

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/hook/HookProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/map/CaptionDialog.h"
#include "game/view/map/CaptionListDialog.h"
#include "game/view/map/MapRules.h"
#include "game/widgets/Badges.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

TEST(MapRulesTest, FocusCountdownAndCorners) {
    using namespace worldmap;
    // The map reached counts from 1 and the index from 0. One past the last of 24 maps, 25, is
    // still valid and stays on index 23; 0 and 26 lie outside and give no index.
    EXPECT_EQ(focusIndex(1, 24), 0);
    EXPECT_EQ(focusIndex(3, 24), 2);
    EXPECT_EQ(focusIndex(25, 24), 23); // all done: the last map stays in focus
    EXPECT_EQ(focusIndex(0, 24), std::nullopt);
    EXPECT_EQ(focusIndex(26, 24), std::nullopt);

    // Without a node size the ring stands at a fixed (197, 90) from the map's point. A node is
    // moved by its whole size instead: (100 + 110, 200 + 80).
    EXPECT_EQ(ringPosition({100, 200}, std::nullopt), (Vec2{297, 290}));
    EXPECT_EQ(nodePosition({100, 200}, Size{110, 80}), (Vec2{210, 280}));
    EXPECT_EQ(focusOffset({100, 200}, std::nullopt), (Vec2{0, -30})); // 120 - 100 is kept within the bounds
    EXPECT_EQ(focusOffset({1700, 1200}, Size{110, 80}), (Vec2{-1160, -509}));

    // 100000 seconds are 27 hours, 46 minutes and 40 seconds; hours run on past 24 without turning
    // into days. Fractions are cut, not rounded, and a time already past reads as zero.
    EXPECT_EQ(countdownText(100000), "27:46:40");
    EXPECT_EQ(countdownText(59.9f), "00:00:59");
    EXPECT_EQ(countdownText(-3), "00:00:00");

    const struct {
        bool firstTaken, testTaken;
        CornerColumn column;
    } kColumns[] = {
        {false, false, {680, 600}}, {true, false, {780, 700}}, {false, true, {680, 680}}, {true, true, {780, 780}}};
    for (const auto& [firstTaken, testTaken, column] : kColumns) {
        // The column is stacked downwards from 780. A first charge still open takes 100 and an
        // open test 80, so with both the box stands at 780 - 100 - 80 = 600. A corner already
        // taken gives its room to those below it.
        const CornerColumn stacked = stackCorners(780, firstTaken, testTaken);
        EXPECT_EQ(stacked.openTestY, column.openTestY);
        EXPECT_EQ(stacked.bindBoxY, column.bindBoxY);
    }
}

TEST(MapRulesTest, CaptionsListTheMapsReachedAsFarAsTheyExist) {
    EXPECT_EQ(captionCount(512, 3), 3);
    // Progress 512 has reached map 5, and the smaller of that and the number of maps counts: 3 of
    // 3 maps above, 5 of 8 here.
    EXPECT_EQ(captionCount(512, 8), 5);
    EXPECT_EQ(captionCount(101, 24), 1);
}

struct WorldMapTest : ViewTest {
    // The frame size and the cached map position are shared by all tests. Resetting them here, and
    // not at the end of a test, also covers a test that a failed ASSERT leaves early.
    ~WorldMapTest() override {
        Director::shared().setFrameSize({640, 960});
        Application::shared().fitToFrame();
        DungeonsProxy::shared().resetCacheMapPoint();
        forgiveFamilyPictures();
    }
    static BigMapScene& openMap(int progress) {
        DungeonsProxy& dungeons = DungeonsProxy::shared();
        // Both values are set alike so that the map doesn't take the progress for a newly reached
        // map and open its caption.
        dungeons.dungeonMax = dungeons.shownDungeonMax = progress;
        Framework::shared().changeState("BigMapScene");
        // The cast throws if another state was entered. The reference is good only until the next
        // change of state.
        return dynamic_cast<BigMapScene&>(*Framework::shared().getCurState());
    }
    static std::vector<Button*> buttonsOf(const Node& holder) {
        std::vector<Button*> buttons;
        for (const auto& child : holder.getChildren())
            if (auto* button = dynamic_cast<Button*>(child.get())) buttons.push_back(button);
        return buttons;
    }
};

TEST_F(WorldMapTest, AtTheFirstStageOnlyMapOneOpensAndTheRingMarksIt) {
    BigMapScene& map = openMap(101);
    const auto& holders = map.getNodeHolders();
    ASSERT_EQ(holders.size(), static_cast<std::size_t>(StaticDungeon::shared().getMapSize()));
    // Buttons of maps not yet reached must be both hidden and disabled, so the two are checked
    // apart.
    for (std::size_t i = 0; i < holders.size(); ++i)
        for (Button* button : buttonsOf(*holders[i])) {
            EXPECT_EQ(button->isVisible(), i == 0) << "map " << i + 1;
            EXPECT_EQ(button->isEnabled(), i == 0) << "map " << i + 1;
        }
    const xmlMapInfo& first = StaticDungeon::shared().getMapInfo(1);
    EXPECT_EQ(map.getRing()->getPosition(), (Vec2(first.x + 197.0f, first.y + 90.0f)));
    EXPECT_EQ(map.getArrowHost(), holders[0]);
}

// The loader readies the map's pictures while it waits: every picture that the map's first frame holds, with its
// raid bosses, its world boss and a full bag, is on the map's list, at the largest that the map draws it (a picture
// readied smaller is placed again in the map's first frame).
TEST_F(WorldMapTest, TheMapsListHoldsEveryPictureItsFirstFrameDraws) {
    // The level is set before the map opens, so that the world boss is part of the scene being
    // measured.
    UserProxy::shared().user.level = BigMapScene::kWorldBossLevel;
    BigMapScene& map = openMap(2501);
    map.refresh();
    TextureCache::shared().purge();
    std::map<std::string, float> listed;
    for (const TextureCache::Ahead& picture : BigMapScene::picturesAhead())
        listed[picture.file] = std::max(listed[picture.file], picture.largestScale);
    for (const std::string& file : TextureCache::shared().files()) EXPECT_TRUE(listed.contains(file)) << file;

    // The lambda gets itself as an argument because it can't name itself. The scale is multiplied
    // down the tree, taking the larger axis at each node: a child at 0.5 under a parent at 2 is
    // drawn at 1.
    const auto visit = [&](const auto& self, const Node& node, float scale) -> void {
        scale *= std::max(std::abs(node.getScaleX()), std::abs(node.getScaleY()));
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getTexture()) {
            const auto entry = listed.find(sprite->getTexture()->getFile());
            if (entry != listed.end()) {
                EXPECT_GE(entry->second, scale - 1e-3f) << entry->first;
            }
        }
        for (const Ref<Node>& child : node.getChildren()) self(self, *child, scale);
    };
    visit(visit, map, 1);
}

TEST_F(WorldMapTest, WithAllMapsDoneTheLastIsInFocusAndNoArrowIsAdded) {
    BigMapScene& map = openMap(2501);
    // The progress used here, 2501, means all done only while there are exactly 24 maps, so the
    // count is pinned first.
    ASSERT_EQ(StaticDungeon::shared().getMapSize(), 24);
    const xmlMapInfo& last = StaticDungeon::shared().getMapInfo(24);
    EXPECT_EQ(map.getRing()->getPosition().x, map.getNodeHolders().back()->getPosition().x + 2);
    EXPECT_GT(map.getRing()->getPosition().x, static_cast<float>(last.x));
    // No map is next: the arrow has nowhere to point, also once a lesson ends.
    EXPECT_EQ(map.getArrowHost(), nullptr);
    // The end of a lesson is a moment at which an arrow could be added, which would show as one
    // more child of the last holder.
    const std::size_t before = map.getNodeHolders().back()->getChildren().size();
    post("VNewLessonFinish");
    EXPECT_EQ(map.getNodeHolders().back()->getChildren().size(), before);
}

// The map fills the frame's width, and the newest map opens with its node and its name in the open part of the view:
// under the header and the task panel, over the bottom bar and within the frame, for every map on every screen.
TEST_F(WorldMapTest, TheNewestMapOpensInTheOpenPartOfTheViewOnEveryScreen) {
    const int maps = StaticDungeon::shared().getMapSize();
    for (const Size frame : {Size{640, 960}, Size{720, 1280}, Size{1536, 2048}}) {
        Director::shared().setFrameSize(frame);
        Application::shared().fitToFrame();
        const Rect visible = Director::shared().getVisibleRect();
        for (int newest = 1; newest <= maps; ++newest) {
            // A position left by the pass before would take precedence over the newest map and
            // decide where the view opens.
            DungeonsProxy::shared().resetCacheMapPoint(); // where the map was left last
            BigMapScene& map = openMap(newest * 100 + 1);
            const Rect view = map.getScroll()->worldBox();
            EXPECT_NEAR(view.x, visible.x, 0.5f) << frame.width;
            EXPECT_NEAR(view.width, visible.width, 0.5f) << frame.width;
            // Y grows upwards. The floor is the highest top edge among the lower buttons, and the
            // ceiling the lowest bottom edge among the upper ones, at most the top of the visible
            // area.
            float floor = 0, ceiling = visible.top();
            for (const char* name : {"mBtnHero", "mBtnDaily", "mBtnShow"})
                floor = std::max(floor, member<Node>(map, name).worldBox().top());
            for (const char* name : {"mBtnLong", "mBtnExpand", "mUserInfo"})
                ceiling = std::min(ceiling, member<Node>(map, name).worldBox().y);
            for (const Button* button : buttonsOf(*map.getNodeHolders()[newest - 1])) {
                const Rect box = button->worldBox();
                for (const char* corner : {"mBtnFirstCharge", "mBtnOpenTest", "mBtnBindBox"}) {
                    // A corner overlay counts only while it is shown; a hidden one may share its
                    // place with the map's button.
                    const Node& overlay = member<Node>(map, corner);
                    EXPECT_FALSE(overlay.isShown() && overlay.worldBox().intersects(box)) << "map " << newest;
                }
                EXPECT_TRUE(box.x >= visible.x && box.right() <= visible.right() && box.y >= floor &&
                            box.top() <= ceiling)
                    << "map " << newest << " at " << frame.width << "x" << frame.height << ": " << box.x << "," << box.y
                    << " " << box.width << "x" << box.height << " outside " << visible.x << ".." << visible.right()
                    << " x " << floor << ".." << ceiling;
            }
        }
    }
}

TEST_F(WorldMapTest, ACachedPointWithOneCoordinateUnknownIsIgnored) {
    // A coordinate of -1 stands for unknown, and one of them is enough to drop the pair. The
    // offset chosen here is copied, since the next openMap replaces the scene, and must come back
    // once the cache is reset.
    DungeonsProxy::shared().setCacheMapPoint(-300, -1);
    const Vec2 chosen = openMap(305).getScroll()->getContentOffset();
    DungeonsProxy::shared().setCacheMapPoint(-300, -200);
    EXPECT_EQ(openMap(305).getScroll()->getContentOffset(), (Vec2{-300, -200}));
    DungeonsProxy::shared().resetCacheMapPoint();
    EXPECT_EQ(openMap(305).getScroll()->getContentOffset(), chosen);
}

// A corner refresh once hid the binding box of an account that was still unbound; it stays until the account binds.
TEST_F(WorldMapTest, RepeatedRefreshesKeepOneRingAndTheBindingBoxOfAnUnboundAccount) {
    UserProxy::shared().user.bindTimes = 0;
    BigMapScene& map = openMap(305);
    // The number of children is the measure: a refresh that added its effect again without
    // removing the old one would raise it.
    const std::size_t firstCharge = map.mFirstChargeNode->getChildren().size();
    for (int i = 0; i < 3; ++i) post("Async");
    EXPECT_EQ(map.mFirstChargeNode->getChildren().size(), firstCharge);
    EXPECT_TRUE(map.mBindBoxNode->isVisible());
    EXPECT_TRUE(map.mBtnBindBox->isEnabled());
    UserProxy::shared().user.bindTimes = 1;
    UserProxy::shared().firstRecharge = true;
    post("LinkToFBID");
    EXPECT_FALSE(map.mBindBoxNode->isVisible());
    EXPECT_FALSE(map.mBtnBindBox->isEnabled());
    EXPECT_FALSE(map.mFirstChargeNode->isVisible());
    // With the first charge gone, the open test moves up into its place, as stackCorners has it.
    EXPECT_EQ(map.mOpenTestNode->getPosition().y, map.mFirstChargeNode->getPosition().y);
}

TEST_F(WorldMapTest, ADoubleTapZoomsOutUnlessTheTaskPanelIsOpen) {
    BigMapScene& map = openMap(305);
    Node& world = *map.getScroll()->getContainer();
    BigMapScene::isSmall = false;
    post("TaskContentExpand", true);
    // Zero stands for no earlier tap. The zoom state and this time are static and would otherwise
    // carry over from a scene opened before.
    BigMapScene::sScaleTime = 0;
    map.onBtnScaleMap();
    map.onBtnScaleMap();
    EXPECT_EQ(BigMapScene::sScaleTime, 0); // not even the time of the tap is kept
    EXPECT_FALSE(map.mBtnHero->isEnabled());
    post("TaskContentExpand", false);
    map.onBtnScaleMap();
    map.onBtnScaleMap();
    EXPECT_TRUE(BigMapScene::isSmall);
    // At this scale a world 1280 units high just fills the height of the view.
    EXPECT_FLOAT_EQ(world.getScaleX(), map.getScroll()->getViewSize().height / 1280);
    map.onBtnScaleMap();
    EXPECT_FALSE(BigMapScene::isSmall);
    EXPECT_EQ(world.getScaleX(), 1);
}

TEST_F(WorldMapTest, TheWorldBossWaitsForLevelFortyAndTheDailyBadgeForLevelTwo) {
    BigMapScene& map = openMap(305);
    auto& asked = recordScreens();
    // Level 39 is tried first because the handler must then ask for no screen at all, which shows
    // in the still empty record.
    UserProxy::shared().user.level = 39;
    map.onBtnWorldBoss();
    EXPECT_TRUE(asked.empty());
    UserProxy::shared().user.level = 40;
    map.onBtnWorldBoss();
    EXPECT_THAT(asked, testing::ElementsAre("WorldBoss"));
    UserProxy::shared().user.level = 1;
    frames(1);
    EXPECT_FALSE(map.mNumDaily->isVisible());
}

// A bag of unknown size once counted as full at once.
TEST_F(WorldMapTest, TheFullBagWarningWaitsForABagOfKnownSize) {
    BigMapScene& map = openMap(305);
    HookProxy& hook = HookProxy::shared();
    // The level is raised to the one set for the plugin, so that from here on only the bag decides
    // about the warning.
    UserProxy::shared().user.level = StaticGlobal::shared().plugin.level;
    hook.bagMax = 0;
    frames(1);
    EXPECT_FALSE(map.mBagFull->isVisible());
    hook.bagMax = 2;
    // One entry with a count of 2 fills a bag of 2: pieces are counted, not entries.
    hook.normalProps = {{.id = 8001, .count = 2}};
    frames(1);
    EXPECT_TRUE(map.mBagFull->isVisible());
    hook.normalProps.clear();
    frames(1);
    EXPECT_FALSE(map.mBagFull->isVisible());
}

// The texts are read again after the download, and the raiders' countdown takes the downloaded one.
TEST_F(WorldMapTest, TheRaidersCountdownIsTheTextOfTheFilesAsTheyAreNow) {
    BigMapScene& map = openMap(305);
    DungeonsProxy::shared().goblinRefreshTime = 61.5f; // counts down by the frame
    frames(1);
    const TemporaryFolder folder;
    Files::shared().setWritableDirectory(folder.path());
    ASSERT_TRUE(Files::shared().write("LocalString.xml", R"(<root><s id="RaidRefreshTime" v="Back in %s"/></root>)"));
    LocalString::shared().parse(false);
    frames(1);
    // Two frames take about 0.03 seconds off the 61.5, and the cut to whole seconds gives 61. The
    // half second keeps the text from tipping over to 00:01:00.
    EXPECT_EQ(map.mRefreshTime->getString(), "Back in 00:01:01");
}

TEST_F(WorldMapTest, ANewMapRollsItsCaptionOnceAndForgetsTheCachedPoint) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.setCacheMapPoint(-10, -10);
    // Going from 210 to 301 crosses from map 2 to map 3, which calls for a caption. The shown
    // progress then catches up with the real one, so entering again finds nothing new and the
    // total stays at 1.
    dungeons.shownDungeonMax = 210;
    dungeons.dungeonMax = 301;
    auto& asked = recordScreens();
    Framework::shared().changeState("BigMapScene");
    EXPECT_EQ(std::ranges::count(asked, "CaptionDialog"), 1);
    EXPECT_EQ(dungeons.shownDungeonMax, 301);
    Framework::shared().changeState("BigMapScene");
    EXPECT_EQ(std::ranges::count(asked, "CaptionDialog"), 1);
}

TEST_F(WorldMapTest, AMapBeyondTheLastNodeShowsTheEndOfTheRoad) {
    BigMapScene& map = openMap(305);
    auto& asked = recordScreens();
    const Ref<Button> beyond = Button::create();
    // The handler reads the map's number from the button's tag. It is stored as the tower's node
    // even when the map doesn't exist and only the alert appears.
    beyond->setTag(99);
    map.onBtnItem(*beyond);
    EXPECT_THAT(asked, testing::ElementsAre("AlertDialog"));
    EXPECT_EQ(DungeonsProxy::shared().tower.node, 99);
    beyond->setTag(3);
    map.onBtnItem(*beyond);
    EXPECT_EQ(Framework::shared().getCurStateName(), "StateSelectScene");
}

struct CaptionTest : ViewTest {
    ~CaptionTest() override { forgiveFamilyPictures(); }
};

TEST_F(CaptionTest, TheTextRollsFromBelowFasterWhileHeldAndClosesAtTheEnd) {
    CaptionDialog& caption = open<CaptionDialog>("CaptionDialog", 1);
    EXPECT_EQ(caption.mName->getString(), captionTitle(1));
    EXPECT_EQ(caption.mScrollView->getContainer()->getChildren().size(), captionLines(1).size());
    EXPECT_FALSE(caption.isRolling());
    frames(60); // the picture fades in
    ASSERT_TRUE(caption.isRolling());
    const float before = caption.getRolled();
    frames(60);
    // Sixty frames make one second, so the distance rolled equals the speed. While the finger is
    // down the same second covers three times as much.
    EXPECT_NEAR(caption.getRolled() - before, CaptionDialog::kRollSpeed, 1);
    finger().began({320, 700});
    const float held = caption.getRolled();
    frames(60);
    EXPECT_NEAR(caption.getRolled() - held, 3 * CaptionDialog::kRollSpeed, 2);
    finger().ended({320, 700});
    // A minute of frames is ample for the text to reach its end, at which the dialog closes by
    // itself.
    frames(60 * 60);
    EXPECT_TRUE(Framework::shared().getDialogs().empty());
}

TEST_F(CaptionTest, SkipDuringTheFadeClosesWithoutRolling) {
    CaptionDialog& caption = open<CaptionDialog>("CaptionDialog", 2);
    frames(10);
    // After 10 frames the picture is still fading in and rolling hasn't begun, which is why the
    // distance stays at exactly 0.
    caption.onBtnSkip();
    EXPECT_TRUE(caption.isClosed());
    EXPECT_EQ(caption.getRolled(), 0);
}

TEST_F(CaptionTest, TheChronicleListsTheMapsReachedAndReplaysOne) {
    DungeonsProxy::shared().dungeonMax = 305;
    auto& list = open<CaptionListDialog>("CaptionListDialog");
    // Progress 305 has reached map 3, so the table has three cells.
    EXPECT_EQ(list.getTable()->numberOfCellsInTableView(), 3);
    auto& asked = recordScreens();
    // Cells count from 0 and maps from 1: touching cell 1 replays map 2, the number handed to the
    // caption as its user data.
    list.getTable()->tableCellTouched(list, 1);
    EXPECT_THAT(asked, testing::ElementsAre("CaptionDialog"));
    EXPECT_EQ(Framework::shared().getTopDialog()->getUserData().as<int>(), 2);
}

} // namespace
} // namespace velmora
