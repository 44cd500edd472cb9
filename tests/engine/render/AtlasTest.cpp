#include "engine/render/Atlas.h"

#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

// For the GL context.
using AtlasTest = DrawingTest;

// A part of a large picture is opaque when every pixel that smooth sampling may read for it is: one pixel around it,
// within the picture, which ends at its own edge. A picture that shares a page is blended throughout, so that it
// stays in the batches of its neighbours.
TEST_F(AtlasTest, APartIsOpaqueWhenAllThatSamplingReadsForItIs) {
    Image image(400, 300); // transparent but for the opaque square from (16, 8) to (48, 40), counted from the top
    for (int y = 8; y < 40; ++y)
        for (int x = 16; x < 48; ++x) image.at(x, y) = {10, 20, 30, 255};
    image.at(44, 12).a = 254;
    const auto region = Atlas::shared().place(image);
    EXPECT_FALSE(region->isOpaque());
    EXPECT_TRUE(region->isOpaqueWithin({17, 9, 10, 10}));
    EXPECT_FALSE(region->isOpaqueWithin({16, 8, 10, 10})) << "sampling reads the pixel before the part";
    EXPECT_FALSE(region->isOpaqueWithin({17, 9, 30, 10})) << "the one that is not wholly opaque";
    EXPECT_TRUE(region->isOpaqueWithin({33, 25, 14, 14}));
    EXPECT_FALSE(region->isOpaqueWithin({33, 25, 14.5f, 14})) << "a part that reaches into the rim";
    EXPECT_FALSE(Atlas::shared().place(image, AtlasUse::Glyph)->isOpaqueWithin({17, 9, 10, 10}));

    Image full(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x) full.at(x, y) = {1, 2, 3, x < 8 && y < 8 ? std::uint8_t{0} : std::uint8_t{255}};
    const auto framed = Atlas::shared().place(full);
    EXPECT_TRUE(framed->isOpaqueWithin({276, 276, 24, 24})) << "to the edge, which sampling reads again";
    EXPECT_FALSE(framed->isOpaqueWithin({0, 0, 300, 300}));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) full.at(x, y).a = 255;
    const auto whole = Atlas::shared().place(full);
    EXPECT_TRUE(whole->isOpaque());

    // A picture read anew after a lost context may have other pixels, and its region follows them.
    full.at(150, 150).a = 0;
    Atlas::shared().contextLost();
    ASSERT_TRUE(whole->canRestore());
    whole->restore(full);
    EXPECT_FALSE(whole->isOpaque());
    EXPECT_FALSE(whole->isOpaqueWithin({140, 140, 20, 20}));
    EXPECT_TRUE(whole->isOpaqueWithin({20, 20, 120, 120}));

    Image small(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) small.at(x, y) = {1, 2, 3, 255};
    EXPECT_FALSE(Atlas::shared().place(small)->isOpaqueWithin({10, 10, 10, 10}));
}

TEST_F(AtlasTest, GlyphsAndSmallPicturesEachFillPagesOfTheirOwn) {
    Atlas& atlas = Atlas::shared();
    const Image small(20, 20);
    const auto picture = atlas.place(small);
    const auto glyph = atlas.place(small, AtlasUse::Glyph);
    const auto nextPicture = atlas.place(small);
    const auto nextGlyph = atlas.place(small, AtlasUse::Glyph);

    EXPECT_NE(&glyph->page(), &picture->page());
    EXPECT_EQ(&nextPicture->page(), &picture->page());
    EXPECT_EQ(&nextGlyph->page(), &glyph->page());
}

TEST_F(AtlasTest, NewPicturesJoinTheNewestPageRatherThanGapsOnOlderOnes) {
    Atlas& atlas = Atlas::shared();
    // Nine fill three shelves of the first page, which leaves room below them for small pictures only.
    std::vector<std::unique_ptr<AtlasRegion>> tiles;
    for (int i = 0; i < 10; ++i) tiles.push_back(atlas.place(Image(280, 280)));
    ASSERT_EQ(&tiles[8]->page(), &tiles.front()->page());
    ASSERT_NE(&tiles[9]->page(), &tiles.front()->page());

    const auto icon = atlas.place(Image(20, 20));
    EXPECT_EQ(&icon->page(), &tiles.back()->page());
}

} // namespace
} // namespace engine
