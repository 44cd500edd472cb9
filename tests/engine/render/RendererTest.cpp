#include "engine/render/Renderer.h"

#include <stdexcept>

#include <GLES2/gl2.h>

#include "engine/action/Actions.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasPage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "tests/engine/render/DrawingTest.h"

namespace engine {
namespace {

using RendererTest = DrawingTest;

// The files of the pictures that the cache holds, in order.
std::vector<std::string> heldFiles() {
    std::vector<std::string> files = TextureCache::shared().files();
    std::ranges::sort(files);
    return files;
}

TEST_F(RendererTest, BlendsTintsAddsAndGrays) {
    writePicture("glass.png", 10, {200, 100, 0, 128});
    mScene->addChild(ColorLayer::create({0, 100, 100}));
    const auto glass = [&](float x) { return place(Sprite::create("glass.png"), {x, 0}); };
    glass(0);
    glass(10)->setOpacity(128);
    glass(20)->setColor({255, 0, 255});
    glass(30)->setAdditive(true);
    Sprite* gray = glass(40);
    gray->setGray(true);
    gray->setColor({255, 0, 0});
    gray->setOpacity(50);

    draw();
    EXPECT_THAT(colorAt(5, 5), isColor(100, 100, 50));
    EXPECT_THAT(colorAt(15, 5), isColor(50, 100, 75));
    EXPECT_THAT(colorAt(25, 5), isColor(100, 50, 50));
    EXPECT_THAT(colorAt(35, 5), isColor(100, 150, 100));
    EXPECT_THAT(colorAt(45, 5), isColor(59, 109, 109));
}

TEST_F(RendererTest, AGreyPictureFadesWithItsParentWhateverItsOwnOpacity) {
    writePicture("ember.png", 10, {200, 100, 0, 255});
    mScene->addChild(ColorLayer::create({0, 100, 100}));
    for (const int parentOpacity : {255, 128}) {
        Node* parent = place(Node::create(), {parentOpacity == 255 ? 0.0f : 50.0f, 0});
        parent->setOpacity(parentOpacity);
        for (const int own : {0, 90, 255}) place(Sprite::create("ember.png"), {own / 10.0f, 0}, parent)->setGray(true);
    }
    draw();
    for (const int x : {5, 14, 30}) {
        EXPECT_THAT(colorAt(x, 5), isColor(118, 118, 118)) << x;
        EXPECT_THAT(colorAt(50 + x, 5), isColor(59, 109, 109)) << x;
    }
}

TEST_F(RendererTest, AFadeReachesEveryPieceOfANineSliceAndAButtonsTitle) {
    writePicture("frame.png", 30, kRed);
    Button* button = place(Button::create("frame.png"), {20, 20});
    button->setPreferredSize({160, 100});
    button->setTitle("GO");
    button->setTitleFontSize(60);
    const auto brightest = [&] {
        draw();
        std::array<int, 3> most{};
        for (int y = 20; y < 120; ++y)
            for (int x = 20; x < 180; ++x)
                for (int i = 0; i < 3; ++i) most[i] = std::max(most[i], colorAt(x, y)[i]);
        return most;
    };
    EXPECT_THAT(brightest(), isColor(255, 255, 255));
    button->runAction(act::fadeTo(0.5f, 128));
    Director::shared().update(0.5f);
    EXPECT_THAT(brightest(), isColor(192, 128, 128)); // the title at half over the background at half
    for (const auto& [x, y] : {std::pair{22, 22}, {100, 22}, {177, 117}, {22, 70}})
        EXPECT_THAT(colorAt(x, y), isColor(128, 0, 0));
    button->runAction(act::fadeOut(0.5f));
    Director::shared().update(0.5f);
    EXPECT_THAT(brightest(), isColor(0, 0, 0));
}

TEST_F(RendererTest, ClipsNestAndCutUprightAndTurnedPicturesAlike) {
    writePicture("halves.png", 200, 200, [](int x, int) { return x < 100 ? kRed : kGreen; });
    ClipNode* outer = place(ClipNode::create({100, 100}), {20, 20});
    ClipNode* inner = place(ClipNode::create({100, 30}), {50, 10}, outer);
    auto* sprite = inner->addChild(Sprite::create("halves.png"));
    sprite->setPosition({10, 10});

    for (const float degrees : {0.0f, 5.0f}) {
        sprite->setRotation(degrees);
        draw();
        EXPECT_EQ(inkBox(), (Rect{70, 30, 50, 30}));
        EXPECT_THAT(colorAt(78, 40), isColor(255, 0, 0));
        EXPECT_THAT(colorAt(82, 40), isColor(0, 255, 0));
    }
    place(ColorLayer::create(kWhite), {150, 150});
    draw();
    EXPECT_THAT(colorAt(190, 190), isColor(255, 255, 255));
}

TEST_F(RendererTest, BatchesInterleavedMaterialsWithoutChangingWhatIsOnTop) {
    writePicture("backdrop.jpg", 400, kBlue);
    for (int i = 0; i < 25; ++i) writePicture(fmt::format("icon{}.png", i), 24, kGreen);
    mScene->addChild(ColorLayer::create(kWhite, 100));
    place(Sprite::create("backdrop.jpg"), {});
    for (int i = 0; i < 25; ++i) {
        ColorLayer* cell = place(ColorLayer::create({255, 0, 0}), {i % 5 * 40.0f, i / 5 * 40.0f});
        cell->setContentSize({32, 32});
        place(Sprite::create(fmt::format("icon{}.png", i)), {4, 4}, cell)->setGray(i % 2);
        place(Label::create(std::to_string(i), kDefaultFont, 10), {4, 18}, cell);
        place(ColorLayer::create(kWhite), {8, 8}, cell)->setContentSize({4, 4});
    }

    draw();
    // One call for each in turn: the layer, the backdrop, the cells, the icons in colour and in gray, the numbers
    // (glyphs keep to a page of their own) and the white squares.
    EXPECT_LE(Renderer::shared().getDrawCalls(), 8);
    for (int i = 0; i < 25; ++i) {
        const int x = i % 5 * 40, y = i / 5 * 40;
        EXPECT_THAT(colorAt(x + 36, y + 2), isColor(0, 0, 255));
        EXPECT_THAT(colorAt(x + 2, y + 2), isColor(255, 0, 0));
        EXPECT_THAT(colorAt(x + 6, y + 6), i % 2 ? isColor(150, 150, 150) : isColor(0, 255, 0));
        EXPECT_THAT(colorAt(x + 10, y + 10), isColor(255, 255, 255));
    }
}

// A large panel with a half-clear rim: the middle of its nine-slice, large and opaque, is drawn without blending,
// which a tiled rasteriser takes as leave to skip what lies under it, and the pixels are those that blending gives;
// the rim, a small middle and a faded panel are blended.
TEST_F(RendererTest, TheOpaquePartOfALargePictureIsDrawnWithoutBlendingToTheSamePixels) {
    writePicture("panel.png", 300, 300, [](int x, int y) {
        const bool rim = x < 8 || y < 8 || x >= 292 || y >= 292;
        return rim ? Pixel{0, 0, 255, 128} : Pixel{200, 180, 40, 255};
    });
    mScene->addChild(ColorLayer::create({255, 0, 0}));
    const auto panel = [&](Vec2 at, float side) {
        const Ref<NineSlice> slice = NineSlice::create("panel.png");
        slice->setInsets(Insets{30, 30, 30, 30});
        slice->setContentSize({side, side});
        return place(slice, at);
    };
    panel({5, 5}, 190);
    draw();
    EXPECT_THAT(colorAt(100, 100), isColor(200, 180, 40));
    EXPECT_THAT(colorAt(8, 100), isColor(127, 0, 128));
    EXPECT_THAT(colorAt(16, 100), isColor(200, 180, 40));
    const auto unblended = [] {
        std::size_t quads = 0;
        for (const Batch& batch : Renderer::shared().getBatches())
            if (batch.material.page && !batch.material.blended) quads += batch.quads.size();
        return quads;
    };
    EXPECT_EQ(unblended(), 1u) << "the middle alone";

    mScene->removeAllChildren();
    mScene->addChild(ColorLayer::create({255, 0, 0}));
    panel({5, 5}, 120);
    panel({70, 70}, 190)->setOpacity(250);
    draw();
    EXPECT_EQ(unblended(), 0u);
    EXPECT_THAT(colorAt(100, 100), isColor(200, 180, 40));
}

// The dots' calls begin after a quad of another kind: their indices reach from where an earlier call began, or
// begin anew where they would reach too far.
TEST_F(RendererTest, DrawsMoreQuadsThanOneCallTakes) {
    writePicture("dot.png", 1, kRed);
    place(ColorLayer::create({0, 0, 255}), {kSide - 1, kSide - 1})->setContentSize({1, 1});
    std::vector<Sprite*> dots;
    for (int i = 0; i < 100 * kSide; ++i)
        dots.push_back(
            place(Sprite::create("dot.png"), {static_cast<float>(i % kSide), static_cast<float>(i / kSide)}));
    const auto dotsDrawn = [&] {
        draw();
        int count = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) count += colorAt(x, y) == std::array{255, 0, 0};
        return count;
    };
    EXPECT_EQ(dotsDrawn(), 100 * kSide);
    EXPECT_EQ(inkBox(), (Rect{0, 0, kSide, kSide}));
    EXPECT_THAT(colorAt(kSide - 1, kSide - 1), isColor(0, 0, 255));
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 3);

