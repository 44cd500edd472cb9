// Shakes a node ever harder about its place, and puts it back at the end.
#pragma once

#include "engine/action/Tween.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class Shake : public Tween {
public:
    static Ref<Tween> create(float seconds, float strength) { return make<Shake>(seconds, strength); }
    Shake(float seconds, float strength) : Tween(seconds), mStrength(strength) {}

    void begin(Node& target) override { mHome = target.getPosition(); }
    void apply(Node& target, float progress) override;
    void stop(Node& target) override { target.setPosition(mHome); }

private:
    float mStrength;
    Vec2 mHome;
};

} // namespace velmora
