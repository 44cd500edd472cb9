// What a particle ".plist" file says. Times are seconds, and angles degrees: directions anticlockwise from the right,
// spins clockwise.
#pragma once

#include <array>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

struct ParticleRecipe {
    // Each particle draws its own value, up to the variance away from the mean.
    struct Spread {
        float mean = 0, variance = 0;
    };
    using Rgba = std::array<float, 4>; // 0 to 255

    // A missing or malformed file is a content error, and gives one still placeholder particle.
    static ParticleRecipe read(const std::string& file);

    std::string picture;
    int maxParticles = 1;
    float duration = 1; // negative for no end
    float emissionRate = 1;
    Spread lifespan{1}, angle, speed, x, y, startSize{48}, spinOffset;
    float endSize = -1; // negative to keep the start size
    float startSpin = 0, endSpin = 0;
    Vec2 gravity;
    Rgba startColor{255, 255, 255, 255}, startColorVariance{}, endColor = startColor;
    bool additive = false;
};

} // namespace engine