    for (std::size_t i = 80 * kSide; i < dots.size(); ++i) dots[i]->removeFromParent();
    EXPECT_EQ(dotsDrawn(), 80 * kSide);
    EXPECT_EQ(inkBox(), (Rect{0, 0, kSide, kSide}));
    EXPECT_EQ(Renderer::shared().getDrawCalls(), 2);
}

// Stripes one pixel wide show any sampling between texels: on whole pixels each keeps its colour (there the renderer
// samples the nearest texel), and half a pixel off two neighbours mix.
TEST_F(RendererTest, APictureOnWholePixelsKeepsItsTexelsAndOneBetweenPixelsIsSmoothed) {
    writePicture("stripes.png", 8, 8, [](int x, int) { return x % 2 ? kRed : kBlue; });
    place(Sprite::create("stripes.png"), {10, 10});
    place(Sprite::create("stripes.png"), {30.5f, 10});
    Sprite* mirrored = place(Sprite::create("stripes.png"), {58, 10});
    mirrored->setScaleX(-1);
    draw();
    for (int x = 0; x < 8; ++x) {
        EXPECT_THAT(colorAt(10 + x, 13), x % 2 ? isColor(255, 0, 0) : isColor(0, 0, 255)) << x;
        EXPECT_THAT(colorAt(50 + x, 13), x % 2 ? isColor(0, 0, 255) : isColor(255, 0, 0)) << x;
    }
    for (int x = 0; x < 7; ++x) EXPECT_THAT(colorAt(31 + x, 13), isColor(128, 0, 128)) << x;
}

