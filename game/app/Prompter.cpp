#include "game/app/Prompter.h"

#include "engine/action/Actions.h"
#include "engine/text/Label.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/Mask.h"
#include "game/view/common/AlertDialog.h"
#include "game/widgets/FloatText.h"

namespace velmora {
namespace {

// The spinner darkens the screen and takes every touch, above all dialogs.
constexpr float kSpinnerOpacity = 100;
constexpr int kSpinnerPriority = -1000;
constexpr float kSpinnerPulseSeconds = 0.7f, kSpinnerFontSize = 64;

} // namespace

void Prompter::install() {
    Prompter& prompter = shared();
    observe(&prompter, {kShowAlert}, [](const NotificationObserver& note) {
        if (const auto* content = note.getObject().get<AlertContent>()) {
            AlertDialog::initContent(*content);
            Framework::shared().popup("AlertDialog", static_cast<int>(content->type));
        }
    });
    observe(&prompter, {kShowToast},
            [](const NotificationObserver& note) { FloatText::shared().playAnim(note.getObject().as<std::string>()); });
    observe(&prompter, {kShowSpinner},
            [&prompter](const NotificationObserver& note) { prompter._showSpinner(note.getObject().as<bool>()); });
}

// Until the spinner of its own exists, a veil with a pulsing ellipsis that keeps the player's touches from the screen.
void Prompter::_showSpinner(bool shown) {
    if (shown == isSpinnerShown()) return;
    if (!shown) {
        mSpinner->removeFromParent();
        mSpinner = nullptr;
        return;
    }
    const Ref<Mask> mask = Mask::create(kSpinnerOpacity, kSpinnerPriority);
    const Ref<Label> dots = Label::create("…", "Linux Libertine.ttf", kSpinnerFontSize);
    dots->setPosition(mask->getContentSize().center());
    dots->runAction(
        act::repeatForever(act::sequence(act::fadeOut(kSpinnerPulseSeconds), act::fadeIn(kSpinnerPulseSeconds))));
    mask->addChild(dots);
    mSpinner = Framework::shared().getLayerTop()->addChild(mask);
}

} // namespace velmora
