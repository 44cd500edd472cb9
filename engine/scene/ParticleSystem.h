// Emits particles from its origin, as a ".plist" file describes. They live in the node's space, and move with it.
#pragma once

#include <random>

#include "engine/render/Texture.h"
#include "engine/scene/PaintedNode.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

class ParticleSystem : public PaintedNode {
public:
    static Ref<ParticleSystem> create(const std::string& file);
    explicit ParticleSystem(ParticleRecipe recipe);

    // The node leaves its parent once it has stopped emitting and its last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { mAutoRemove = remove; }
    bool isEmitting() const { return mRecipe.duration < 0 || mElapsed < mRecipe.duration; }
    int getParticleCount() const { return static_cast<int>(mParticles.size()); }

    void update(float seconds) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    // As it was born; all else follows from its age.
    struct Particle {
        Vec2 origin, velocity;
        float age, lifespan, size, spinOffset;
        ParticleRecipe::Rgba color;
    };

    void emit();
    float pick(ParticleRecipe::Spread spread);

    ParticleRecipe mRecipe;
    Ref<Texture> mTexture;
    std::vector<Particle> mParticles;
    std::minstd_rand mRandom; // its own, so that effects leave the game's draws alone
    float mElapsed = 0, mDue = 1;
    bool mAutoRemove = false;
};

} // namespace engine
