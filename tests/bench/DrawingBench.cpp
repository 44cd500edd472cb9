// Moving sprites through the engine against raw GL, and a label whose text changes every frame.
#include <benchmark/benchmark.h>

#include "engine/scene/Sprite.h"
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
BENCHMARK(changingLabel)->Name("label/changing")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