TEST_F(RendererTest, DrawsTheSamePixelsAfterALostContext) {
    writePicture("backdrop.jpg", 400, kBlue);
    writePicture("icon.png", 30, 30, [](int x, int y) { return x > y ? kRed : kGreen; });
    place(Sprite::create("backdrop.jpg"), {});
    mScene->addChild(ColorLayer::create(kBlack, 100));
    place(Sprite::create("icon.png"), {10, 10});
    place(Sprite::create("icon.png"), {50, 10})->setGray(true);
    place(Sprite::create("icon.png"), {90, 10})->setAdditive(true);
    ClipNode* clip = place(ClipNode::create({60, 30}), {10, 50});
    place(NineSlice::create("icon.png"), {-5, -5}, clip)->setContentSize({50, 50});
    place(Sprite::create("icon.png"), {40, 10}, clip)->setRotation(30);
    place(Label::create("Tower 龙塔 龍塔"), {10, 100})->setOutline(kBlack);
    const auto before = draw();
    const std::size_t bytes = Renderer::shared().getTextureBytes();

    mSurface.loseContext();
    Renderer::shared().contextLost();
    EXPECT_TRUE(draw() == before);
    EXPECT_EQ(Renderer::shared().getTextureBytes(), bytes);
}

// As a measuring program does, drawing its yardstick between the game's frames: the other context's program, blending
// and buffers are its own, and the renderer's, made current again, draws as before.
TEST_F(RendererTest, DrawsTheSamePixelsAfterAnotherContextDrewMeanwhile) {
    writePicture("icon.png", 30, 30, [](int x, int y) { return x > y ? kRed : kGreen; });
    place(Sprite::create("icon.png"), {10, 10});
    place(Label::create("Tower 龙塔 龍塔"), {10, 100})->setOutline(kBlack);
    const auto before = draw();
    {
        const host::HeadlessSurface other(kSide, kSide);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::vector<std::uint8_t> blue = other.readPixels();
        EXPECT_THAT(std::vector(blue.begin(), blue.begin() + 3), testing::ElementsAre(0, 0, 255));
        // Ending or reading a surface whose context is not current would act on the other's.
        EXPECT_THROW(mSurface.readPixels(), std::logic_error);
        EXPECT_THROW(mSurface.finish(), std::logic_error);
        mSurface.makeCurrent();
        EXPECT_THROW(other.readPixels(), std::logic_error);
        EXPECT_TRUE(draw() == before);
    }
    // Its end leaves the renderer's context current.
    EXPECT_TRUE(draw() == before);
}

