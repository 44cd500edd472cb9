#include "game/app/Prompter.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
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
constexpr float kSpinnerTurnSeconds = 0.7f, kSpinnerTurn = 180;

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

// A veil that keeps the player's touches from the screen, with a ring of two mirrored halves that turn.
void Prompter::_showSpinner(bool shown) {
    if (shown == isSpinnerShown()) return;
    if (!shown) {
        mSpinner->removeFromParent();
        mSpinner = nullptr;
        return;
    }
    const Ref<Mask> mask = Mask::create(kSpinnerOpacity, kSpinnerPriority);
    for (const float turned : {0.0f, kSpinnerTurn}) {
        const Ref<Sprite> half = Sprite::create("ui_spinner.png");
        half->setFlipX(true);
        half->setRotation(turned);
        half->setPosition(mask->getContentSize().center());
        half->runAction(act::repeatForever(act::rotateBy(kSpinnerTurnSeconds, kSpinnerTurn)));
        mask->addChild(half);
    }
    mSpinner = Framework::shared().getLayerTop()->addChild(mask);
}

} // namespace velmora
