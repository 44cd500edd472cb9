// The raid list, a goblin's card and the call for help, with the player state filled by hand.
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"
#include "game/view/dungeon/RaidHelperDialog.h"
#include "game/view/dungeon/RaidRules.h"
#include "game/view/dungeon/RaidScene.h"
#include "game/widgets/CheckBox.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// Fills the tables with two reward brackets and the factors of both raid types, so the expected
// rewards follow from numbers seen here. The bracket for 20 has one coin entry on purpose, which
// leaves the advanced type without a value there. The fighters and helpers live in a shared proxy
// and are cleared at the end, so that the next test does not start with them.
struct RaidScreensTest : ViewTest {
    RaidScreensTest() {
        StaticDungeon& tables = StaticDungeon::shared();
        tables.goblinRewards[10] = {.id = 10, .coin = NumberList({10, 30}), .mvp = 8001, .killer = 8000};
        tables.goblinRewards[20] = {.id = 20, .coin = NumberList({40}), .mvp = 8001, .killer = 8000};
        tables.goblinFactors[RaidType::Normal] = {.life = 5, .killer = 2, .mvp = 3};
        tables.goblinFactors[RaidType::Advanced] = {.life = 15, .killer = 4, .mvp = 5};
    }
    ~RaidScreensTest() override {
        dungeons.raidFighters.clear();
        dungeons.raidHelpers.clear();
        forgiveFamilyPictures();
    }

    // The cast is to a reference, so landing in another state throws at once instead of handing
    // back a null scene.
    RaidScene& openList() {
        Framework::shared().changeState("RaidScene");
        return dynamic_cast<RaidScene&>(*Framework::shared().getCurState());
    }

    DungeonsProxy& dungeons = DungeonsProxy::shared();
};

TEST_F(RaidScreensTest, RewardsFollowTheBracketAndAreZeroWithoutTheirData) {
    // A bracket is named by the next multiple of ten above the level: 9 belongs to 10, but 10
    // already belongs to 20.
    EXPECT_EQ(raid::bracketOf(9), 10);
    EXPECT_EQ(raid::bracketOf(10), 20);
    // The raid type picks the entry in the bracket's coin list: normal takes the first, advanced
    // the second. Level 15 falls in bracket 20, whose list ends after the first, and a missing
    // entry counts as zero.
    EXPECT_EQ(raid::coinReward(RaidType::Normal, 9), 10);
    EXPECT_EQ(raid::coinReward(RaidType::Advanced, 15), 0); // the bracket's coin list is short
    EXPECT_EQ(raid::coinReward(RaidType::Normal, 9995), 0); // no such bracket
    const RaidFighter goblin{.type = RaidType::Normal, .life = 30, .level = 9};
    EXPECT_EQ(raid::challengerReward(goblin, 1, RaidMark::None), 1); // ⌈10 ÷ 30⌉
    // The share is rounded up before the factor is applied: 10 / 30 becomes 1, and the killer's
    // factor 2 makes it 2. Rounding last would turn 20 / 30 into 1.
    EXPECT_EQ(raid::challengerReward(goblin, 1, RaidMark::Killer), 2);
    // The full damage earns the whole 10 coins, and the mvp factor 3 makes it 30.
    EXPECT_EQ(raid::challengerReward(goblin, 30, RaidMark::Mvp), 30);
    // A goblin without life would mean dividing by zero, so the reward is zero before any share is
    // worked out.
    EXPECT_EQ(raid::challengerReward({.type = RaidType::Normal, .life = 0, .level = 9}, 5, RaidMark::Mvp), 0);
    EXPECT_EQ(raid::challengerReward({.type = RaidType::Normal, .life = 30, .level = 9995}, 5, RaidMark::None), 0);
}

