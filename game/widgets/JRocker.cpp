/*
 * Turns a touch into an offset between center and current, from which getDirection and getVelocity
 * are read. Touch handlers set current at once, while the knob trails behind: each update moves it
 * half the remaining way, so 40 units become 20, then 10. Active and Inactive switch touches and
 * updates together.
 */
#include "game/widgets/JRocker.h"

namespace velmora {

Ref<JRocker> JRocker::JRockerWithCenter(Vec2 center, float radius, const Ref<Sprite>& knob,
                                        const Ref<Sprite>& background, bool floating) {
    auto rocker = make<JRocker>();
    rocker->initWithCenter(center, radius, knob, background, floating);
    return rocker;
}

void JRocker::initWithCenter(Vec2 at, float length, const Ref<Sprite>& knobSprite, const Ref<Sprite>& background,
                             bool floats) {
    radius = length;
    floating = floats;
    center = current = floating ? Vec2{} : at;
    background->setPosition(center);
    addChild(background, 0, kBackgroundTag);
    knob = addChild(knobSprite, 1);
    knob->setPosition(center);
    if (floating) setVisible(false);
    Active();
}

void JRocker::Active() {
    if (active) return;
    active = true;
    scheduleUpdate();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void JRocker::Inactive() {
    if (!active) return;
    active = false;
    unscheduleUpdate();
    setTouchEnabled(false);
}

Vec2 JRocker::getDirection() const {
    // With the centre at (100, 100) and current at (130, 140) the result is (-0.6, -0.8). The
    // length check avoids dividing by zero at rest.
    const Vec2 towards = center - current;
    const float length = towards.length();
    return length > 0 ? towards / length : Vec2{};
}

bool JRocker::isOfferedTouchAt(Vec2 world) const {
    return floating ? isOnScene() : Layer::isOfferedTouchAt(world);
}

bool JRocker::onTouchBegan(const Touch& touch) {
    if (!active) return false;
    const Vec2 point = convertToNodeSpace(touch.location);
    if (!floating && (point - center).length() > radius) return false;
    current = point;
    if (floating) {
        // Moving the centre under the finger makes the offset start at zero, and the knob is
        // placed directly so that it does not glide over from its last place.
        center = point;
        knob->setPosition(point);
        getChildByTag(kBackgroundTag)->setPosition(point);
    }
    return true;
}

void JRocker::onTouchMoved(const Touch& touch) {
    setVisible(true);
    const Vec2 point = convertToNodeSpace(touch.location), offset = point - center;
    const float length = offset.length();
    // Beyond the radius the offset is shortened but keeps its direction: with radius 50, (60, 80)
    // becomes (30, 40).
    current = length <= radius ? point : center + offset / length * radius;
}

void JRocker::onTouchEnded(const Touch&) {
    current = center;
    if (floating) setVisible(false);
}

void JRocker::update(float) {
    updatePos();
}

} // namespace velmora
