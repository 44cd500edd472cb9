/*
 * Checks the stage list from its row rules up to the opened screen. The rule tests call plain
 * functions; the screen tests set the shared proxies first, open StateSelectScene through
 * openMap() and then touch rows or post the notification that a server reply would cause. The
 * screen has two steps, the stages and the companions, and the static msStep tells which one
 * shows. Since the proxies and the static fields outlive a screen, what a test needs in them has
 * to be set before the screen opens.
 */
#include "game/view/stage/StateSelectScene.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/net/NetErrors.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/stage/CellStage.h"
#include "game/view/stage/HelperContent.h"
#include "game/view/stage/HelperItem.h"
#include "game/view/stage/StageRules.h"
#include "game/view/stage/TableStage.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// A map behind the progress has all ten rows, and the current one as many as the stage's last two
// digits: 305 gives five on map 3. Progress 101 is a case apart, as map 2 has a row as well, while
// 305 leaves map 4 empty.
TEST(StageRulesTest, RowsFollowTheProgressAndPicturesRepeatEveryThreeMaps) {
    const struct {
        int progress, map, rows;
    } kRows[] = {{101, 1, 1}, {101, 2, 1}, {305, 3, 5}, {305, 2, 10}, {305, 4, 0}, {2501, 24, 10}};
    for (const auto& [progress, map, rows] : kRows)
        EXPECT_EQ(stagelist::rowCount(progress, map), rows) << progress << " on map " << map;
    // Rows run from the newest stage down: with five rows on map 3, row 0 is 300 + 5 and row 4 is
    // 301.
    EXPECT_EQ(stagelist::stageAtRow(3, 5, 0), 305);
    EXPECT_EQ(stagelist::stageAtRow(3, 5, 4), 301);
    // The stage keeps its last two digits while the map wraps round after three: map 4 takes the
    // pictures of map 1, and so does map 7.
    EXPECT_EQ(stagelist::pictureStage(410), 110);
    EXPECT_EQ(stagelist::pictureStage(705), 105);
    EXPECT_EQ(stagelist::pictureStage(310), 310);
}

FriendInfo helper(int gid, int level, bool stranger) {
    return {
        .gid = gid, .name = "h" + std::to_string(gid), .level = level, .atk = 1200, .def = 30, .isStranger = stranger};
}

TEST(HelperRowsTest, TheSelfAndFriendsAreNoStrangersAndTheOrderHolds) {
    // Helper 7 comes twice, once as a friend and once as a stranger, and 99 is the player. The
    // list is already in rising order of level, which the rows have to keep.
    const std::vector<FriendInfo> list{helper(7, 2, false), helper(1, 4, true), helper(7, 5, true), helper(99, 6, true),
                                       helper(3, 9, true)};
    const HelperRows rows = helperRows(list, 99);
    ASSERT_EQ(rows.strangers.size(), 2u);
    // Of the four entries marked as strangers, 7 drops out because a friend has that gid, and 99
    // because it is the player's own.
    EXPECT_EQ(rows.strangers.front().gid, 1); // the bottom row: the lowest level
    EXPECT_EQ(rows.strangers.back().gid, 3);
    ASSERT_EQ(rows.friends.size(), 1u);
    EXPECT_EQ(rows.friends.front().gid, 7);
}

TEST(HelperRowsTest, TheLessonsCompanionsDifferOnlyByName) {
    // No names are kept for "fr", so it stands for a language that falls back to a default set,
    // which differs from the English and the traditional Chinese one.
    const auto english = lessonHelpers("en_us"), traditional = lessonHelpers("zh_tw"), other = lessonHelpers("fr");
    ASSERT_EQ(english.size(), 4u);
    for (std::size_t i = 0; i < english.size(); ++i) {
        for (const auto* list : {&traditional, &other}) {
            EXPECT_EQ((*list)[i].gid, english[i].gid);
            EXPECT_EQ((*list)[i].level, english[i].level);
            EXPECT_EQ((*list)[i].atk, english[i].atk);
            EXPECT_NE((*list)[i].name, english[i].name);
        }
        if (i > 0) {
            // The levels rise from entry to entry, the same bottom-to-top order that helperRows()
            // gives.
            EXPECT_LE(english[i - 1].level, english[i].level);
        }
    }
    EXPECT_NE(traditional[2].name, other[2].name);
}

// Keeps the payload of each notification it is subscribed to, so that a test can count the errors
// and read which command they name.
struct Listener : Lifetime {
    std::vector<NetErrorInfo> errors;
    void onError(const NotificationObserver& seen) { errors.push_back(seen.getObject().as<NetErrorInfo>()); }
};

