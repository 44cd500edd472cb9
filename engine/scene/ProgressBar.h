// A picture that fills from its left edge to its right. Its size is that of the full bar.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Sprite {
public:
    static constexpr float kFull = 100;

    static Ref<ProgressBar> create(const std::string& file) {
        auto bar = make<ProgressBar>();
        bar->setImage(file);
        return bar;
    }

    float getPercentage() const { return mPercentage; }
    // Kept within 0 to 100; the result of 0 / 0 counts as 0.
    void setPercentage(float percentage) { mPercentage = percentage > 0 ? std::min(percentage, kFull) : 0; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        drawLeftPart(renderer, state, mPercentage / kFull);
    }

private:
    float mPercentage = 0;
};

} // namespace engine
