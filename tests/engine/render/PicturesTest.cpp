/*
 * Draws sprites, sheets, animations, nine-slices, bars and particles from painted files and checks
 * the pixels that come out. Several tests share one trick: they draw, overwrite the file in
 * another color and draw again, so the old color proves that the picture was not read a second
 * time. ReadiedPicturesTest sets the decoder's budget to zero, which leaves the placed levels of a
 * picture as what can still show the old color. The tests near the end cover files that change,
 * vanish or make no sense.
 */
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Decoder.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/storage/Disk.h"
#include "engine/storage/Files.h"
#include "engine/text/AtlasLabel.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using PicturesTest = DrawingTest;
using testing::Contains;
using testing::HasSubstr;

// Leaves out the XML header and the doctype; the sheets and particle files below are written this
// way.
std::string plist(std::string_view entries) {
    return fmt::format("<plist><dict>{}</dict></plist>", entries);
}

// The value goes in as it is, without escaping, so the text of other entries can be nested by
// giving "dict" as the kind.
std::string entry(std::string_view key, std::string_view value, std::string_view kind = "string") {
    return fmt::format("<key>{0}</key><{2}>{1}</{2}>", key, value, kind);
}

// A sheet of one frame, on a picture that is always sheet.png. The rectangle is text in the form
// {{x,y},{width,height}}, with y counted from the top.
std::string sheet(std::string_view frame, std::string_view rect) {
    return plist(entry("frames", entry(frame, entry("frame", rect), "dict"), "dict") +
                 entry("metadata", entry("textureFileName", "sheet.png"), "dict"));
}

TEST_F(PicturesTest, ANewImageBringsItsSizeAndANewTextureDoesNot) {
    writePicture("small.png", 10, kRed);
    writePicture("wide.jpg", 60, 20, [](int, int) { return kGreen; });
    Sprite* sprite = place(Sprite::create("small.png"), {});
    // The sprite keeps its 10 by 10, so the whole 60 by 20 picture is squeezed into that square.
    // setImage, further down, takes the new size as well.
    sprite->setTexture("wide.jpg");
    draw();
    EXPECT_EQ(inkBox(), (Rect{0, 0, 10, 10}));
    EXPECT_THAT(colorAt(5, 5), isColor(0, 255, 0));
    sprite->setImage("wide.jpg");
    EXPECT_EQ(sprite->getContentSize(), (Size{60, 20}));
}

TEST_F(PicturesTest, FramesOfADenseSheetAreInUnitsFlipAndOutliveAPurge) {
    // The pictures listed here have two pixels to a unit, so the 80 by 80 sheet measures 40 by 40
    // units.
    writeFile("images/density.txt", "other.png\nsheet.png\n");
    // In pixels, the frame spans x from 40 to 80 and y from 0 to 40. Its top left quarter is red
    // and the rest green; the blue around it would show up if the rectangle were read in pixels.
    writePicture("sheet.png", 80, 80, [](int x, int y) {
        return x < 40 || y >= 40 ? kBlue : x < 60 && y < 20 ? kRed : kGreen;
    });
    writeFile("sheet.plist", sheet("corner", "{{20,0},{20,20}}"));
    SpriteFrameCache::shared().addSheet("sheet.plist");
    // Comes before the sprites are made, while no node holds the sheet, so the frames have to find
    // their picture again by themselves.
    TextureCache::shared().purge();
    place(Sprite::createWithFrame("corner"), {});
    place(Sprite::createWithFrame("corner"), {20, 0})->setFlipX(true);
    place(Sprite::createWithFrame("corner"), {40, 0})->setFlipY(true);

    draw();
    EXPECT_EQ(inkBox(), (Rect{0, 0, 60, 20}));
    // The red quarter tells the three apart: it sits at the top left of the plain sprite, at the
    // top right of the one flipped across, and at the bottom left of the one flipped upside down.
    for (const auto& [x, y] : {std::pair{0, 19}, {39, 19}, {40, 0}}) EXPECT_THAT(colorAt(x, y), isColor(255, 0, 0));
    for (const auto& [x, y] : {std::pair{0, 0}, {20, 19}, {40, 19}}) EXPECT_THAT(colorAt(x, y), isColor(0, 255, 0));
}

