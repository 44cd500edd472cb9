// Moving sprites through the engine against raw GL and another 2D engine, a crowded screen, and a label whose text
// changes every frame.
#include <chrono>
#include <ctime>

#include <GLES2/gl2.h>

#include <benchmark/benchmark.h>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"
#include "tests/bench/PeerSprites.h"
#include "tests/bench/RawQuads.h"
#include "tests/bench/Stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSpriteSide = 32;
constexpr Size kSpriteSize{kSpriteSide, kSpriteSide};

// Scattered, moving, and always wholly in the frame, so that nothing can be culled; `offset` puts them between pixels.
Vec2 cornerOf(int sprite, int frame, float offset = 0.25f) {
    return {(sprite * 7919 + frame * 3) % (Stage::kWidth - kSpriteSide) + offset,
            (sprite * 6007 + sprite / 31 + frame * 5) % (Stage::kHeight - kSpriteSide) + offset};
}

// The first frame, which builds shaders and uploads, is not timed.
template <class Frame>
void timeFrames(benchmark::State& state, Frame runFrame) {
    int frame = 0;
    runFrame(frame);
    for (auto _ : state) runFrame(++frame);
}

// The sprite race is timed as the peer's script times it (tests/bench/sprites/main.lua): after a warm-up, the mean
// of a run of frames from the start of the first to the last pixel of the last. Ended by a swap, a frame's drawing
// may overlap the next ones; ended by a finish, each waits for its own.
constexpr int kWarmFrames = 30, kTimedFrames = 200;

// Of all the threads, the rasteriser's among them.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

template <class Frame>
void timeSpriteFrames(benchmark::State& state, const Stage& stage, FrameEnd end, Frame drawFrame) {
    int frame = 0;
    const auto runFrame = [&] {
        drawFrame(++frame);
        stage.endFrame(end);
    };
    for (auto _ : state) {
        for (int i = 0; i < kWarmFrames; ++i) runFrame();
        stage.surface.finish();
        const auto start = std::chrono::steady_clock::now();
        const double startCpu = processCpuSeconds();
        for (int i = 0; i < kTimedFrames; ++i) runFrame();
        stage.surface.finish();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                               kTimedFrames);
        state.counters["cpu_ms"] = (processCpuSeconds() - startCpu) * 1000 / kTimedFrames;
    }
    // The surface is the peer's: RGBA of eight bits each, with neither depth nor stencil.
    for (const auto& [name, bits] : {std::pair{"alpha_bits", GL_ALPHA_BITS}, {"depth_bits", GL_DEPTH_BITS}}) {
        GLint value = 0;
        glGetIntegerv(bits, &value);
        state.counters[name] = value;
    }
}

void engineSprites(benchmark::State& state, SpriteRace race) {
    const Stage stage;
    const auto texture = make<Texture>("", kSpriteSize, 1);
    for (int i = 0; i < state.range(); ++i) {
        Sprite* sprite = stage.scene->addChild(Sprite::create());
        sprite->setTexture(texture);
        sprite->setAnchorPoint({});
    }
    timeSpriteFrames(state, stage, race.end, [&](int frame) {
        int i = 0;
        for (const auto& sprite : stage.scene->getChildren()) sprite->setPosition(cornerOf(i++, frame, race.offset()));
        Director::shared().update(1 / 60.0f);
        Renderer::shared().drawFrame();
    });
    state.counters["draw_calls"] = Renderer::shared().getDrawCalls();
}

void rawSprites(benchmark::State& state, SpriteRace race) {
    const Stage stage;
    const int count = static_cast<int>(state.range());
    RawQuads quads(Image::placeholder(kSpriteSide, kSpriteSide), count);
    timeSpriteFrames(state, stage, race.end, [&](int frame) {
        for (int i = 0; i < count; ++i) quads.set(i, Rect::of(cornerOf(i, frame, race.offset()), kSpriteSize));
        quads.drawFrame();
    });
}

// The peer engine's frame, measured by its own program in the same run; the row is skipped where it is not installed.
void peerSprites(benchmark::State& state, SpriteRace race) {
    const std::optional<FrameTimes> frame = peerSpriteFrame(static_cast<int>(state.range()), race);
    for (auto _ : state) {
        if (!frame) {
            state.SkipWithError("love is not installed");
            break;
        }
        state.SetIterationTime(frame->ms / 1000);
        state.counters["cpu_ms"] = frame->cpuMs;
    }
}

// By count, so that the engines meet under the same load.
const bool kSpritesRegistered = [] {
    using Run = void (*)(benchmark::State&, SpriteRace);
    for (const int count : {1000, 5000, 20000}) {
        for (const FrameEnd end : {FrameEnd::Swap, FrameEnd::Finish}) {
            for (const bool onWholePixels : {true, false}) {
                const SpriteRace race{end, onWholePixels};
                for (const auto& [side, run] :
                     {std::pair<const char*, Run>{"engine", engineSprites}, {"raw", rawSprites}, {"love", peerSprites}})
                    benchmark::RegisterBenchmark(("sprites/" + std::string(side) + "/" + race.name()).c_str(), run,
                                                 race)
                        ->Arg(count)
                        ->Iterations(1)
                        ->UseManualTime()
                        ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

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
    timeFrames(state, [&](int) {
        quads.drawFrame();
        stage.endFrame(FrameEnd::Finish);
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

BENCHMARK(engineScreen)->Name("crowded/engine")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(rawScreen)->Name("crowded/raw")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(changingLabel)->Name("label/changing")->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench
