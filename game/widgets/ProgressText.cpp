/*
 * Sets a bar's fill and its text from one number; setRange and setMode only store their values, so
 * they take effect at the next setPecent.
 */
#include "game/widgets/ProgressText.h"

#include "engine/scene/ProgressBar.h"
#include "engine/text/Label.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/NumberText.h"

namespace velmora {

Ref<ProgressText> ProgressText::create(const std::string& barImage, const std::string& fontName, float fontSize) {
    auto bar = make<ProgressText>();
    bar->timer = bar->addChild(ProgressBar::create(barImage));
    bar->timer->setPercentage(kStartPercent);
    bar->label = bar->addChild(Label::create({}, fontName, fontSize));
    bar->setContentSize(bar->timer->getContentSize());
    return bar;
}

void ProgressText::setPecent(float x) {
    // std::clamp needs its bounds in order, hence the inner max.
    value = std::clamp(x, minimum, std::max(minimum, maximum));
    // A maximum of 0 or less has nothing to fill.
    timer->setPercentage(maximum > 0 ? value / maximum * ProgressBar::kFull : 0);
    switch (mode) {
    // The text takes x as a fraction, so 0.25 reads "25.00%", while the fill divides by maximum;
    // the two agree for a range of 0 to 1.
    case kPercent: label->setString(formatText("%0.2f%%", x * 100)); break;
    case kValueOfMaximum: label->setString(groupedRatio(static_cast<int>(x), static_cast<int>(maximum))); break;
    default: label->setString(gTQCommaPrint(static_cast<int>(x)));
    }
}

void ProgressText::setProgressScaleX(float scale) {
    timer->setScaleX(scale);
}

} // namespace velmora
