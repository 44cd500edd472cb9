/*
 * Binds the three prompt notifications to the widgets that show them, so whoever posts one needs
 * no knowledge of the widgets.
 */
#include "game/app/Prompter.h"

#include "game/core/Prompts.h"
#include "game/core/screen/Framework.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/common/Waitting.h"
#include "game/widgets/FloatText.h"

namespace velmora {

void Prompter::install() {
    Prompter& prompter = shared();
    observe(&prompter, {kShowAlert}, [](const NotificationObserver& note) {
        // A notification that carries no AlertContent opens nothing.
        if (const auto* content = note.getObject().get<AlertContent>())
            Framework::shared().popup("AlertDialog", *content);
    });
    // The notification has to carry a std::string here, and a bool for the spinner below.
    observe(&prompter, {kShowToast},
            [](const NotificationObserver& note) { FloatText::shared().playAnim(note.getObject().as<std::string>()); });
    observe(&prompter, {kShowSpinner}, [](const NotificationObserver& note) {
        note.getObject().as<bool>() ? Waitting::shared().show() : Waitting::shared().hide();
    });
}

} // namespace velmora
