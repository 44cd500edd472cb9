/*
 * Offsets are taken from the saved position, not the current one, so they do not add up.
 */
#include "game/core/screen/Shake.h"

#include "engine/base/World.h"

namespace velmora {

void Shake::apply(Node& target, float progress) {
    const auto offset = [this] { return World::shared().randomBetween(-mStrength, mStrength); };
    target.setPosition(mHome + Vec2{offset(), offset()} * progress);
}

} // namespace velmora