// As a dialog built ahead of its showing and shown after the context was lost meanwhile: it draws as one built then.
TEST_F(RendererTest, WhatWasReadiedAheadDrawsAfterALostContextAsWhatIsBuiltThen) {
    writePicture("offer.png", 30, kRed);
    const auto build = [] {
        const Ref<Node> tree = Node::create();
        tree->addChild(Sprite::create("offer.png"));
        const Ref<Label> text = Label::create("Offer 龙塔");
        text->setPosition({0, 40});
        tree->addChild(text);
        return tree;
    };
    Ref<Node> ahead;
    {
        const TextureCache::AskingAhead asking;
        ahead = build();
    }
    Label::rasteriseAhead(*ahead);
    for (int frame = 0; frame < 100 && TextureCache::shared().isPreparing("offer.png"); ++frame) draw();

    mSurface.loseContext();
    Renderer::shared().contextLost();
    draw();
    place(ahead, {20, 20});
    const auto shown = draw();
    ahead->removeFromParent();
    place(build(), {20, 20});
    EXPECT_TRUE(draw() == shown);
    EXPECT_THAT(colorAt(30, 30), isColor(255, 0, 0));
}

// Else a picture that comes back in another order lands elsewhere on the page, and its edges sample a little
// differently.
TEST_F(RendererTest, AfterALostContextAPictureGoesBackToItsOwnSpot) {
    writePicture("first.png", 30, kRed);
    writePicture("second.png", 30, kGreen);
    Sprite* first = place(Sprite::create("first.png"), {10, 10});
    draw();
    place(Sprite::create("second.png"), {50, 10});
    draw();
    const Vec2 spot = TextureCache::shared().get("second.png")->regionAt(0).origin();

    mSurface.loseContext();
    Renderer::shared().contextLost();
    first->setVisible(false); // the second now comes back first
    draw();
    EXPECT_EQ(TextureCache::shared().get("second.png")->regionAt(0).origin(), spot);
    EXPECT_THAT(colorAt(60, 20), isColor(0, 255, 0));
    first->setVisible(true);
    draw();
    EXPECT_THAT(colorAt(20, 20), isColor(255, 0, 0));
}

TEST_F(RendererTest, APurgeFreesOnlyWhatNothingUses) {
    writePicture("kept.png", 400, kRed);
    writePicture("left.png", 500, kGreen);
    place(Sprite::create("kept.png"), {10, 10});
    Sprite* leaving = place(Sprite::create("left.png"), {100, 100});
    draw();
    leaving->removeFromParent();
    TextureCache::shared().purgeAtFrameEnd();
    Director::shared().update(0);

    EXPECT_EQ(Renderer::shared().getTextureBytes(), 400u * 400 * 4);
    draw();
    EXPECT_THAT(colorAt(150, 150), isColor(255, 0, 0));
}

