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
        if (const auto* content = note.getObject().get<AlertContent>()) {
            AlertDialog::initContent(*content);
            Framework::shared().popup("AlertDialog", static_cast<int>(content->type));
        }
    });
    observe(&prompter, {kShowToast},
            [](const NotificationObserver& note) { FloatText::shared().playAnim(note.getObject().as<std::string>()); });
    observe(&prompter, {kShowSpinner}, [](const NotificationObserver& note) {
        note.getObject().as<bool>() ? Waitting::shared().show() : Waitting::shared().hide();
    });
}

} // namespace velmora
