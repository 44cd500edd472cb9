// A bar that fills from its left edge, with a text on it: a percentage, a value over its maximum, or a plain value.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine

namespace velmora {

enum ProgressTextFormat : std::int32_t { kPercent = 0, kValueOfMaximum = 1, kPlainValue = 2 };

class ProgressText : public Node {
public:
    static constexpr float kStartPercent = 80;

    static Ref<ProgressText> create(const std::string& barImage, const std::string& fontName, float fontSize);

    void setRange(float min, float max) {
        minimum = min;
        maximum = max;
    }
    void setMode(ProgressTextFormat format) { mode = format; }
    ProgressTextFormat getMode() const { return mode; }
    // The minimum only clamps; the text shows `x` as given.
    void setPecent(float x);
    void setProgressScaleX(float scale);

    float getValue() const { return value; }
    // Callers colour, outline or move these.
    Label* label = nullptr;
    ProgressBar* timer = nullptr;

private:
    ProgressTextFormat mode = kPercent;
    float maximum = 100, minimum = 0, value = 0;
};

} // namespace velmora
