#include "engine/render/Atlas.h"

#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

// For the GL context.
using AtlasTest = DrawingTest;

// A part of a picture is opaque when every pixel that smooth sampling may read for it is: one pixel around it, within
// the picture, which ends at its own edge.
TEST_F(AtlasTest, APartIsOpaqueWhenAllThatSamplingReadsForItIs) {
    Image image(64, 48); // transparent but for the opaque square from (16, 8) to (48, 40), counted from the top
    for (int y = 8; y < 40; ++y)
        for (int x = 16; x < 48; ++x) image.at(x, y) = {10, 20, 30, 255};
    image.at(44, 12).a = 254;
    for (const AtlasUse use : {AtlasUse::Picture, AtlasUse::Glyph}) {
        const auto region = Atlas::shared().place(image, use);
        const bool noted = use == AtlasUse::Picture;
        EXPECT_FALSE(region->isOpaque());
        EXPECT_EQ(region->isOpaqueWithin({17, 9, 10, 10}), noted);
        EXPECT_FALSE(region->isOpaqueWithin({16, 8, 10, 10})) << "sampling reads the pixel before the part";
        EXPECT_FALSE(region->isOpaqueWithin({17, 9, 30, 10})) << "the one that is not wholly opaque";
        EXPECT_EQ(region->isOpaqueWithin({33, 25, 14, 14}), noted);
        EXPECT_FALSE(region->isOpaqueWithin({33, 25, 14.5f, 14})) << "a part that reaches into the rim";
    }
    Image full(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) full.at(x, y) = {1, 2, 3, x < 8 && y < 8 ? std::uint8_t{0} : std::uint8_t{255}};
    const auto region = Atlas::shared().place(full);
    EXPECT_TRUE(region->isOpaqueWithin({16, 16, 24, 24})) << "to the edge, which sampling reads again";
    EXPECT_FALSE(region->isOpaqueWithin({0, 0, 40, 40}));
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
