/*
 * Checks the layout and state rules of the gem view as plain functions on values, with no dialog
 * opened. The speech and highlight tests compare two FactoryState snapshots, now and before, while
 * the blocking and closing tests read a single one. Cache entries of 0 and -1 both count as waste.
 */
#include <gmock/gmock.h>

#include "game/view/gem/GemRules.h"

namespace velmora::gem {
namespace {

using testing::ElementsAre;

TEST(GemRules, OneTwoOrThreeButtonsMoveAndMoreKeepTheirPlaces) {
    EXPECT_THAT(detailButtonXs(1, 320), ElementsAre(320));
    // Two buttons stand 140 either side of the centre; three stand 160 apart with the middle one
    // on it. An empty list means that no button is moved.
    EXPECT_THAT(detailButtonXs(2, 320), ElementsAre(180, 460));
    EXPECT_THAT(detailButtonXs(3, 320), ElementsAre(160, 320, 480));
    EXPECT_TRUE(detailButtonXs(4, 320).empty());
    EXPECT_TRUE(detailButtonXs(0, 320).empty());
}

TEST(GemRules, TheCacheFillsFiveARowFromTheTop) {
    EXPECT_EQ(cellAt(0), (engine::Vec2{120, 772}));
    EXPECT_EQ(cellAt(4), (engine::Vec2{520, 772}));
    // Columns are 100 apart and rows 114, so index 5 is column 0 of the second row: y = 772 - 114
    // = 658.
    EXPECT_EQ(cellAt(5), (engine::Vec2{120, 658}));
    // The table's own cell after fourteen results: third row, last column.
    EXPECT_EQ(cellAt(14), (engine::Vec2{520, 544}));
}

TEST(GemRules, TheAppraiserWhoWorkedSpeaksOfWhatTheCacheGained) {
    struct Case {
        FactoryState now, before;
        const char* tip;
        float arrowX;
        std::optional<int> highlight;
    };
    const FactoryState fresh{.stone = -1, .identifier = 0, .passed = 0};
    for (const Case& c : {
             // Waste from the second appraiser: the one of the snapshot points, and the new cell lights up.
             Case{{-1, 0, 0, {8102, 0}}, {8203, 1, 1, {8102}}, "IdentifyerSay4", 256, 1},
             Case{{-1, 0, 0, {8305}}, {8303, 2, 1, {}}, "IdentifyerSay2", 380, 0},
             // Passed on: the appraiser before the one now at work.
             Case{{8204, 2, 1, {}}, {8202, 1, 1, {}}, "IdentifyerSay3", 256, std::nullopt},
             Case{fresh, fresh, "IdentifyerSay1", 132, std::nullopt},
             // Fewer than before (collected): nobody is new.
             Case{{-1, 0, 0, {}}, {-1, 0, 0, {8101, 0}}, "IdentifyerSay1", 132, std::nullopt},
         }) {
        const Speech speech = speechOf(c.now, c.before);
        EXPECT_EQ(speech.tip, c.tip);
        // The expected arrow is 132 + 124 × the identifier of the older snapshot: 1 gives 256 and
        // 2 gives 380.
        EXPECT_EQ(speech.arrowX, c.arrowX) << c.tip;
        EXPECT_EQ(highlightIndex(c.now, c.before), c.highlight) << c.tip;
    }
}

TEST(GemRules, AFullCacheOrNoStoneStopsOnlyWhenANewStoneIsNeeded) {
    const std::vector<int> full(kCacheSize, 8101);
    EXPECT_EQ(identifyBlock({.stone = -1, .passed = 0, .cache = full}, 5), IdentifyBlock::CacheFull);
    // A stone on the table does not help while passed is 0. With passed at 1 the work goes on,
    // even with a full cache and a second argument of 0.
    EXPECT_EQ(identifyBlock({.stone = 8102, .identifier = 1, .passed = 0, .cache = full}, 5), IdentifyBlock::CacheFull);
    EXPECT_EQ(identifyBlock({.stone = 8102, .identifier = 1, .passed = 1, .cache = full}, 0), IdentifyBlock::None);
    EXPECT_EQ(identifyBlock({.stone = -1, .passed = 0, .cache = {8101}}, 0), IdentifyBlock::NoStone);
    EXPECT_EQ(identifyBlock({.stone = -1, .passed = 0, .cache = {}}, 1), IdentifyBlock::None);
}

TEST(GemRules, ClosingAsksOnlyWhileAGemWaits) {
    EXPECT_FALSE(closeNeedsConfirm({.stone = -1, .cache = {0, 0, -1}}));
    EXPECT_FALSE(closeNeedsConfirm({.stone = 0, .cache = {}}));
    EXPECT_TRUE(closeNeedsConfirm({.stone = -1, .cache = {0, 8101}}));
    EXPECT_TRUE(closeNeedsConfirm({.stone = 8203, .cache = {}}));
    const CacheCounts counts = countCache({0, 8101, -1, 8205});
    EXPECT_EQ(counts.gems, 2);
    EXPECT_EQ(counts.waste, 2);
}

} // namespace
} // namespace velmora::gem