struct StageListTest : ViewTest {
    ~StageListTest() override { forgiveFamilyPictures(); }
    // Progress and map go into the proxy before the state changes, because the screen builds its
    // list from them as it opens. The cast to a reference throws if another state came up, which
    // fails the test at once. A reference from an earlier call should not be used after the next
    // one.
    static StateSelectScene& openMap(int progress, int map) {
        DungeonsProxy& dungeons = DungeonsProxy::shared();
        dungeons.dungeonMax = progress;
        dungeons.tower.node = map;
        Framework::shared().changeState("StateSelectScene");
        return dynamic_cast<StateSelectScene&>(*Framework::shared().getCurState());
    }
    // The table's cell is only a wrapper; the stage row is its child under kRowTag.
    static CellStage& rowOf(StateSelectScene& screen, int index) {
        Node* cell = screen.getTable()->getTable()->rowAt(index);
        return dynamic_cast<CellStage&>(*cell->getChildByTag(CellStage::kRowTag));
    }
};

TEST_F(StageListTest, TheCurrentMapListsTheNewestFirstWithMopUpOnTheClearedOnes) {
    StateSelectScene& screen = openMap(305, 3);
    ASSERT_EQ(screen.getTable()->numberOfCellsInTableView(), 5);
    CellStage& newest = rowOf(screen, 0);
    EXPECT_EQ(newest.getStageId(), 305);
    // The newest stage is not cleared yet, so mClear carries the "new" picture here, and there is
    // no mop-up to offer.
    EXPECT_TRUE(newest.mClear->isVisible());
    EXPECT_TRUE(showsPicture(*newest.mClear, "saodang_new.png"));
    EXPECT_FALSE(newest.mBtnMopUp->isVisible());
    // Rows 1 to 3 are stages 304 to 302, all behind the progress.
    for (int row = 1; row < 4; ++row) EXPECT_TRUE(rowOf(screen, row).mBtnMopUp->isEnabled()) << row;
    EXPECT_EQ(screen.mDungeonName->getString(), "3. " + DungeonsProxy::getNodeName(3));
}

TEST_F(StageListTest, AnEarlierMapHasItsBossMarkedAndALaterOneIsEmpty) {
    StateSelectScene& earlier = openMap(305, 2);
    ASSERT_EQ(earlier.getTable()->numberOfCellsInTableView(), 10);
    CellStage& boss = rowOf(earlier, 0);
    EXPECT_EQ(boss.getStageId(), 210);
    // The same mClear sprite serves as the boss mark on the map's last stage, tilted by 40
    // degrees. Stage 210 is cleared at progress 305, so its mop-up shows beside the mark.
    EXPECT_TRUE(showsPicture(*boss.mClear, "boss_title.png"));
    EXPECT_EQ(boss.mClear->getRotation(), -40);
    EXPECT_TRUE(boss.mBtnMopUp->isVisible());
    EXPECT_EQ(openMap(305, 4).getTable()->numberOfCellsInTableView(), 0);
}

TEST_F(StageListTest, ARaidBossHidesTheMarkAndTheMopUp) {
    // Stage 304 is row 1 of map 3. It is cleared and would offer the mop-up, so the raid alone
    // accounts for the hidden button.
    DungeonsProxy::shared().raidBosses = {{304, {304, RaidType::Advanced}}};
    StateSelectScene& screen = openMap(305, 3);
    CellStage& raided = rowOf(screen, 1);
    EXPECT_TRUE(raided.mGoblin->isVisible());
    EXPECT_TRUE(showsPicture(*raided.mGoblin, "jingying_goblin_adv.png"));
    EXPECT_FALSE(raided.mBtnMopUp->isVisible());
    // The proxy is shared between the tests, so the raid is taken out again.
    DungeonsProxy::shared().clearRaidBoss();
}

TEST_F(StageListTest, PickingAStageNeedsEnergyThenLeadsToTheCompanionsAndBack) {
    Listener listener;
    observe(&listener, {"NetError"}, &Listener::onError);
    StateSelectScene& screen = openMap(305, 3);
    UserProxy::shared().user.energy = 0;
    // Without energy the touch ends in a NetError that names BuyEnergy, and the step stays at the
    // stages.
    screen.getTable()->tableCellTouched(*screen.getTable()->getTable()->rowAt(0), 0);
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0].cmd, "BuyEnergy");
    EXPECT_EQ(StateSelectScene::msStep, StateSelectScene::kStages);

    UserProxy::shared().user.energy = 100;
    // Row 2 of five is stage 303. The choice is kept in tower.stageId for the companions' step.
    screen.getTable()->tableCellTouched(*screen.getTable()->getTable()->rowAt(2), 2);
    EXPECT_EQ(StateSelectScene::msStep, StateSelectScene::kHelpers);
    EXPECT_EQ(DungeonsProxy::shared().tower.stageId, 303);
    ASSERT_NE(screen.getHelperContent(), nullptr);
    // The first press only goes back a step within the same scene; the second, from the stages,
    // leaves for the big map.
    screen.onBtnBack();
    EXPECT_EQ(StateSelectScene::msStep, StateSelectScene::kStages);
    EXPECT_EQ(Framework::shared().getCurStateName(), "StateSelectScene");
    screen.onBtnBack();
    EXPECT_EQ(Framework::shared().getCurStateName(), "BigMapScene");
}