TEST_F(RaidScreensTest, TheListShowsItsRowsAndForgetsItsTableWhenEmptied) {
    RaidScene& scene = openList();
    dungeons.raidFighters = {
        {.index = 7, .type = RaidType::Advanced, .stageId = 305, .time = 90061, .lifeCur = 0, .life = 900, .level = 12},
        {.index = 8, .type = RaidType::Normal, .stageId = 306, .time = 59, .lifeCur = 40, .life = 100, .level = 3}};
    post("GetGoblinFightList");
    // The table exists only while there are goblins to list, so it is checked before it is used.
    ASSERT_NE(scene.getTable(), nullptr);
    EXPECT_FALSE(scene.mNoneTip->isVisible());
    ListView& table = *scene.getTable()->getTable();
    ASSERT_EQ(table.getRowCount(), 2);
    // Looks the row up on each call and keeps no reference, so a check made after a redraw reads
    // whatever the table holds by then.
    auto row = [&](int i) -> RaidAidItem& {
        return dynamic_cast<RaidAidItem&>(*table.rowAt(i)->getChildByTag(RaidAidItem::kRowTag));
    };
    // The time is not split into days: 90061 seconds give 25 hours, a minute and a second.
    EXPECT_EQ(row(0).mTime->getString(), "25:01:01");
    // No life left reads as finished, whatever time remains. The divider above belongs to the
    // first row alone.
    EXPECT_EQ(row(0).mState->getString(), tr("Finish"));
    EXPECT_TRUE(row(0).mUpLine->isVisible());
    EXPECT_EQ(row(1).mState->getString(), tr("Fight"));
    EXPECT_FALSE(row(1).mUpLine->isVisible());
    // The bar works in percent: 40 of 100.
    EXPECT_FLOAT_EQ(row(1).getLifeBar()->getValue(), 40);

    // A fight redraws the touched row from the goblin of its index.
    scene.getTable()->tableCellTouched(*table.rowAt(1), 1);
    // The touch makes this goblin the current raid, and the card that opens is told through a
    // static mode that it was reached from the list.
    EXPECT_EQ(dungeons.tower.raid.index, 8);
    EXPECT_EQ(RaidBossInfoDialog::msRaidBossPos, RaidBossInfoDialog::kListMode);
    // The touch opened a card over the list, and it is closed before the list is looked at again.
    Framework::shared().getTopDialog()->close();
    dungeons.raidFighters[1].lifeCur = 0;
    post("GoblinFightBossByIndex");
    EXPECT_EQ(row(1).mState->getString(), tr("Finish"));

    // The scene gives up its table with the last goblin, so the table reference and the row helper
    // must not be used from here on.
    dungeons.raidFighters.clear();
    post("GetGoblinReward");
    EXPECT_EQ(scene.getTable(), nullptr);
    EXPECT_TRUE(scene.mNoneTip->isVisible());
    post("GoblinFightBossByIndex"); // no row is left to redraw
}

// The goblin's life is written clear of its name, however long either runs.
TEST_F(RaidScreensTest, TheLifeTextStaysClearOfTheName) {
    RaidScene& scene = openList();
    dungeons.raidFighters = {{.index = 7,
                              .type = RaidType::Advanced,
                              .stageId = 305,
                              .time = 7200,
                              .lifeCur = 101715,
                              .life = 101715,
                              .level = 47}};
    post("GetGoblinFightList");
    ASSERT_NE(scene.getTable(), nullptr);
    ListView& table = *scene.getTable()->getTable();
    auto& row = dynamic_cast<RaidAidItem&>(*table.rowAt(0)->getChildByTag(RaidAidItem::kRowTag));
    const Label& life = *row.getLifeBar()->label;
    // Makes sure that the long text with grouped digits is really there before its box is
    // measured.
    ASSERT_EQ(life.getString(), "101,715/101,715");
    // Below the name's line, so that no name, however wide its box lets it grow, can reach the life.
    EXPECT_LE(life.worldBox().top(), row.mName->worldBox().y) << row.mName->getString();
}

// The divider is chosen when a row is made: the row made for the first goblin keeps it when scrolling reuses it.
TEST_F(RaidScreensTest, AReusedRowKeepsTheDividerItWasMadeWith) {
    RaidScene& scene = openList();
    for (int i = 0; i < 14; ++i)
        dungeons.raidFighters.push_back({.index = i + 1, .stageId = 301, .time = 60, .lifeCur = 5, .life = 10});
    post("GetGoblinFightList");
    ListView& table = *scene.getTable()->getTable();
    // Kept as an address to recognise the cell later, when it stands at another index.
    const Node* first = table.rowAt(0);
    ASSERT_NE(first, nullptr);
    table.scrollToRow(13);
    // Cells are reused once their row leaves the view, so row 0 must be gone before the search
    // below means anything.
    ASSERT_EQ(table.rowAt(0), nullptr);
    int reusedAt = -1;
    for (const auto& [index, cell] : table.getRows())
        if (cell.get() == first) reusedAt = index;
    // The value stays -1 if no cell matched, and 0 would mean that the first row never moved. Past
    // zero, a visible divider can only come from how the row was made.
    ASSERT_GT(reusedAt, 0) << "scrolling should have reused the first row";
    EXPECT_TRUE(
        dynamic_cast<RaidAidItem&>(*table.rowAt(reusedAt)->getChildByTag(RaidAidItem::kRowTag)).mUpLine->isVisible());
}

