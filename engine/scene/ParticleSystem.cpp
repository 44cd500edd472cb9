/*
 * Simulates and draws the particles of one recipe. An update ages the particles, drops the dead
 * and then emits new ones. Drawing derives place, size, turn and colour from a particle's birth
 * values and its age, so age is all that an update changes in it. Once emission has ended and no
 * particle is left, the update timer stops itself.
 */
#include "engine/scene/ParticleSystem.h"

#include <numbers>

#include "engine/base/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

Vec2 direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

} // namespace

Ref<ParticleSystem> ParticleSystem::create(const std::string& file) {
    return make<ParticleSystem>(ParticleRecipe::read(file));
}

ParticleSystem::ParticleSystem(ParticleRecipe recipe)
    : mRecipe(std::move(recipe)), mRandom(World::shared().randomBelow(std::numeric_limits<int>::max())) {
    TextureCache& textures = TextureCache::shared();
    mTexture = mRecipe.picture.empty() ? textures.placeholder() : textures.get(mRecipe.picture);
    setAdditive(mRecipe.additive);
}

float ParticleSystem::pick(ParticleRecipe::Spread spread) {
    // The random share runs from about -1 to 1, so a mean of 10 with a variance of 4 gives 6 to
    // 14.
    return spread.mean + spread.variance * (2 * static_cast<float>(mRandom()) / std::minstd_rand::max() - 1);
}

void ParticleSystem::emit() {
    const Vec2 heading = direction(pick(mRecipe.angle));
    Particle particle{.origin = {pick(mRecipe.x), pick(mRecipe.y)},
                      .velocity = heading * pick(mRecipe.speed),
                      .lifespan = pick(mRecipe.lifespan),
                      .size = std::max(0.0f, pick(mRecipe.startSize)),
                      .spinOffset = pick(mRecipe.spinOffset)};
    for (std::size_t i = 0; i < particle.color.size(); ++i)
        particle.color[i] = std::clamp(pick({mRecipe.startColor[i], mRecipe.startColorVariance[i]}), 0.0f, 255.0f);
    // draw divides by the lifespan, so a particle without a positive one is not kept.
    if (particle.lifespan > 0) mParticles.push_back(particle);
}

void ParticleSystem::update(float seconds) {
    // Ageing comes before emission, so new particles start at age 0 instead of a frame old.
    for (Particle& particle : mParticles) particle.age += seconds;
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting()) {
        // The last frame counts only up to the end: with a duration of 1, 0.9 elapsed and a frame
        // of 0.25, emission lasts 0.1 seconds.
        const float emitting = mRecipe.duration < 0 ? seconds : std::min(seconds, mRecipe.duration - mElapsed);
        const auto room = static_cast<float>(mRecipe.maxParticles - getParticleCount());
        // The fraction carries over: a rate of 50 over 0.03 seconds is 1.5, so one particle now
        // and 0.5 kept. The cap to the room left stops arrears from piling up while the system is
        // full.
        for (mDue = std::min(mDue + emitting * mRecipe.emissionRate, room); mDue >= 1; --mDue) emit();
        mElapsed += seconds;
    } else if (mParticles.empty()) {
        unscheduleUpdate();
        if (mAutoRemove) removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (mParticles.empty() || state.opacity <= 0) return;
    const Rect source = Rect::of({}, mTexture->getContentSize());
    // One level of detail serves all particles, which keeps them in one batch.
    const float scale = state.toWorld.largestScale() * std::max(mRecipe.startSize.mean, mRecipe.endSize) / source.width;
    Paint look = paint(state);
    const float opacity = look.opacity;

    for (const Particle& particle : mParticles) {
        // Progress stays below 1, as update erases particles that reach their lifespan.
        const float age = particle.age, progress = age / particle.lifespan;
        const auto channel = [&](int i) {
            return static_cast<std::uint8_t>(std::lerp(particle.color[i], mRecipe.endColor[i], progress));
        };
        look.color = {channel(0), channel(1), channel(2)};
        look.opacity = opacity * channel(3) / 255;

        const float size = mRecipe.endSize < 0 ? particle.size : std::lerp(particle.size, mRecipe.endSize, progress);
        // Uniform acceleration from birth: a speed of 100 upwards under a gravity of -50 gives 200
        // - 100 = 100 after 2 seconds.
        const Vec2 at = particle.origin + particle.velocity * age + mRecipe.gravity * (age * age / 2);
        // The negated sine below makes the turn clockwise, as in Node::nodeToParent, and the
        // square centred on 0 spins about its own middle.
        const Vec2 turn = direction(particle.spinOffset + std::lerp(mRecipe.startSpin, mRecipe.endSpin, progress));
        renderer.draw(renderer.brush(*mTexture, scale, look), source, {-size / 2, -size / 2, size, size},
                      state.toWorld * Transform{turn.x, -turn.y, turn.y, turn.x, at.x, at.y});
    }
}

} // namespace engine