TEST_F(StageListTest, AnOverfullBagOffersTheBagOnItsEquipmentTab) {
    StateSelectScene& screen = openMap(305, 3);
    EquipProxy& bag = EquipProxy::shared();
    // Two pieces of equipment in a bag for one make it overfull.
    bag.maxCount = 1;
    bag.equips = {EquipInfo{.id = 1, .templateId = 13000111}, EquipInfo{.id = 2, .templateId = 13000111}};
    // Starting from another tab makes the later change to Equip visible.
    PacketScene::msCurTab = PacketTab::Forge;
    screen.getTable()->tableCellTouched(*screen.getTable()->getTable()->rowAt(0), 0);
    EXPECT_EQ(StateSelectScene::msStep, StateSelectScene::kStages);
    auto* alert = dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog());
    ASSERT_NE(alert, nullptr);
    // The recording has to start before OK is pressed, or the request for the bag's screen would
    // be missed.
    auto& asked = recordScreens();
    alert->onBtnOk();
    EXPECT_THAT(asked, testing::Contains("PacketScene"));
    EXPECT_EQ(PacketScene::msCurTab, PacketTab::Equip);
    EXPECT_EQ(MainMenu::msCurBtn, static_cast<int>(MainTab::Equip));
    bag.equips.clear();
}

TEST_F(StageListTest, CompanionsShowTopDownAndAChosenRowWaitsForEnergy) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // The step is set before the screen opens, so it comes up on the companions without a stage
    // being touched.
    StateSelectScene::msStep = StateSelectScene::kHelpers;
    StateSelectScene& screen = openMap(305, 3);
    dungeons.tower.stageId = 305;
    dungeons.helperList = {helper(7, 3, false), helper(1, 4, true), helper(2, 7, true), helper(3, 9, true)};
    // The list is filled first and the notification posted after it, as the rows are built when it
    // arrives.
    post("DungeonGetHelperList");
    HelperContent& content = *screen.getHelperContent();
    const auto& rows = content.getRows();
    ASSERT_EQ(rows.size(), 4u);
    // The top of the list shows first: the friends above the wanderers, the highest level on top.
    EXPECT_GT(rows[3]->getPosition().y, rows[2]->getPosition().y);
    // The rows are stored from the bottom up: strangers 1, 2 and 3 by rising level, then friend 7
    // on top.
    EXPECT_EQ(rows[2]->getHelper().gid, 3);
    EXPECT_EQ(rows[0]->getHelper().gid, 1);
    EXPECT_EQ(rows[3]->mName->getString(), "h7");
    EXPECT_EQ(rows[0]->mAttack->getString(), "+1200");

    Listener listener;
    observe(&listener, {"NetError"}, &Listener::onError);
    UserProxy::shared().user.energy = 0;
    rows[1]->onBtnBg();
    // A chosen row locks its own button and no other. Its helper is already stored while the
    // energy is still missing, and the BuyEnergy notification unlocks the button.
    EXPECT_FALSE(rows[1]->mBtnBg->isEnabled());
    EXPECT_TRUE(rows[0]->mBtnBg->isEnabled());
    EXPECT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(dungeons.tower.helper.gid, 2);
    post("BuyEnergy");
    EXPECT_TRUE(rows[1]->mBtnBg->isEnabled());

    // A start that the server refuses frees the row as well; another command's refusal does not.
    UserProxy::shared().user.energy = 100;
    rows[1]->onBtnBg();
    EXPECT_FALSE(rows[1]->mBtnBg->isEnabled());
    // Both refusals carry the same code, so only the command name can decide whether the row is
    // freed.
    post(kNetError, NetErrorInfo{"BuyCoin", 0x20000015});
    EXPECT_FALSE(rows[1]->mBtnBg->isEnabled());
    post(kNetError, NetErrorInfo{"DungeonStart", 0x20000015});
    EXPECT_TRUE(rows[1]->mBtnBg->isEnabled());
}

TEST_F(StageListTest, AnEmptyHelperListShowsOnlyTheWanderersTitle) {
    StateSelectScene::msStep = StateSelectScene::kHelpers;
    StateSelectScene& screen = openMap(305, 3);
    DungeonsProxy::shared().helperList.clear();
    // Posted after the clearing, so that the content is built from an empty list.
    post("DungeonGetHelperList");
    HelperContent& content = *screen.getHelperContent();
    EXPECT_TRUE(content.getRows().empty());
    // One child means that the friends' title is left out too, not just the rows. The check also
    // guards the access to the first child below.
    ASSERT_EQ(content.mScrollView->getContainer()->getChildren().size(), 1u);
    EXPECT_EQ(dynamic_cast<Label&>(*content.mScrollView->getContainer()->getChildren()[0]).getString(), tr("Stranger"));
}

} // namespace
} // namespace velmora
