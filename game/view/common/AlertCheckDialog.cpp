/*
 * Fills a question with a tick box and passes the box's state to the callback of whichever button
 * is tapped. refresh copies the content, from the parameter or else from the shared static, into
 * the dialog, and the buttons read only that copy. Both end in _answer and differ only in the
 * callback they hand it.
 */
#include "game/view/common/AlertCheckDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/view/common/AlertDialog.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(AlertCheckDialog);

AlertCheckDialog::Content AlertCheckDialog::msContent;

void AlertCheckDialog::initContent(std::string content, std::string tip, std::string okLabel, std::string cancelLabel,
                                   bool onlyOneBtn, bool check, Callback<bool> onOk, Callback<bool> onCancel) {
    msContent = {std::move(content), std::move(tip), std::move(okLabel), std::move(cancelLabel),
                 onlyOneBtn,         check,          std::move(onOk),    std::move(onCancel)};
}

void AlertCheckDialog::bind(layout::Binder& b) {
    b.member("mTip", mTip);
    b.member("mDesc", mDesc);
    b.member("mOkBtn", mOkBtn).text("OK");
    b.member("mCancelBtn", mCancelBtn).text("Cancel");
    b.action("onOkBtnClick", &AlertCheckDialog::onBtnOk);
    b.action("onCancelBtnClick", &AlertCheckDialog::onBtnCancel);
}

void AlertCheckDialog::onLoaded() {
    // The box is made in code, not bound from the layout, so this has to run before refresh, which
    // sets its tick through mCheckBox.
    const auto box = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
    box->setPosition(kCheckBoxAt);
    mCheckBox = addChild(box);
}

void AlertCheckDialog::refresh() {
    mContent = getUserData().holds<Content>() ? *getUserData().get<Content>() : msContent;
    mTip->setString(mContent.tip);
    mDesc->setString(mContent.text);
    AlertDialog::setButtons(*mOkBtn, *mCancelBtn, mContent.onlyOneBtn, mContent.okLabel, mContent.cancelLabel);
    mCheckBox->select(mContent.check);
}

void AlertCheckDialog::onBtnOk() {
    _answer(mContent.onOk);
}

void AlertCheckDialog::onBtnCancel() {
    _answer(mContent.onCancel);
}

void AlertCheckDialog::_answer(const Callback<bool>& callback) {
    playClick();
    // Read once, before the dialog closes, and kept in a static, so that getCheckResult still
    // answers afterwards; the callback gets the same value.
    msCheckResult = mCheckBox->getIsSelect();
    close();
    callback(msCheckResult); // an opener that has gone is not called
}

} // namespace velmora