// Over the budget, only as much goes as makes room for what the frame places, what nothing has held for longest first:
// the picture just left is still there for a return, and the frame that places a new one never holds more than the
// budget.
TEST_F(RendererTest, PicturesThatNothingShowsStayWhileTheBudgetLastsAndTheLongestUndrawnGoFirst) {
    constexpr std::size_t kPicture = 400u * 400 * 4;
    Renderer::shared().setTextureBudget(2 * kPicture);
    Sprite* sprite = place(Sprite::create(), {0, 0});
    std::vector<std::vector<std::string>> kept;
    std::size_t most = 0;
    for (const std::string name : {"first.png", "second.png", "third.png", "second.png", "first.png"}) {
        writePicture(name, 400, name == "first.png" ? kRed : kBlue);
        sprite->setTexture(name);
        draw();
        kept.push_back(heldFiles());
        most = std::max(most, Renderer::shared().getTextureBytes());
    }
    using Files = std::vector<std::string>;
    EXPECT_THAT(kept, testing::ElementsAre(Files{"first.png"}, Files{"first.png", "second.png"},
                                           Files{"second.png", "third.png"}, Files{"second.png", "third.png"},
                                           Files{"first.png", "second.png"}));
    EXPECT_EQ(most, 2 * kPicture);
    EXPECT_THAT(colorAt(200, 200), isColor(255, 0, 0));
}

// A picture held but never drawn (a button's pressed look) belongs to its screen as much as what it draws: it stays
// with the screen just left while an older screen's pictures go.
TEST_F(RendererTest, APictureHeldButNeverDrawnGoesNoSoonerThanWhatWasDrawnBesideIt) {
    constexpr std::size_t kPicture = 400u * 400 * 4;
    Renderer::shared().setTextureBudget(3 * kPicture);
    for (const std::string name : {"old.png", "shown.png", "hidden.png", "new.png"}) writePicture(name, 400, kRed);
    Sprite* sprite = place(Sprite::create("old.png"), {0, 0});
    draw();
    sprite->setTexture("shown.png");
    Sprite* hidden = place(Sprite::create("hidden.png"), {0, 0});
    hidden->setVisible(false);
    draw();
    draw();
    hidden->removeFromParent();
    sprite->setTexture("new.png");
    Director::shared().update(0);
    draw();
    EXPECT_THAT(heldFiles(), testing::ElementsAre("hidden.png", "new.png", "shown.png"));
}

// A screen shown again from the cache asks for nothing; its hidden pictures are noted as held within the cache's walk,
// and stay with it while a screen left since its first showing goes.
TEST_F(RendererTest, AScreenShownAgainFromTheCacheKeepsItsHiddenPicturesBeforeAScreenLeftMeanwhile) {
    constexpr std::size_t kPicture = 400u * 400 * 4;
    Renderer::shared().setTextureBudget(3 * kPicture);
    for (const std::string name : {"screen.png", "hidden.png", "between.png", "new.png"}) writePicture(name, 400, kRed);
    const auto show = [this](const std::string& picture, const std::string& hiddenPicture) {
        mScene->removeAllChildren();
        place(Sprite::create(picture), {0, 0});
        if (!hiddenPicture.empty()) place(Sprite::create(hiddenPicture), {0, 0})->setVisible(false);
        Director::shared().update(0);
    };
    show("screen.png", "hidden.png");
    draw();
    show("between.png", "");
    draw();
    show("screen.png", "hidden.png"); // from the cache
    for (unsigned frame = 0; frame < TextureCache::kHeldWalkFrames; ++frame) draw();
    show("new.png", "");
    draw();
    EXPECT_THAT(heldFiles(), testing::ElementsAre("hidden.png", "new.png", "screen.png"));
}

// Of the pictures that a screen left, the largest goes first: fewer files to read again on a return for the same room.
TEST_F(RendererTest, OfThePicturesLetGoTogetherTheLargestGoesFirst) {
    constexpr std::size_t kPicture = 400u * 400 * 4, kPage = 1024u * 1024 * 4;
    Renderer::shared().setTextureBudget(kPage + kPicture + kPicture / 2);
    writePicture("a.png", 100, kBlue);
    writePicture("big.png", 400, kBlue);
    writePicture("new.png", 400, kRed);
    Sprite* small = place(Sprite::create("a.png"), {0, 0});
    Sprite* big = place(Sprite::create("big.png"), {0, 0});
    draw();
    small->removeFromParent();
    big->setTexture("new.png");
    Director::shared().update(0);
    draw();
    EXPECT_THAT(heldFiles(), testing::ElementsAre("a.png", "new.png"));
    EXPECT_EQ(Renderer::shared().getTextureBytes(), kPage + kPicture);
    EXPECT_THAT(colorAt(100, 100), isColor(255, 0, 0));
}

