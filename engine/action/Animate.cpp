// Frame animations.
#include "engine/action/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

class Animate : public Tween {
public:
    Animate(float secondsPerFrame, const std::vector<std::string>& names)
        : Tween(secondsPerFrame * static_cast<float>(names.size())) {
        const auto& sheets = SpriteFrameCache::shared();
        // Names are looked up while the action is made, so a sheet loaded later does not change
        // which pictures it shows.
        for (const std::string& name : names)
            mFrames.push_back(sheets.has(name) ? sheets.get(name) : Sprite::create(name)->getFrame());
    }

    void apply(Node& node, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        // An empty list must stop here, since the clamp below would get an upper bound of -1.
        if (!sprite || mFrames.empty()) return;
        const auto count = static_cast<float>(mFrames.size());
        // With four frames, progress 0.5 gives index 2, and progress 1 gives 4, which the clamp
        // brings back to 3.
        sprite->setFrame(mFrames[static_cast<std::size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
    }

private:
    std::vector<SpriteFrame> mFrames;
};

} // namespace

Ref<Tween> animate(float secondsPerFrame, const std::vector<std::string>& frames) {
    return make<Animate>(secondsPerFrame, frames);
}

} // namespace engine::act