// A raider's spoils: its two items join the reward picture, which moves aside with the light behind it.
TEST_F(RaidScreensTest, ARaidersSpoilsShowBothItemsBesideTheLitReward) {
    dungeons.tower.raid = {.index = 3, .type = RaidType::Normal, .lifeCur = 20, .life = 30, .level = 9};
    // The mode is static and keeps its last value, so it is set before the card opens.
    RaidBossInfoDialog::msRaidBossPos = RaidBossInfoDialog::kListMode;
    auto& card = open<RaidBossInfoDialog>("RaidBossInfoDialog");
    // Level 9 falls in bracket 10, whose first coin entry is 10.
    EXPECT_EQ(card.mReward->getString(), "10");
    card.onBtnDetail();
    EXPECT_TRUE(card.mDetailLayer->isVisible());
    // The picture and its light are moved separately, so equal positions show that neither was
    // left behind.
    EXPECT_EQ(card.mRewardGlow->getPosition(), card.mRewardImage->getPosition());
    EXPECT_LT(card.mRewardImage->getPosition().x, 320);
    EXPECT_EQ(std::ranges::count_if(card.mDetailLayer->getChildren(),
                                    [](const auto& child) { return dynamic_cast<ItemIcon*>(child.get()); }),
              2);
}

// The tick boxes rank by their own dialog: one opened above takes the touch.
TEST_F(RaidScreensTest, HelperBoxesTakeNoTouchThroughADialogAbove) {
    dungeons.tower.raid = {.index = 4, .type = RaidType::Normal};
    auto& dialog = open<RaidHelperDialog>("RaidHelperDialog");
    dungeons.raidHelpers = {{.gid = 11, .name = "Ada", .level = 9},
                            {.gid = 12, .name = "Bo", .level = 8},
                            {.gid = 13, .name = "Cy", .level = 7},
                            {.gid = 14, .name = "Di", .level = 6}};
    post("GetGobelinHelperList");
    // The helper list's request finds no server; its retry alert is not part of this test.
    HttpClient::shared().waitForAnswers();
    // Gives the retry alert time to appear, so that the loop below can close it. An alert arriving
    // later would cover the boxes and take the taps.
    frames(60);
    while (Framework::shared().getTopDialog() != &dialog) Framework::shared().getTopDialog()->close();
    frames(1);
    ASSERT_EQ(dialog.getRows().size(), 4u);
    // Helpers stand two to a line: four need two lines of 130 plus a margin of 40, which makes
    // 300.
    EXPECT_FLOAT_EQ(dialog.mScrollView->getContainer()->getContentSize().height, 40 + 2 * 130);
    CheckBox& box = *dialog.getRows()[0]->getCheckBox();
    EXPECT_TRUE(box.getIsSelect());
    // The point is taken once and tapped throughout, so the same touch is tried under the alert
    // and without it.
    const Vec2 at = middleOf(*box.getCheckedButton());

    showAlert({.text = "above"});
    frames(1);
    // The box starts ticked, so a touch that got through the alert would clear it.
    tap(at);
    EXPECT_TRUE(box.getIsSelect());
    Framework::shared().getTopDialog()->close();
    frames(1);
    tap(at);
    EXPECT_FALSE(box.getIsSelect());
    // One box is cleared but the other three are still ticked, which is enough to invite.
    EXPECT_TRUE(dialog.mBtnInvite->isEnabled());
    // Clears the boxes in code, then ticks and clears the first one by touch. The last change thus
    // comes from a tap, and with no helper left the button has to switch off.
    for (RaidHelperItem* row : dialog.getRows()) row->getCheckBox()->select(false);
    tap(at);
    tap(at);
    EXPECT_FALSE(dialog.mBtnInvite->isEnabled());
}

} // namespace
} // namespace velmora
