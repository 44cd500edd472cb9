// The actions, as words of a script:
//   node->runAction(act::sequence(act::delay(0.5f), act::easeOut(act::moveBy(1, {0, 40}), 2), act::removeSelf()));
// The duration in seconds always comes first. An action runs on one node at a time, and may be kept and run again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Tween.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::act {

// Moves and jumps add up with whatever else moves the node meanwhile.
Ref<Tween> moveBy(float seconds, Vec2 offset);
Ref<Tween> moveTo(float seconds, Vec2 position);
// A negative height arcs downwards.
Ref<Tween> jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
Ref<Tween> jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Ref<Tween> scaleTo(float seconds, float scale);
Ref<Tween> scaleTo(float seconds, float x, float y);
Ref<Tween> scaleBy(float seconds, float factor);
Ref<Tween> rotateBy(float seconds, float degrees);
// The shorter way round.
Ref<Tween> rotateTo(float seconds, float degrees);
// These two start from 0 and 255, whatever the node's opacity.
Ref<Tween> fadeIn(float seconds);
Ref<Tween> fadeOut(float seconds);
Ref<Tween> fadeTo(float seconds, int opacity);
Ref<Tween> tintTo(float seconds, Color color);
// A delay of 0 ends on the next frame.
Ref<Tween> delay(float seconds);
// On a sprite: shows each in turn, and stays on the last. A name is a frame of a loaded sheet, or else a file.
Ref<Tween> animate(float secondsPerFrame, const std::vector<std::string>& frames);
// Reports its progress, 0 to 1, every frame.
Ref<Tween> tween(float seconds, Callback<float> onProgress);
// Undoes a move, jump, scale or rotation "by". Any other tween plays backwards.
Ref<Tween> reverse(const Ref<Tween>& action);

Ref<Tween> ease(Ref<Tween> action, std::function<float(float)> curve);
Ref<Tween> easeIn(Ref<Tween> action, float rate);
Ref<Tween> easeOut(Ref<Tween> action, float rate);
Ref<Tween> easeExponentialOut(Ref<Tween> action);
Ref<Tween> easeElasticOut(Ref<Tween> action, float period = 0.3f);
Ref<Tween> easeBounceOut(Ref<Tween> action);

// The callback may take the node that runs it.
Ref<Action> call(Callback<Node&> callback);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Vec2 position);
Ref<Action> removeSelf();

// Null steps are skipped, so a step can be conditional.
Ref<Action> sequence(const std::vector<Ref<Action>>& steps);
Ref<Action> spawn(const std::vector<Ref<Action>>& parts);
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);

template <class... More>
Ref<Action> sequence(Ref<Action> first, Ref<Action> second, More... more) {
    return sequence(std::vector<Ref<Action>>{first, second, more...});
}

template <class... More>
Ref<Action> spawn(Ref<Action> first, Ref<Action> second, More... more) {
    return spawn(std::vector<Ref<Action>>{first, second, more...});
}

// A call after a delay.
Ref<Action> after(float seconds, Callback<Node&> callback);

} // namespace engine::act
