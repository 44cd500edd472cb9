/*
 * Reads a particle property list in one pass and lays its values over a default recipe. A spread
 * takes its variance from the mean's key plus a suffix, and a colour that cannot be parsed is
 * logged and replaced by its fallback. ParticleSystem then works from the recipe alone.
 */
#include "engine/scene/ParticleRecipe.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/render/Plist.h"

namespace engine {
namespace {

constexpr float kMostParticles = 2000;
// Keeps the divisor of the derived emission rate away from zero.
constexpr float kShortestLife = 0.01f;

// "#rrggbbaa"
ParticleRecipe::Rgba colorOf(const Plist& value, ParticleRecipe::Rgba fallback, const std::string& file) {
    const std::string& text = value.text();
    // Empty text takes the fallback without a log entry; text of the wrong length, or with a digit
    // that is not hexadecimal, is logged.
    if (text.empty()) return fallback;
    std::uint32_t packed = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        log::contentError("\"{}\": {} is no colour", file, value.key());
        return fallback;
    }
    // "#ff800040" is packed as 0xff800040 and gives 255, 128, 0 and 64.
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xff); };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

ParticleRecipe ParticleRecipe::read(const std::string& file) {
    ParticleRecipe recipe;
    const auto parsed = Plist::read(file);
    // The picture's name stays empty here, which makes ParticleSystem use the placeholder.
    if (!parsed) return recipe;
    const Plist& plist = *parsed;
    const auto spread = [&](const std::string& key) {
        return Spread{plist[key].number(), plist[key + "Variance"].number()};
    };

    if (const std::string& picture = plist["textureFileName"].text(); picture.empty())
        log::contentError("\"{}\" names no picture", file);
    else
        recipe.picture = Plist::besideFile(file, picture);
    recipe.maxParticles = static_cast<int>(std::clamp(plist["maxParticles"].number(), 1.0f, kMostParticles));
    recipe.duration = plist["duration"].number(-1);
    recipe.lifespan = spread("lifespan");
    recipe.emissionRate = plist["emissionRate"].number();
    // Without a rate, emission replaces particles as they die: 100 particles that live 2 seconds
    // give 50 a second.
    if (recipe.emissionRate <= 0)
        recipe.emissionRate = recipe.maxParticles / std::max(recipe.lifespan.mean, kShortestLife);
    recipe.angle = spread("angle");
    recipe.speed = spread("speed");
    recipe.x.variance = plist["positionVarianceX"].number();
    recipe.y.variance = plist["positionVarianceY"].number();
    recipe.gravity = {plist["gravityX"].number(), plist["gravityY"].number()};
    recipe.startSize = spread("startSize");
    recipe.endSize = plist["endSize"].number(-1);
    recipe.startSpin = plist["startSpin"].number();
    recipe.endSpin = plist["endSpin"].number();
    recipe.spinOffset.variance = plist["spinVariance"].number();
    recipe.startColor = colorOf(plist["startColor"], recipe.startColor, file);
    recipe.startColorVariance = colorOf(plist["startColorVariance"], {}, file);
    // Uses the start colour as its fallback, so it must come after that has been read.
    recipe.endColor = colorOf(plist["endColor"], recipe.startColor, file);
    recipe.additive = plist["additive"].isTrue();
    return recipe;
}

} // namespace engine
