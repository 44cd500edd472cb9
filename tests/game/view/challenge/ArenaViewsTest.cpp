/*
 * Checks the arena's plain rules and then its screens, with no server behind them. A test fills
 * ChallengeProxy by hand, posts the notification named after a command, and reads what the open
 * scene or dialog made of it. The order matters: these posts carry no list, so the data must be in
 * the proxy before the notification goes out. Outgoing commands are counted with sent(), whose
 * count runs on through a test, so later checks expect a total or compare with a count taken
 * earlier. The proxies are shared singletons, which is why the tests set or clear the lists they
 * depend on.
 */
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/net/NetErrors.h"
#include "game/view/challenge/ChallengeHistoryDialog.h"
#include "game/view/challenge/ChallengeItems.h"
#include "game/view/challenge/ChallengeRankDialog.h"
#include "game/view/challenge/ChallengeRules.h"
#include "game/view/challenge/ChallengeScene.h"
#include "tests/game/view/friend/SocialFixture.h"

namespace velmora {
namespace {

// The first ranked row is 164 high and each further one adds 101, so five rows give 568. The
// formula has no special case for zero: no rows give 164 - 101 = 63. In the ranking the first
// three rows are 87 high and later ones 80, so five give 3 * 87 + 2 * 80 = 421. rankRowHeight
// takes an index that starts at zero, hence 87 for 2 but 80 for 3.
TEST(ArenaRules, ListHeightsFollowTheirRows) {
    EXPECT_EQ(rankedListHeight(5), 164 + 4 * 101);
    EXPECT_EQ(rankedListHeight(1), 164);
    EXPECT_EQ(rankedListHeight(0), 63); // an empty reply
    EXPECT_EQ(rankListHeight(3), 261);
    EXPECT_EQ(rankListHeight(5), 421);
    EXPECT_EQ(rankRowHeight(2), 87);
    EXPECT_EQ(rankRowHeight(3), 80);
}

// 90061 seconds are a day, an hour, a minute and a second, and the text keeps just the whole day.
// Under a day it becomes a clock, and a moment already past is held at zero instead of showing a
// negative time.
TEST(ArenaRules, ThePayoutCountsDownInDaysThenInHours) {
    EXPECT_EQ(payoutCountdownText(90061), tr("TimeLater", 1));
    EXPECT_EQ(payoutCountdownText(3661), "01:01:01");
    EXPECT_EQ(payoutCountdownText(-5), "00:00:00");
}

TEST(ArenaRules, AttemptsAndTheChallengeRule) {
    // With 7 below the 8 it takes, the attempts do not matter and the text is a bare "0". Once 8
    // is reached, it shows allowed minus used over the daily number: 5 - 2 = 3, so "3/5".
    EXPECT_EQ(attemptsText(7, 8, 2, 5, 5), "0");
    EXPECT_EQ(attemptsText(8, 8, 2, 5, 5), "3/5");
    EXPECT_EQ(attemptsText(30, 8, 0, 7, 5), "7/5"); // bought attempts may pass the daily number
    const struct {
        // The cool-down is looked at before the attempts: with both in the way (end 101 at time
        // 100, 5 of 5 used) the step is still ClearCoolDown. Buying comes up once the used
        // attempts reach the allowed ones, so 4 of 5 may still fight.
        std::int64_t now, coolDownEnd;
        int used, allowed;
        ChallengeStep step;
    } cases[] = {{100, 100, 0, 5, ChallengeStep::Fight}, // ending now has ended
                 {100, 101, 0, 5, ChallengeStep::ClearCoolDown},
                 {100, 101, 5, 5, ChallengeStep::ClearCoolDown},
                 {100, 0, 4, 5, ChallengeStep::Fight},
                 {100, 0, 5, 5, ChallengeStep::BuyAttempts}};
    for (const auto& c : cases) EXPECT_EQ(challengeStep(c.now, c.coolDownEnd, c.used, c.allowed), c.step) << c.used;
}

TEST(ArenaRules, TheProjectedPlaceOfTodaysPoints) {
    // Points run from the highest down. A tie takes the first of the equal places, so 700 lands on
    // 2 and not 3. Points below the whole list give Later with the list's length, here 4, and an
    // empty list gives None with place 0.
    const std::vector<int> day{900, 700, 700, 400};
    const struct {
        std::vector<int> points;
        int mine;
        ProjectedPlace::Kind kind;
        int place;
    } cases[] = {{day, 700, ProjectedPlace::At, 2},
                 {day, 400, ProjectedPlace::At, 4},
                 {day, 300, ProjectedPlace::Later, 4},
                 {{100}, 150, ProjectedPlace::At, 1},
                 {{}, 150, ProjectedPlace::None, 0}};
    for (const auto& c : cases) {
        const ProjectedPlace place = projectedPlace(c.points, c.mine);
        EXPECT_EQ(place.kind, c.kind) << c.mine;
        EXPECT_EQ(place.place, c.place) << c.mine;
    }
}

TEST_F(SocialViewTest, TheTipOfTodaysPointsNeedsARowAndAFormatForItsKind) {
    EXPECT_EQ(integralTip(nullptr), "");
    const xmlIntegral coins{.type = 0, .honour = 20, .bonus = 3000};
    // The tip's type is an index into these "|"-separated formats. The count is asserted first
    // because kinds[0] and kinds[3] are read below, and because it makes type 9 lie outside the
    // list.
    const std::vector<std::string> kinds = StringUtil::split(tr("IntegralRewardKey"), "|");
    ASSERT_EQ(kinds.size(), 4u);
    // The first format takes its amount as text with grouped digits, while the fourth takes a
    // plain number, so the two kinds cannot share one formatting call.
    EXPECT_EQ(integralTip(&coins), tr("HonourCanGetReward", 20, formatText(kinds[0], "3,000")));
    const xmlIntegral wishes{.type = 3, .honour = 50, .bonus = 40};
    EXPECT_EQ(integralTip(&wishes), tr("HonourCanGetReward", 50, formatText(kinds[3], 40)));
    const xmlIntegral unknown{.type = 9, .honour = 50, .bonus = 40};
    EXPECT_EQ(integralTip(&unknown), "");
}

// Rank, gid and name all follow from the one number, so a row can be traced back to its opponent:
// rank 12 is "Foe12" with gid 512.
ChallengeEnemyInfo enemy(int rank) {
    return {.rank = rank, .gid = 500 + rank, .name = "Foe" + std::to_string(rank), .level = 10};
}

// How wide a card's drawn frame is.
constexpr float kCardFrame = 6;

// Enters the scene on its ranked tab. msCurTab is static and outlives a scene, so it is set before
// changeState; otherwise a tab chosen by an earlier test would decide which list opens. The scene
// pointer is null if the framework landed in another state.
struct ArenaSceneTest : SocialViewTest {
    ArenaSceneTest() {
        UserProxy::shared().user.level = 30;
        ChallengeScene::msCurTab = ChallengeScene::kRanked;
        Framework::shared().changeState("ChallengeScene");
        scene = dynamic_cast<ChallengeScene*>(Framework::shared().getCurState());
    }
    // Replaces the opponents and then announces the answer. Ranks start at 10, so the row at index
    // i shows rank 10 + i.
    void answerList(int count) {
        ChallengeProxy::shared().enemies.clear();
        for (int i = 0; i < count; ++i) ChallengeProxy::shared().enemies.push_back(enemy(10 + i));
        post("GetPvpChallengeList");
    }
    ChallengeScene* scene = nullptr;
};

// Each list gets as many rows as it has opponents, however long the one before.
TEST_F(ArenaSceneTest, TheRowsFollowTheLengthOfEachList) {
    EXPECT_EQ(sent("GetPvpChallengeList"), 1);
    // One scene takes the lists in turn, so the counts cover growing, shrinking, emptying and
    // filling again after empty. Rows left over from the list before would break the count below.
    for (const int count : {5, 8, 3, 0, 6}) {
        answerList(count);
        ASSERT_EQ(std::ssize(scene->getShownRows()), count);
        EXPECT_EQ(scene->mScrollView->getContainerSize().height, rankedListHeight(count));
        // An empty list has no row 0 to look at. In the others the first row starts out expanded.
        if (count > 0) {
            EXPECT_NE(dynamic_cast<ChallengeScaleItem*>(scene->getShownRows()[0]), nullptr);
        }
    }
    // A tap expands that row and keeps the others plain, each overlapping the one above by 2.
    auto& third = dynamic_cast<ChallengeItem&>(*scene->getShownRows()[2]);
    // After this the rows are fetched again, because the tap changes which of them is the expanded
    // one.
    third.onBtnBg();
    EXPECT_EQ(scene->getSelectIndex(), 2);
    const std::vector<Node*>& rows = scene->getShownRows();
    EXPECT_NE(dynamic_cast<ChallengeScaleItem*>(rows[2]), nullptr);
    EXPECT_EQ(dynamic_cast<ChallengeScaleItem&>(*rows[2]).getInfo().rank, 12);
    // Six rows give 164 + 5 * 101 = 669, and y is counted from the bottom up. The tops step down
    // by 103, 101 and then 162 for the expanded row, which puts row 2 at 303. That leaves exactly
    // 3 * 101 for the three plain rows below it.
    const float height = rankedListHeight(6);
    EXPECT_EQ(rows[0]->getPosition().y, height - 103);
    EXPECT_EQ(rows[1]->getPosition().y, height - 103 - 101);
    EXPECT_EQ(rows[2]->getPosition().y, height - 103 - 101 - 162);
}

// A strong opponent's life, the longest of his figures, stays on his card, clear of its frame, in either list.
TEST_F(ArenaSceneTest, EveryFigureOfACardLiesClearOfItsFrame) {
    ChallengeEnemyInfo strong = enemy(3);
    strong.atk = 123456;
    strong.def = 123456;
    strong.life = 1234567;
    ChallengeProxy::shared().enemies = {strong, enemy(4)};
    post("GetPvpChallengeList");
    Node& top = *scene->getShownRows()[0];
    // The first child is the card's drawn frame, against which the texts are measured. The lower
    // bound on the returned number keeps the check from passing on a card where no texts were
    // found.
    EXPECT_GE(expectTextsClearOfEdge(top, *top.getChildren().front(), kCardFrame), 7);

    scene->onTab(*scene->mTab2);
    ChallengeProxy& arena = ChallengeProxy::shared();
    // One entry in each of the three lists means that whichever opponent a slot picks, it shows
    // the long figures.
    arena.freedomLower = {strong};
    arena.freedomMiddle = {strong};
    arena.freedomHigher = {strong};
    post("PvpGetFreedomList");
    for (Node* block : scene->mDiffNode)
        EXPECT_GE(expectTextsClearOfEdge(*block, *block->getChildren().front(), kCardFrame), 7);
}

// A reply that cannot fill the three slots is not asked for again by itself: Refresh or the tab asks.
TEST_F(ArenaSceneTest, AFreeListTooShortWaitsForRefresh) {
    // The shared proxy may still hold opponents from elsewhere, and with those the reply would not
    // be too short.
    ChallengeProxy::shared().clearFreedomEnemyList();
    scene->onTab(*scene->mTab2);
    EXPECT_EQ(sent("PvpGetFreedomList"), 1);
    // Two short replies in a row: a scene that answered a short list with a new request would
    // raise the count here, and against a server it would go on asking.
    post("PvpGetFreedomList");
    post("PvpGetFreedomList");
    EXPECT_EQ(sent("PvpGetFreedomList"), 1);
    EXPECT_TRUE(scene->mBtnRefresh->isVisible());
    EXPECT_TRUE(scene->mBtnRefresh->isEnabled());
    for (Node* block : scene->mDiffNode) EXPECT_FALSE(block->isVisible());
    // An empty row ignores its button.
    scene->mFreedomItem[0]->onBtnChallenge();
    EXPECT_EQ(sent("PvpFreedomChallengePlayer"), 0);

    scene->onBtnRefresh();
    EXPECT_EQ(sent("PvpGetFreedomList"), 2);
    ChallengeProxy& arena = ChallengeProxy::shared();
    // Each slot draws on its own list, so all three need at least one opponent. The second entry
    // in the middle list must not add a fourth to the chosen ones.
    arena.freedomLower = {enemy(1)};
    arena.freedomMiddle = {enemy(2), enemy(3)};
    arena.freedomHigher = {enemy(4)};
    post("PvpGetFreedomList");
    ASSERT_EQ(scene->getFreedomList().size(), 3u);
    for (Node* block : scene->mDiffNode) EXPECT_TRUE(block->isVisible());
    EXPECT_TRUE(scene->mFreedomItem[2]->mBtnChallenge->isEnabled());
}

// The ranking builds the rows in view and a few ahead, the rest as the player scrolls; a row built for a medal and
// shown again for a lower rank shows only that rank's pictures and tap area.
TEST_F(SocialViewTest, TheRankingBuildsTheRowsInViewAndEachRowShowsOnlyItsOwnRank) {
    auto& dialog = open<ChallengeRankDialog>("ChallengeRankDialog");
    EXPECT_EQ(sent("GetPvpRank"), 1);
    // A reference into the proxy, not a copy: the swap of names further down and the lambda that
    // reads ranks[3] both work on the data that the dialog shows.
    std::vector<ChallengeRank>& ranks = ChallengeProxy::shared().ranks;
    ranks.clear();
    // Odd ranks are male and even ones female, so neighbouring rows differ and a reused row has to
    // change its picture.
    for (int rank = 1; rank <= 30; ++rank)
        ranks.push_back({.position = rank,
                         .gid = 100 + rank,
                         .name = "Rival" + std::to_string(rank),
                         .level = 40,
                         .sex = rank % 2 ? Sex::Male : Sex::Female,
                         .status = RankTrend::Risen});
    post("GetPvpRank");
    ListView& list = *dialog.mScrollView;
    EXPECT_EQ(list.getContainerSize().height, rankListHeight(30));
    // Far fewer than the 30 ranks: building one row for each entry would fail here. rowAt gives
    // null for an index that has no row at the moment.
    EXPECT_LE(list.getRows().size(), 14u);
    ASSERT_NE(dialog.rowAt(0), nullptr);
    EXPECT_EQ(dialog.rowAt(29), nullptr);
    // The content is 3 * 87 + 27 * 80 = 2421 high. Row 0 sits at 2421 - 87 = 2334, and row 3, the
    // first of the lower ones, at 2421 - 261 - 80 = 2080.
    EXPECT_EQ(dialog.rowAt(0)->getPosition().y, rankListHeight(30) - 87);
    EXPECT_EQ(dialog.rowAt(3)->getPosition().y, rankListHeight(30) - 3 * 87 - 80);
    list.scrollToRow(29);
    ASSERT_NE(dialog.rowAt(29), nullptr);
    for (const int index : {0, 1, 2}) EXPECT_EQ(dialog.rowAt(index), nullptr) << "their rows went to lower ranks";
    for (const auto& [index, node] : list.getRows()) {
        const ChallengeRankItem& row = *dialog.rowAt(index);
        // Pictures that do not apply are taken out of the row and not just hidden, so the parent
        // tells which are shown. The row has to keep the detached ones alive, since they are put
        // back when it shows a medal rank again.
        EXPECT_EQ(row.mRank->getParent(), &row) << index;
        EXPECT_EQ(row.mRank->getString(), trGrouped("%dth", index + 1));
        for (const Sprite* medal : {row.mFirst, row.mSecond, row.mThird}) EXPECT_EQ(medal->getParent(), nullptr);
        // The index is one less than the rank, so an even index is an odd rank and therefore male.
        EXPECT_EQ(row.mMan->getParent() != nullptr, index % 2 == 0) << index;
        EXPECT_EQ(row.mWomen->getParent() != nullptr, index % 2 == 1) << index;
        EXPECT_FALSE(row.mBtnAllBg->isVisible()) << index;
        EXPECT_TRUE(row.mBtnHalfBg->isVisible() && row.mBtnHalfBg->isEnabled()) << index;
        EXPECT_EQ(row.mName->getString(), "Rival" + std::to_string(index + 1));
    }
    // Scrolled back by hand, and shown again from the top by a new reply while scrolled to the end.
    const auto expectTheTop = [&] {
        const ChallengeRankItem& first = *dialog.rowAt(0);
        EXPECT_EQ(first.mFirst->getParent(), &first);
        EXPECT_EQ(first.mRank->getParent(), nullptr);
        EXPECT_TRUE(first.mBtnAllBg->isVisible());
        EXPECT_FALSE(first.mBtnHalfBg->isVisible());
        const ChallengeRankItem& fourth = *dialog.rowAt(3);
        // The fourth row is the first without a medal, so it shows whether a row that last served
        // another rank was switched over completely.
        EXPECT_EQ(fourth.mFirst->getParent(), nullptr);
        EXPECT_EQ(fourth.mRank->getString(), trGrouped("%dth", 4));
        EXPECT_EQ(fourth.mName->getString(), ranks[3].name);
    };
    list.scrollToRow(0);
    expectTheTop();
    list.scrollToRow(29);
    // With the names swapped, a row that was not filled again would show the wrong one. The reply
    // must also bring the list back to the top by itself, since nothing scrolls it before the
    // check.
    std::swap(ranks[0].name, ranks[3].name);
    post("GetPvpRank");
    expectTheTop();
}

TEST_F(SocialViewTest, AnotherPlayersNameInTheLogIsShownAsItIs) {
    for (const std::string& name : kOddTexts) {
        // The row is used without its dialog. Ref keeps it alive for the loop's body, and refresh
        // comes after setInfo because it draws from the stored record.
        const Ref<ChallengeHistoryItem> row = ChallengeHistoryItem::create();
        row->setInfo({.time = 0, .name = name, .isDefender = true, .result = 1});
        row->refresh();
        EXPECT_NE(row->mContent->getString().find(name), std::string::npos) << name;
    }
}

// A replay asked for holds the row until its answer or its refusal: a second tap sends nothing, a tap after either
// asks again; another command's refusal leaves it waiting.
TEST_F(SocialViewTest, ARowWaitsForItsReplayUntilTheAnswerOrARefusal) {
    const Ref<ChallengeHistoryItem> row = ChallengeHistoryItem::create();
    row->setInfo({.time = 0, .name = "Mormina", .result = 1, .index = 3, .hasReplay = true});
    row->refresh();
    const auto tapped = [&] {
        // Compares with the count before the tap, so the result is 1 if this tap sent a request
        // and 0 if it was ignored.
        const long asked = sent("GetPvpHistoryRound");
        row->onBtnPlay();
        return sent("GetPvpHistoryRound") - asked;
    };
    EXPECT_EQ(tapped(), 1);
    EXPECT_EQ(tapped(), 0);
    // This command's name is the beginning of the one the row waits for, so the row has to compare
    // the whole name and not a prefix.
    post(kNetError, NetErrorInfo{"GetPvpHistory", 1});
    EXPECT_EQ(tapped(), 0);
    post(kNetError, NetErrorInfo{"GetPvpHistoryRound", 1});
    EXPECT_FALSE(row->isBusy());
    EXPECT_EQ(tapped(), 1);
    post("GetPvpHistoryRound");
    EXPECT_EQ(tapped(), 1);
}

// The answer that the dialog asks for on opening fills the rows that the opening built; it builds none again.
TEST_F(SocialViewTest, TheHistorysAnswerFillsTheRowsItOpenedWith) {
    const auto fights = [](const std::string& name) {
        std::vector<ChallengeHistory> records(20);
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i] = {.time = static_cast<std::int64_t>(i), .name = name + std::to_string(i), .result = 1};
        return records;
    };
    // The history is filled before the dialog opens so that there are rows for the answer to
    // reuse.
    ChallengeProxy::shared().history = fights("before ");
    auto& dialog = open<ChallengeHistoryDialog>("ChallengeHistoryDialog");
    EXPECT_EQ(sent("GetPvpHistory"), 1);
    ListView& list = *dialog.getTable()->getTableView();
    // Remembers which node stood at each index. Comparing addresses afterwards tells a refilled
    // row from a rebuilt one, which the text alone could not.
    std::map<int, const Node*> built;
    for (const auto& [index, row] : list.getRows()) built[index] = row.get();
    // With no rows at the start, the loop below would have nothing to compare and would pass for
    // nothing.
    ASSERT_FALSE(built.empty());
    ChallengeProxy::shared().history = fights("after ");
    post("GetPvpHistory");
    ASSERT_EQ(list.getRows().size(), built.size());
    for (const auto& [index, row] : list.getRows()) {
        EXPECT_EQ(row.get(), built[index]) << index;
        const std::string shown = static_cast<const ChallengeHistoryItem&>(*row).mContent->getString();
        EXPECT_NE(shown.find("after " + std::to_string(index)), std::string::npos) << shown;
    }
}

// Whatever the answer's length, the refilled list holds its fights, "none" shows for an empty one, and a row's play
// button replays the fight that the row shows now.
TEST_F(SocialViewTest, ARefilledHistoryShowsAndReplaysTheAnswersFights) {
    // The numbers start at first, so the old list (from 100) and the answer (from 500) never share
    // a name or an index, and a stale row gives itself away.
    const auto fights = [](std::size_t count, int first) {
        std::vector<ChallengeHistory> records(count);
        for (std::size_t i = 0; i < count; ++i)
            records[i] = {.time = static_cast<std::int64_t>(i),
                          .name = "fighter " + std::to_string(first + static_cast<int>(i)),
                          .result = 1,
                          .index = first + static_cast<int>(i),
                          .hasReplay = true};
        return records;
    };
    // The pairs are shrinking, emptying, growing, and filling a list that opened empty.
    for (const auto& [before, after] : {std::pair<std::size_t, std::size_t>{20, 3}, {20, 0}, {3, 20}, {0, 20}}) {
        ChallengeProxy& arena = ChallengeProxy::shared();
        arena.history = fights(before, 100);
        auto& dialog = open<ChallengeHistoryDialog>("ChallengeHistoryDialog");
        arena.history = fights(after, 500);
        post("GetPvpHistory");
        ListView& list = *dialog.getTable()->getTableView();
        ASSERT_EQ(list.getRowCount(), static_cast<int>(after)) << before << " then " << after;
        EXPECT_EQ(dialog.mNone->isVisible(), after == 0);
        for (const auto& [index, row] : list.getRows())
            EXPECT_LT(index, static_cast<int>(after)) << before << " then " << after;
        // An empty list has no last row, and std::prev on its end would be undefined.
        if (after == 0) continue;
        // The last row built at the moment, which in a list of 20 need not be row 19.
        const int last = std::prev(list.getRows().end())->first;
        auto& item = static_cast<ChallengeHistoryItem&>(*list.rowAt(last));
        EXPECT_NE(item.mContent->getString().find("fighter " + std::to_string(500 + last)), std::string::npos);
        const long asked = sent("GetPvpHistoryRound");
        item.onBtnPlay();
        EXPECT_EQ(sent("GetPvpHistoryRound"), asked + 1);
        ASSERT_TRUE(arena.replay.has_value());
        // A button still tied to the old record would ask for 100 + last.
        EXPECT_EQ(arena.replay->index, 500 + last) << before << " then " << after;
        dialog.close();
    }
}

} // namespace
} // namespace velmora