TEST_F(PicturesTest, ASheetsFramesMayLieOnPicturesOfTheirOwnAndOnlyThoseDrawnAreRead) {
    writePicture("sheet.png", 20, kRed);
    // The frame is the right half. Blue on the left would show if its rectangle were not applied
    // to this picture.
    writePicture("sheet_green.png", 40, 20, [](int x, int) { return x < 20 ? kBlue : kGreen; });
    writePicture("sheet_blue.png", 20, kBlue);
    // With an empty page the frame names no picture of its own and falls back on the one in the
    // sheet's metadata.
    const auto at = [](std::string_view name, std::string_view rect, std::string_view page) {
        return entry(name, entry("frame", rect) + (page.empty() ? "" : entry("texture", page)), "dict");
    };
    writeFile("sheet.plist",
              plist(entry("frames",
                          at("red", "{{0,0},{20,20}}", "") + at("green", "{{20,0},{20,20}}", "sheet_green.png") +
                              at("blue", "{{0,0},{20,20}}", "sheet_blue.png"),
                          "dict") +
                    entry("metadata", entry("textureFileName", "sheet.png"), "dict")));
    SpriteFrameCache::shared().addSheet("sheet.plist");
    place(Sprite::createWithFrame("green"), {});
    place(Sprite::createWithFrame("red"), {20, 0});
    draw();
    EXPECT_THAT(colorAt(10, 10), isColor(0, 255, 0));
    EXPECT_THAT(colorAt(30, 10), isColor(255, 0, 0));
    // Asked after drawing: the page of the green frame has been loaded, while that of the blue
    // one, which no sprite shows, has not.
    EXPECT_TRUE(TextureCache::shared().has("sheet_green.png"));
    EXPECT_FALSE(TextureCache::shared().has("sheet_blue.png"));
}

