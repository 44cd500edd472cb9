// A won thing swells, hops and shrinks into the bag in the corner; the node starts at scale 1.4.
#pragma once

#include "engine/action/Actions.h"
#include "game/core/Engine.h"
#include "game/view/battle/ActionSpeed.h"

namespace velmora {

inline constexpr float kDropStartScale = 1.4f;

inline Ref<Action> dropFlight(Callback<Node&> landed) {
    const float s = gActionSpeed;
    return act::sequence(act::easeElasticOut(act::scaleTo(0.4f * s, 1), 0.8f), act::delay(0.4f * s),
                         act::jumpBy(0.2f * s, {120, 70}, 70, 1),
                         act::spawn(act::scaleTo(0.3f * s, 0), act::moveTo(0.3f * s, {550, 30})),
                         act::call(std::move(landed)));
}

} // namespace velmora