// An effect made hidden as a screen opens, and shown later, costs that later frame nothing; a picture that nothing
// holds any more is not placed.
TEST_F(RendererTest, APictureAskedForIsPlacedInTheNextFrameThoughNothingShowsItYet) {
    constexpr std::size_t kPicture = 400u * 400 * 4;
    writePicture("effect.png", 400, kRed);
    writePicture("dropped.png", 400, kBlue);
    Sprite* effect = place(Sprite::create("effect.png"), {0, 0});
    effect->setVisible(false);
    Sprite::create("dropped.png");
    draw();
    EXPECT_EQ(Renderer::shared().getTextureBytes(), kPicture);
    effect->setVisible(true);
    draw();
    EXPECT_EQ(Renderer::shared().getTextureBytes(), kPicture);
    EXPECT_THAT(colorAt(100, 100), isColor(255, 0, 0));
}

TEST_F(RendererTest, SharedPagesStayWithinABudgetWhileTheTextSurvives) {
    place(Label::create("Tower"), {10, 150});
    Sprite* sprite = place(Sprite::create(), {0, -200});
    writePicture("tile.png", 290, kRed);
    std::vector<Ref<Texture>> kept;
    std::vector<std::uint8_t> first;
    for (int i = 0; i < 90; ++i) {
        sprite->setTexture(kept.emplace_back(make<Texture>("tile.png", Size{290, 290}, 1)));
        if (i == 0) first = draw();
        ASSERT_TRUE(draw() == first);
        ASSERT_LE(Renderer::shared().getTextureBytes(), 28u << 20);
    }
}

// Once the shared pages outgrow their budget and are all dropped, what is held but hidden is not placed again until it
// shows: else the fresh pages would be as full as the old.
TEST_F(RendererTest, PicturesHeldButHiddenAreNotPlacedAgainWhenThePagesStartAfresh) {
    constexpr std::size_t kPage = 1024u * 1024 * 4;
    std::vector<Sprite*> hidden;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "hidden" + std::to_string(i) + ".png";
        writePicture(name, 290, kBlue);
        hidden.push_back(place(Sprite::create(name), {0, 0}));
        hidden.back()->setVisible(false);
    }
    Sprite* sprite = place(Sprite::create(), {0, 0});
    writePicture("tile.png", 290, kRed);
    draw();
    std::vector<Ref<Texture>> kept;
    bool startedAfresh = false;
    for (int i = 0; i < 90 && !startedAfresh; ++i) {
        sprite->setTexture(kept.emplace_back(make<Texture>("tile.png", Size{290, 290}, 1)));
        draw();
        startedAfresh = Atlas::shared().startedAfresh();
    }
    ASSERT_TRUE(startedAfresh);
    EXPECT_EQ(Renderer::shared().getTextureBytes(), kPage);
    EXPECT_THAT(colorAt(100, 100), isColor(255, 0, 0));
    hidden.front()->setVisible(true);
    sprite->setVisible(false);
    draw();
    EXPECT_THAT(colorAt(100, 100), isColor(0, 0, 255));
}

// Over the budget, the pictures that nothing shows any more are let go, and so are the pages they leave empty, though
// the screen asks for nothing new.
TEST_F(RendererTest, PagesThatAPurgeEmptiesAreDroppedThoughNothingNewIsAsked) {
    constexpr std::size_t kPage = 1024u * 1024 * 4;
    Renderer::shared().setTextureBudget(kPage);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 10; ++i) {
        const std::string name = "shown" + std::to_string(i) + ".png";
        writePicture(name, 290, i == 9 ? kRed : kBlue);
        sprites.push_back(place(Sprite::create(name), {0, 0}));
    }
    draw();
    EXPECT_EQ(Renderer::shared().getTextureBytes(), 2 * kPage);
    for (int i = 0; i < 9; ++i) sprites[i]->removeFromParent();
    Director::shared().update(0);
    draw();
    EXPECT_EQ(Renderer::shared().getTextureBytes(), kPage);
    EXPECT_THAT(colorAt(100, 100), isColor(255, 0, 0));
}

} // namespace
} // namespace engine