TEST_F(PicturesTest, AnAnimationShowsFramesOfSheetsAndFilesInTurnAndStaysOnTheLast) {
    writePicture("sheet.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
    writeFile("sheet.plist", sheet("walk", "{{20,0},{20,20}}"));
    SpriteFrameCache::shared().addSheet("sheet.plist");
    writePicture("rest.png", 20, kBlue);
    // Starts out blue, so the green at 0.05 seconds shows that the first frame of the animation is
    // set without waiting for its 0.1 seconds to pass.
    Sprite* walker = place(Sprite::create("rest.png"), {});
    walker->runAction(act::animate(0.1f, {"walk", "rest.png", "walk"}));
    Director::shared().update(0.05f);
    const auto expectColor = [&](int r, int g, int b) {
        draw();
        EXPECT_THAT(colorAt(10, 10), isColor(r, g, b));
    };
    expectColor(0, 255, 0);
    Director::shared().update(0.1f);
    expectColor(0, 0, 255);
    // The time is now 0.65 seconds, well past the three frames of 0.1 each, so the action has
    // ended and left its last frame in place.
    Director::shared().update(0.5f);
    expectColor(0, 255, 0);
    EXPECT_EQ(walker->numberOfRunningActions(), 0);
}

TEST_F(PicturesTest, AMinifiedPictureIsAveragedAndAnUnsmoothedOneKeepsItsEdges) {
    // One column in four is red. At a quarter of the size a pixel averages four columns, which
    // gives 255 / 4 = 64 of red and 191 of blue.
    writePicture("lines.png", 64, 64, [](int x, int) { return x % 4 == 0 ? kRed : kBlue; });
    place(Sprite::create("lines.png"), {})->setScale(0.25f);
    Sprite* blocky = place(Sprite::create("lines.png"), {0, 100});
    // Enlarged 8 times, the first column covers x from 0 to 8. Without smoothing, pixel 7 is pure
    // red and pixel 8 pure blue, with no blend between them.
    blocky->setScale(8);
    blocky->setSmooth(false);
    draw();
    EXPECT_THAT(colorAt(8, 8), isColor(64, 0, 191));
    EXPECT_THAT(colorAt(7, 110), isColor(255, 0, 0));
    EXPECT_THAT(colorAt(8, 110), isColor(0, 0, 255));
}

// A figure that grows as it strikes, a prize that shrinks as it flies off: the other levels are made from the
// pixels of the first drawing, not read and decoded again in their frame.
TEST_F(PicturesTest, APictureDrawnLargerOrSmallerLaterIsNotDecodedAgain) {
    writePicture("figure.png", 64, 64, [](int x, int) { return x % 4 == 0 ? kRed : kBlue; });
    Sprite* figure = place(Sprite::create("figure.png"), {});
    draw();
    // From here on a second reading of the file would show as green.
    writePicture("figure.png", 64, kGreen);
    figure->setScale(2);
    draw();
    // At twice the size the red column covers x 0 and 1, and x = 4 falls on the third column,
    // which is blue.
    EXPECT_THAT(colorAt(4, 4), isColor(0, 0, 255));
    EXPECT_THAT(colorAt(0, 4), isColor(255, 0, 0));
    figure->setScale(0.25f);
    draw();
    EXPECT_THAT(colorAt(8, 8), isColor(64, 0, 191));
}

// With no decoded pixels kept, a level that no frame placed ahead would be read again from the changed file.
struct ReadiedPicturesTest : PicturesTest {
    // The decoder is shared with the other tests, so the destructor has to put the default budget
    // back.
    ReadiedPicturesTest() { Decoder::shared().setBudget(0); }
    ~ReadiedPicturesTest() override { Decoder::shared().setBudget(Decoder::kDefaultBudget); }
};

TEST_F(ReadiedPicturesTest, APictureReadiedToGrowIsPlacedAtItsLargestInTheFirstFrame) {
    writeFile("images/density.txt", "figure.png\n");
    writePicture("figure.png", 64, kBlue);
    Sprite* figure = place(Sprite::create("figure.png"), {});
    // Announces the growth before the first frame, the last one drawn while the file is still
    // blue.
    figure->readyToGrow(2);
    draw();
    writePicture("figure.png", 64, kGreen);
    figure->setScale(2);
    draw();
    // At two pixels to a unit the sprite is 32 units wide, and 64 after scaling. The point (40,
    // 40) is covered only in the grown state.
    EXPECT_THAT(colorAt(40, 40), isColor(0, 0, 255));
}

// A prize that swells, settles and shrinks away as it flies to the bag, a pulse, a shrink by a factor, a swell played
// backwards, a shrink under a parent that is itself scaled (the picture draws at the product): the levels of
// detail that the action will draw are placed in the frame that began it, so no later frame reads the picture again
// (the file changes after that frame, and a level placed later would show the change).
TEST_F(ReadiedPicturesTest, AnActionThatScalesANodePlacesEveryLevelItWillDrawInTheFrameThatBeganIt) {
    using namespace act;
    struct Case {
        const char* name;
        float startScale;
        // A function, because a row needs two fresh actions: one to measure its reach and one to
        // run.
        std::function<Ref<Action>()> action;
        float least, most; // of the larger of the node's scales, on the way
        float parentScale = 1;
        bool digits = false; // the prize is a line of digits drawn from a grid, as an item's count
    };
    // In "swells backwards, then halves" the reversed action runs from 2 down to 1, and the second
    // one goes on from there to 0.5, so the reach is 0.5 to 2 although the node starts at 1.
    const Case cases[] = {
        {"settles then shrinks away", 1.4f,
         [] {
             return sequence(easeElasticOut(scaleTo(0.4f, 1), 0.8f), delay(0.1f),
                             spawn(scaleTo(0.3f, 0.05f), moveTo(0.3f, {0, 0})));
         },
         0.05f, 1.4f},
        {"pulses", 0.5f, [] { return repeatForever(sequence(scaleTo(0.3f, 3), scaleTo(0.3f, 0.5f))); }, 0.5f, 3},
        {"shrinks by a factor", 1, [] { return scaleBy(0.5f, 0.1f); }, 0.1f, 1},
        {"swells backwards, then halves", 1, [] { return sequence(reverse(scaleTo(0.2f, 2)), scaleBy(0.2f, 0.5f)); },
         0.5f, 2},
        {"shrinks under a parent at half its size", 1, [] { return scaleTo(0.3f, 0.5f); }, 0.5f, 1, 0.5f},
        {"a count that shrinks away", 1, [] { return scaleTo(0.3f, 0.05f); }, 0.05f, 1, 1, true},
    };
    for (const Case& c : cases) {
        // Begins with the scale the node has, since that counts too: shrinking from 1 by a factor
        // of 0.1 has to report 1 as the most, though the action never names it.
        ScaleReach reach{c.startScale, c.startScale, c.startScale};
        c.action()->reachScale(reach);
        EXPECT_NEAR(reach.least, c.least, 0.01f) << c.name;
        EXPECT_NEAR(reach.most, c.most, 0.01f) << c.name;

        const char* file = c.digits ? "count.png" : "prize.png";
        writePicture(file, 64, kBlue);
        Node* parent = place(Node::create(), {});
        // Three scales multiply on the way to the picture. Under the parent at half size, the
        // prize starts at 0.5 * 1 * 0.5 = 0.25 and ends at 0.125.
        parent->setScale(c.parentScale);
        Node* flight = place(Node::create(), {}, parent);
        flight->setScale(c.startScale);
        const Ref<Node> made =
            c.digits ? Ref<Node>(AtlasLabel::create("0", file, {64, 64}, '0')) : Ref<Node>(Sprite::create(file));
        Node* prize = place(made, {}, flight);
        prize->setScale(0.5f);
        flight->runAction(c.action());
        // The one frame in which the picture may be read. The file turns green right after it.
        draw();
        writePicture(file, 64, kGreen);
        // Sixty frames are one second, longer than the 0.8 of the longest sequence and enough for
        // a whole pulse of 0.6.
        for (int frame = 0; frame < 60; ++frame) {
            Director::shared().update(1 / 60.0f);
            draw();
            // At its smallest, 0.05, the prize is 64 * 0.5 * 0.05 = 1.6 units wide, so the center
            // of this pixel, at 1.5, still lies on it. The assertion ends the test at the first
            // wrong frame, which the message names.
            ASSERT_THAT(colorAt(1, 1), isColor(0, 0, 255)) << c.name << ", frame " << frame;
        }
        // The next row reuses the file name with blue pixels, so the nodes have to let go of the
        // picture before the purge; otherwise that row would draw levels placed by this one.
        parent->removeFromParent();
        Director::shared().update(0);
        TextureCache::shared().purge();
    }
}

// As a loader readies the next screen's pictures: no node holds them yet, a purge keeps them, and the screen that
// then shows them reads nothing.
TEST_F(ReadiedPicturesTest, PicturesReadiedForAScreenNotYetBuiltArePlacedOnceDecodedAndKept) {
    writePicture("ahead.png", 32, kRed);
    TextureCache& cache = TextureCache::shared();
    // The second file does not exist, and asking for it must neither stop the first nor leave an
    // entry behind.
    cache.prepare({{"ahead.png"}, {"missing.png"}});
    // How many frames the decoding takes is not known, so the loop draws until the picture is
    // placed and gives up after 100. The check after it tells the two ends apart.
    for (int frame = 0; frame < 100 && cache.isPreparing("ahead.png"); ++frame) draw();
    EXPECT_FALSE(cache.isPreparing("ahead.png"));
    EXPECT_FALSE(cache.has("missing.png"));
    // No node uses the picture yet, so it survives this purge only because it was readied.
    cache.purge();
    writePicture("ahead.png", 32, kGreen);
    place(Sprite::create("ahead.png"), {});
    draw();
    EXPECT_THAT(colorAt(8, 8), isColor(255, 0, 0));
}

// As a dialog built off the scene ahead of its showing: its picture is readied rather than placed in the frame that
// built it, placed once decoded, and the dialog that then shows it reads nothing.
TEST_F(ReadiedPicturesTest, APictureAskedForAheadIsReadiedAndPlacedOnceDecoded) {
    writePicture("offer.png", 32, kRed);
    TextureCache& cache = TextureCache::shared();
    // Declared outside the block, because the sprite has to outlive the guard that makes its
    // request one made ahead.
    Ref<Sprite> offer;
    {
        const TextureCache::AskingAhead asking;
        offer = Sprite::create("offer.png");
    }
    // Checked before any frame is drawn: creating the sprite has begun the preparation but not
    // finished it.
    EXPECT_TRUE(cache.isPreparing("offer.png"));
    for (int frame = 0; frame < 100 && cache.isPreparing("offer.png"); ++frame) draw();
    EXPECT_FALSE(cache.isPreparing("offer.png"));
    // Changed before the sprite enters the scene, so red below means that its first showing read
    // nothing.
    writePicture("offer.png", 32, kGreen);
    place(offer, {});
    draw();
    EXPECT_THAT(colorAt(8, 8), isColor(255, 0, 0));
}

// As a dialog built ahead that its opener drops before it shows: its picture is not kept for it.
TEST_F(ReadiedPicturesTest, APictureAskedForAheadIsLetGoWithWhatAskedForIt) {
    writePicture("dropped.png", 32, kRed);
    TextureCache& cache = TextureCache::shared();
    Ref<Sprite> dialog;
    {
        const TextureCache::AskingAhead asking;
        dialog = Sprite::create("dropped.png");
    }
    // Drops the only reference, and with it the sprite, before a frame has been drawn for it.
    dialog = {};
    draw();
    EXPECT_FALSE(cache.isPreparing("dropped.png"));
    // Even if the decoding had finished in the meantime, nothing holds the picture now, so the
    // purge must leave none of it.
    cache.purge();
    EXPECT_FALSE(cache.has("dropped.png"));
}

// As a fight readied as it is asked for, which the server then refuses: nothing ever shows its pictures, and the cache
// lets them go once it has held them its while.
TEST_F(ReadiedPicturesTest, PicturesReadiedForAScreenThatNeverOpensAreLetGoAfterTheirWhile) {
    writePicture("refused.png", 32, kRed);
    TextureCache& cache = TextureCache::shared();
    cache.prepare({{"refused.png", 2}});
    // Tests both sides of the limit: one frame short of it a purge still spares the picture, and
    // after one more frame it does not.
    for (int frame = 0; frame < TextureCache::kHeldAheadFrames - 1; ++frame) draw();
    cache.purge();
    EXPECT_TRUE(cache.has("refused.png"));
    draw();
    cache.purge();
    EXPECT_FALSE(cache.has("refused.png"));
}

TEST_F(PicturesTest, ANineSliceKeepsItsRims) {
    // The top 4 rows are red, the left 8 columns below them green and the rest blue, so both
    // colored bands lie within the rims.
    writePicture("panel.png", 30, 30, [](int x, int y) { return y < 4 ? kRed : x < 8 ? kGreen : kBlue; });
    NineSlice* panel = place(NineSlice::create("panel.png"), {});
    panel->setInsets(Insets{10, 6, 2, 2});
    panel->setContentSize({150, 100});
    draw();
    EXPECT_EQ(inkBox(), (Rect{0, 0, 150, 100}));
    // The red rim keeps its 4 pixels and covers y from 96 to 99. Stretched with the panel from 30
    // to 100 it would be about 13 high, and y = 95 would be red as well.
    EXPECT_THAT(colorAt(70, 96), isColor(255, 0, 0));
    EXPECT_THAT(colorAt(70, 95), isColor(0, 0, 255));
    EXPECT_THAT(colorAt(7, 50), isColor(0, 255, 0));
    EXPECT_THAT(colorAt(8, 50), isColor(0, 0, 255));

    // Narrower than the inset of 10 alone: the rims no longer fit, and the drawing must still stay
    // within the panel's bounds.
    panel->setContentSize({6, 4});
    draw();
    EXPECT_EQ(inkBox(), (Rect{0, 0, 6, 4}));
}

TEST_F(PicturesTest, ABarUncoversItsPictureFromTheLeft) {
    writePicture("bar.png", 100, 10, [](int x, int) { return x < 50 ? kRed : kGreen; });
    place(ProgressBar::create("bar.png"), {})->setPercentage(60);
    draw();
    EXPECT_EQ(inkBox(), (Rect{0, 0, 60, 10}));
    // The colors still meet at x = 50, so the picture is cut off at 60 and not squeezed. Squeezed,
    // they would meet at 30 and this pixel would be green.
    EXPECT_THAT(colorAt(48, 5), isColor(255, 0, 0));
    EXPECT_THAT(colorAt(52, 5), isColor(0, 255, 0));
}

TEST_F(PicturesTest, ParticlesFlyAndOnlyAFiniteSystemRemovesItself) {
    writePicture("spark.png", 8, {255, 255, 255, 255});
    // The two systems differ in their duration alone. Both shoot straight up from the same point,
    // so their particles form one column.
    const auto system = [&](const char* file, const char* duration) {
        writeFile(file, plist(entry("textureFileName", "spark.png") + entry("duration", duration, "real") +
                              entry("maxParticles", "10") + entry("lifespan", "1") + entry("angle", "90") +
                              entry("speed", "100") + entry("startSize", "10") + entry("startColor", "#00ff00ff")));
        const auto particles = ParticleSystem::create(file);
        place(particles, {100, 20})->setAutoRemoveOnFinish(true);
        return particles;
    };
    // These references keep the systems alive after they leave the scene, so that the parent can
    // still be asked for below.
    const auto finite = system("finite.plist", "0.5"), endless = system("endless.plist", "-1");
    for (int frame = 0; frame < 180; ++frame) {
        Director::shared().update(1 / 60.0f);
        ASSERT_LE(endless->getParticleCount(), 10);
        // The finite one emits for 0.5 seconds and its particles live for 1, which makes 90
        // frames. It must stay until frame 70 at least, and be gone by the end of the 180.
        ASSERT_TRUE(frame > 70 || finite->getParent());
    }
    EXPECT_FALSE(finite->getParent());
    draw();
    EXPECT_EQ(inkBox().width, 10);
    // A particle rises at 100 a second for 1 second from y = 20, so the highest are near 120. The
    // margin allows for their size and for the moment at which the frame falls.
    EXPECT_NEAR(inkBox().top(), 120, 8);
    EXPECT_THAT(colorAt(100, static_cast<int>(inkBox().top()) - 3), isColor(0, 255, 0));
}

TEST_F(PicturesTest, ADownloadedPictureMayBeReplacedCutShortOrRemoved) {
    writePicture("portrait.png", 10, kRed);
    // An absolute path, as the picture is asked for by its place on disk and not by a name within
    // the assets.
    const std::string file = std::filesystem::absolute(*Files::shared().find("portrait.png"));
    place(Sprite::create(file), {});
    writePicture("portrait.png", 20, kGreen);
    // Same path, new contents: this sprite must get the green picture of 20 by 20, while the first
    // one keeps its red.
    place(Sprite::create(file), {10, 0});
    // The first 40 bytes are no complete picture, so the lookup has to fail and not hand out the
    // one loaded before.
    disk::write(file, disk::read(file)->substr(0, 40));
    EXPECT_FALSE(TextureCache::shared().find(file));
    std::filesystem::remove(file);

    // The first frame comes after the file is gone, so both sprites have to draw from what they
    // took when they were created.
    draw();
    // The red sprite is 10 wide and the green one beside it 20 wide and 20 high, which makes 30 by
    // 20.
    EXPECT_EQ(inkBox(), (Rect{0, 0, 30, 20}));
    EXPECT_THAT(colorAt(5, 5), isColor(255, 0, 0));
    EXPECT_THAT(colorAt(25, 15), isColor(0, 255, 0));
}

TEST_F(PicturesTest, FaultyContentIsReportedByNameAndDrawnAsAPlaceholder) {
    writePicture("sheet.png", 16, kGreen);
    writeFile("text.png", "no picture");
    // The length is given because the bytes contain zeros, and a plain literal would end at the
    // first of them.
    writeFile("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x20\0\0\0\x20", 24));
    writeFile("torn.plist", "<plist><dict><key>frames");
    writeFile("garbled.plist", sheet("garbled", "{{a,b}}"));
    // Starts at 8 and is 16 wide, so it reaches to 24 in a picture of 16.
    writeFile("outside.plist", sheet("outside", "{{8,8},{16,16}}"));
    // The sheet and its frame go by the same name. Where the sheet cannot be read there is no such
    // frame, and the sprite has to make do without it.
    const auto frameOf = [](const std::string& name) {
        SpriteFrameCache::shared().addSheet(name + ".plist");
        return Sprite::createWithFrame(name);
    };
    // The first of each pair is the text that the report must contain, the second makes the node
    // that runs into the fault.
    const std::pair<const char*, std::function<Ref<Node>()>> cases[] = {
        {"absent.png", [] { return Sprite::create("absent.png"); }},
        {"text.png", [] { return NineSlice::create("text.png"); }},
        {"cut.png", [] { return Sprite::create("cut.png"); }},
        {"absent.plist", [&] { return frameOf("absent"); }},
        {"torn.plist", [&] { return frameOf("torn"); }},
        {"garbled.plist", [&] { return frameOf("garbled"); }},
        {"outside", [&] { return frameOf("outside"); }},
        {"digits.png",
         [] {
             return AtlasLabel::create("99", "digits.png", {20, 30}, '0');
         }},
        {"fire.plist", [] { return ParticleSystem::create("fire.plist"); }},
    };
    for (const auto& [name, create] : cases) {
        // Clears the previous placeholder, so that the ink found below belongs to this case.
        mScene->removeAllChildren();
        place(create(), {50, 50});
        // Lets 0.2 seconds pass before the drawing, so that a particle system has had time to
        // emit.
        for (int frame = 0; frame < 2; ++frame) Director::shared().update(0.1f);
        draw();
        EXPECT_FALSE(inkBox().isEmpty()) << name;
        EXPECT_THAT(log::takeContentErrors(), Contains(HasSubstr(name)));
    }
}

// The driver's shots: one that the disk cut short is reported, not taken for a picture.
TEST_F(PicturesTest, AShotIsSavedOnlyWhenItReadsBackWhole) {
    draw();
    const std::filesystem::path shot =
        std::filesystem::temp_directory_path() / fmt::format("velmora-shot-{}.png", getpid());
    EXPECT_TRUE(mSurface.savePng(shot));
    std::filesystem::remove(shot);
    // A Linux device on which writing fails as on a full disk, so the save has to answer false.
    EXPECT_FALSE(mSurface.savePng("/dev/full"));
}

} // namespace
} // namespace engine
