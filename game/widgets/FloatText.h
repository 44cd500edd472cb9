// The one toast of the game: a short message above the middle of the screen that fades in, rises and fades out.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
class NineSlice;
} // namespace engine

namespace velmora {

class FloatText : public Layer, public Singleton<FloatText> {
public:
    static constexpr Vec2 kShowAt{320, 560};
    static constexpr float kWrapWidth = 560, kPadding = 20;
    static constexpr float kFadeIn = 0.5f, kStay = 1.0f, kFadeOut = 0.3f;
    static constexpr float kRise = 100, kLastRise = 40;

    FloatText();
    ~FloatText() override;

    // A message still on show is replaced at once.
    void playAnim(const std::string& text);
    void _playAnimComplete() { setVisible(false); }

    Label* getLabel() const { return label; }
    NineSlice* getBackground() const { return background; }

private:
    void init();

    Label* label;
    NineSlice* background;
};

} // namespace velmora
