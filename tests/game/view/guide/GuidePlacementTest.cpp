#include <gmock/gmock.h>

#include "game/view/guide/GuidePlacement.h"

namespace velmora {
namespace {

constexpr GuideShape kShape{{600, 160}, {200, 200}};
constexpr Rect kScreen{0, 0, 640, 960};
constexpr Vec2 kWanted{20, 300};

bool overlaps(const Rect& a, const Rect& b) {
    return a.intersects(b);
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

// Whatever is kept clear, the guide stands on the screen and clear of all the tiers that she says she keeps.
void expectKeeps(const GuidePlace& place, const std::vector<std::vector<Rect>>& tiers) {
    std::vector<Rect> parts{place.panel};
    if (place.figure) parts.push_back(*place.figure);
    for (const Rect& part : parts) {
        EXPECT_TRUE(inside(part, kScreen));
        for (std::size_t tier = 0; tier < place.kept; ++tier)
            for (const Rect& kept : tiers[tier]) EXPECT_FALSE(overlaps(part, kept));
    }
    if (place.figure) {
        EXPECT_FALSE(overlaps(place.panel, *place.figure));
    }
}

TEST(GuidePlacementTest, StandsWhereTheLessonPutsHerWhenNothingIsInTheWay) {
    const GuidePlace place = placeGuide(kShape, kScreen, {{}}, kWanted);
    EXPECT_EQ(place.kept, 1U);
    EXPECT_EQ(place.scale, 1);
    EXPECT_EQ(place.panel, (Rect{20, 300, 600, 160}));
    EXPECT_EQ(place.figure, (Rect{20, 460, 200, 200})); // on the panel, at its left end
}

TEST(GuidePlacementTest, MovesToTheNearestRoomAndKeepsClearOfEveryTierThatLeavesSome) {
    struct Case {
        const char* name;
        std::vector<std::vector<Rect>> tiers;
        std::size_t kept;
    };
    const Rect text{0, 250, 640, 200};  // a text across the screen where she would stand
    const Rect frame{0, 100, 640, 600}; // a frame over most of the screen
    const Rect low{0, 150, 640, 550};   // a frame with a row of buttons under it and a title over it
    const Rect buttons{0, 0, 640, 150};
    const Rect title{0, 700, 640, 260};
    const Case cases[] = {
        {"a text where she would stand", {{text}}, 1},
        {"a frame over most of the screen", {{frame}}, 1},
        {"no room but over the buttons", {{low, title}, {buttons}}, 1},
        {"room beside the buttons", {{low}, {buttons}}, 2},
        {"no room at all", {{Rect{0, 0, 640, 960}}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GuidePlace place = placeGuide(kShape, kScreen, c.tiers, kWanted);
        EXPECT_EQ(place.kept, c.kept);
        if (place.kept > 0) expectKeeps(place, c.tiers);
    }
}

TEST(GuidePlacementTest, PutsHerPictureApartOrShrinksBeforeGivingUpATier) {
    // A band of 200 under a frame: the panel fits, her picture on it does not, but it does at the top.
    const std::vector<std::vector<Rect>> tiers{{Rect{0, 200, 640, 560}}};
    const GuidePlace place = placeGuide(kShape, kScreen, tiers, kWanted);
    EXPECT_EQ(place.kept, 1U);
    ASSERT_TRUE(place.figure);
    expectKeeps(place, tiers);
    EXPECT_GE(place.figure->y, 760);
    // Where the band is too low for the panel at full size, a smaller one fits before the frame is given up.
    const std::vector<std::vector<Rect>> lower{{Rect{0, 130, 640, 830}}};
    const GuidePlace smaller = placeGuide(kShape, kScreen, lower, kWanted);
    EXPECT_EQ(smaller.kept, 1U);
    EXPECT_LT(smaller.scale, 1);
    expectKeeps(smaller, lower);
}

TEST(GuidePlacementTest, WhereSheGivesUpATierSheCoversAsLittleOfItAsSheCan) {
    // A frame leaves a band at the bottom, where the lesson wants her and a text fills it, and one at the top, where
    // a text covers a third of it at the left: the panel goes to the top, over less of a text.
    const Rect bottomText{0, 0, 640, 200}, shortText{0, 760, 240, 200};
    const std::vector<std::vector<Rect>> tiers{{Rect{0, 200, 640, 560}}, {bottomText, shortText}};
    const GuidePlace place = placeGuide(kShape, kScreen, tiers, {20, 20});
    EXPECT_EQ(place.kept, 1U);
    expectKeeps(place, tiers);
    EXPECT_GE(place.panel.y, 760);
}

TEST(GuidePlacementTest, WhereSheCanStandDoesNotDependOnWhereTheLessonWantsHer) {
    const std::vector<std::vector<Rect>> tiers{{Rect{0, 150, 640, 700}}, {Rect{0, 0, 640, 150}}};
    for (const float y : {0.0f, 123.0f, 777.0f})
        EXPECT_EQ(placeGuide(kShape, kScreen, tiers, {20, y}).kept, placeGuide(kShape, kScreen, tiers, kWanted).kept);
}

} // namespace
} // namespace velmora
