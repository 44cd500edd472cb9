// A virtual joystick: a knob that follows the finger within a radius of its centre. A floating one moves to where
// the finger lands and hides when it lifts.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/core/Engine.h"

namespace velmora {

class JRocker : public Layer {
public:
    static constexpr int kBackgroundTag = 88;
    static constexpr int kTouchPriority = 0;

    static Ref<JRocker> JRockerWithCenter(Vec2 center, float radius, const Ref<Sprite>& knob,
                                          const Ref<Sprite>& background, bool floating);
    void initWithCenter(Vec2 center, float radius, const Ref<Sprite>& knob, const Ref<Sprite>& background,
                        bool floating);

    void Active();
    void Inactive();
    bool isActive() const { return active; }
    // From the knob towards the centre; (0, 0) at rest.
    Vec2 getDirection() const;
    float getVelocity() const { return (center - current).length(); }
    Vec2 getCenter() const { return center; }
    Vec2 getCurrent() const { return current; }
    Sprite* getKnob() const { return knob; }

    // A floating stick hears touches while it is hidden: it shows where the finger lands.
    bool isOfferedTouchAt(Vec2 world) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
    void update(float seconds) override;

private:
    void updatePos() { knob->setPosition(knob->getPosition() + (current - knob->getPosition()) / 2); }

    Vec2 center, current;
    bool active = false;
    float radius = 0;
    Sprite* knob = nullptr;
    bool floating = false;
};

} // namespace velmora
