// Moving sprites and a crowded screen through the engine against raw GL, and a label whose text changes every frame.
#include <chrono>

#include <benchmark/benchmark.h>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "tests/bench/RawQuads.h"
#include "tests/bench/Stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSpriteSide = 32;
constexpr Size kSpriteSize{kSpriteSide, kSpriteSide};

// Scattered, moving, and always wholly in the frame, so that nothing can be culled.
Vec2 cornerOf(int sprite, int frame) {
    return {(sprite * 7919 + frame * 3) % (Stage::kWidth - kSpriteSide) + 0.25f,
            (sprite * 6007 + sprite / 31 + frame * 5) % (Stage::kHeight - kSpriteSide) + 0.25f};
}

// The first frame, which builds shaders and uploads, is not timed.
template <class Frame>
void timeFrames(benchmark::State& state, Frame runFrame) {
    int frame = 0;
    runFrame(frame);
    for (auto _ : state) runFrame(++frame);
}

void engineSprites(benchmark::State& state) {
    const Stage stage;
    const auto texture = make<Texture>("", kSpriteSize, 1);
    for (int i = 0; i < state.range(); ++i) {
        Sprite* sprite = stage.scene->addChild(Sprite::create());
        sprite->setTexture(texture);
        sprite->setAnchorPoint({});
    }
    timeFrames(state, [&](int frame) {
        int i = 0;
        for (const auto& sprite : stage.scene->getChildren()) sprite->setPosition(cornerOf(i++, frame));
        stage.runFrame();
    });
    state.counters["draw_calls"] = Renderer::shared().getDrawCalls();
}

void rawSprites(benchmark::State& state) {
    const Stage stage;
    const int count = static_cast<int>(state.range());
    RawQuads quads(Image::placeholder(kSpriteSide, kSpriteSide), count);
    timeFrames(state, [&](int frame) {
        for (int i = 0; i < count; ++i) quads.set(i, Rect::of(cornerOf(i, frame), kSpriteSize));
        quads.drawFrame();
    });
}

// A dialog of a hundred slots, each with a frame, an icon and an outlined count, over a dimmed backdrop.
void engineScreen(benchmark::State& state) {
    const Stage stage;
    Files::shared().setSearchPaths({"images"});
    const auto add = [&](const auto& node, Vec2 at, std::optional<Size> size = {}) {
        node->setPosition(at);
        if (size) node->setContentSize(*size);
        return stage.scene->addChild(node);
    };
    add(Sprite::create("bg_hall.jpg"), {320, 480});
    add(ColorLayer::create(kBlack, 130), {});
    add(NineSlice::create("ui_dialog.png"), {320, 480}, Size{620, 860});
    for (int i = 0; i < 100; ++i) {
        const Vec2 at{50.0f + i % 10 * 60, 120.0f + i / 10 * 80};
        add(NineSlice::create("ui_card.png"), at, Size{58, 76});
        add(Sprite::create(i % 2 ? "icon_coin.png" : "icon_money.png"), at)->setGray(i % 3 == 0);
        add(Label::create(std::to_string(i * 37), kDefaultFont, 18), at - Vec2{0, 24})->setOutline(kBlack);
    }
    timeFrames(state, [&](int) { stage.runFrame(); });

    Renderer& renderer = Renderer::shared();
    const auto start = std::chrono::steady_clock::now();
    renderer.buildFrame();
    state.counters["build_us"] =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["draw_calls"] = renderer.getDrawCalls();
    state.counters["texture_bytes"] = static_cast<double>(renderer.getTextureBytes());
}

// What a whole screen is held against: three full-screen layers and 300 quads.
void rawScreen(benchmark::State& state) {
    constexpr int kLayers = 3, kQuads = 300, kSide = 64;
    const Stage stage;
    RawQuads quads(Image::placeholder(kSide, kSide), kLayers + kQuads);
    for (int i = 0; i < kLayers; ++i) quads.set(i, {0, 0, Stage::kWidth, Stage::kHeight});
    for (int i = 0; i < kQuads; ++i) quads.set(kLayers + i, Rect::of(cornerOf(i, 0), {kSide, kSide}));
    timeFrames(state, [&](int) { quads.drawFrame(); });
}

void changingLabel(benchmark::State& state) {
    const Stage stage;
    Label* label = stage.scene->addChild(Label::create("0"));
    label->setPosition({320, 480});
    stage.runFrame();
    const std::size_t bytes = Renderer::shared().getTextureBytes();
    timeFrames(state, [&](int frame) {
        label->setString("Coins 金币 " + std::to_string(frame * 37));
        stage.runFrame();
    });
    state.counters["new_texture_bytes"] = static_cast<double>(Renderer::shared().getTextureBytes() - bytes);
}

void spriteCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(5000)->Arg(20000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(engineSprites)->Name("sprites/engine")->Apply(spriteCounts);
BENCHMARK(rawSprites)->Name("sprites/raw")->Apply(spriteCounts);
BENCHMARK(engineScreen)->Name("crowded/engine")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawScreen)->Name("crowded/raw")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(changingLabel)->Name("label/changing")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
