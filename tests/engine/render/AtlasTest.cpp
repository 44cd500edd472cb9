#include "engine/render/Atlas.h"

#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

// For the GL context.
using AtlasTest = DrawingTest;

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
