#include "game/view/common/AlertTitleDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace velmora {

LAYOUT_CLASS(AlertTitleDialog);

void AlertTitleDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mDesc", mDesc);
    b.member("mOkBtn", mOkBtn);
    b.member("mCancelBtn", mCancelBtn);
    b.action("onOkBtnClick", &AlertTitleDialog::onOkBtnClick);
    b.action("onCancelBtnClick", &AlertTitleDialog::onCancelBtnClick);
}

// Both buttons only close: nothing opens this dialog with a question of its own.
void AlertTitleDialog::onOkBtnClick() {
    onBtnClose();
}

void AlertTitleDialog::onCancelBtnClick() {
    onBtnClose();
}

} // namespace velmora
