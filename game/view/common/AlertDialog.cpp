/*
 * Shows a message with one or two buttons and runs the callback that belongs to the tapped one.
 * Content arrives either as an AlertContent parameter or through the static that initContent
 * fills, and refresh turns both into the dialog's own copy before it sets up the widgets. The
 * alert's type picks the sound of OK and decides whether a flag in UserProxy is raised while the
 * alert is up.
 */
#include "game/view/common/AlertDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora {

LAYOUT_CLASS(AlertDialog);

AlertDialog::Content AlertDialog::msContent;

namespace {

constexpr float kCentreX = 320; // of the 640-wide design, where a lone button stands

// Only the fallback key goes through tr: an empty label with the key "Cancel" gives the translated
// "Cancel", while a label such as "Later" is shown as passed, so callers translate their own.
std::string captionOr(const std::string& label, std::string_view key) {
    return label.empty() ? tr(key) : label;
}

} // namespace

void AlertDialog::initContent(std::string content, bool onlyOneBtn, Callback<> onOk, Callback<> onCancel,
                              std::string okLabel, std::string cancelLabel, bool showClose, Color color, bool isClose) {
    msContent = {std::move(content),
                 onlyOneBtn,
                 std::move(onOk),
                 std::move(onCancel),
                 std::move(okLabel),
                 std::move(cancelLabel),
                 showClose,
                 color,
                 isClose};
}

AlertDialog::Content AlertDialog::contentOf(const AlertContent& content) {
    // Filled by position, in the order of Content's fields, not of AlertContent's names. okLabel
    // and cancelLabel are neighbours of one type, as are onOk and onCancel, so swapping either
    // pair would still compile.
    return {content.text,        content.onlyOneButton, content.onOk,  content.onCancel,      content.okLabel,
            content.cancelLabel, content.showClose,     content.color, content.closesOnButton};
}

void AlertDialog::initContent(const AlertContent& content) {
    msContent = contentOf(content);
}

void AlertDialog::bind(layout::Binder& b) {
    b.member("mDesc", mDesc);
    b.member("mOkBtn", mOkBtn).text("OK");
    b.member("mCancelBtn", mCancelBtn).text("Cancel");
    b.member("mBtnClose", mBtnClose);
    b.action("onOkBtnClick", &AlertDialog::onBtnOk);
    b.action("onCancelBtnClick", &AlertDialog::onBtnCancel);
    b.action("onBtnClose", &AlertDialog::onBtnClose);
}

void AlertDialog::setButtons(Button& ok, Button& cancel, bool onlyOneBtn, const std::string& okLabel,
                             const std::string& cancelLabel) {
    ok.setTitle(captionOr(okLabel, "OK"));
    if (onlyOneBtn) {
        // This goes one way: no branch shows Cancel again or moves OK back, so the method counts
        // on buttons that still stand as the layout placed them.
        cancel.setVisible(false);
        ok.setPositionX(kCentreX);
    } else {
        cancel.setTitle(captionOr(cancelLabel, "Cancel"));
    }
}

// The parameter is the content, or, from the older form, the type of the content that `initContent` stored.
// The buttons outrank this dialog's mask by themselves (Dialog), so none needs a priority of its own.
void AlertDialog::refresh() {
    if (getUserData().holds<AlertContent>()) {
        const AlertContent& content = *getUserData().get<AlertContent>();
        mContent = contentOf(content);
        mType = content.type;
        // The two connection alerts count as errors even if their content leaves reportsError
        // false.
        mReportsError = content.reportsError || mType == AlertType::SignalError || mType == AlertType::ConnectionClosed;
    } else {
        mContent = msContent;
        mType = static_cast<AlertType>(getUserData().as<int>());
    }
    mBtnClose->setVisible(mContent.showClose);
    mDesc->setString(mContent.text);
    setButtons(*mOkBtn, *mCancelBtn, mContent.onlyOneBtn, mContent.okLabel, mContent.cancelLabel);
    mDesc->setColor(mContent.color);
    // Needs mType, so it comes after the type is settled; for other types it changes nothing.
    setRetryFlag(true);
}

void AlertDialog::close() {
    // Cleared here too, since an alert can close without OK, and a flag left up would hold back
    // the next retry alert.
    setRetryFlag(false);
    Dialog::close();
}

// Marks the two retry alerts as open, so that the global observer opens at most one.
void AlertDialog::setRetryFlag(bool open) const {
    UserProxy& user = UserProxy::shared();
    if (mType == AlertType::SignalError) user.netSignalAlertOpen = open;
    if (mType == AlertType::ConnectionClosed) user.netCloseAlertOpen = open;
}

void AlertDialog::onBtnOk() {
    // Closing comes first, so the callback may open another dialog. mType and mContent are still
    // read below, so this object has to outlive close().
    if (mContent.isClose) close();
    switch (mType) {
    case AlertType::Sell: playSound("sound/snd_sell.mp3"); break;
    case AlertType::PowerOffer: playSound("sound/snd_pve_gem.mp3"); break;
    case AlertType::SignalError:
    // With isClose false, close() has not run, so the flag is dropped here. It must fall before
    // onOk, so that a retry failing at once can raise a new alert.
    case AlertType::ConnectionClosed: setRetryFlag(false); break;
    default: playClick();
    }
    mContent.onOk(); // an opener that has gone is not called
}

void AlertDialog::onBtnCancel() {
    playClick();
    // With isClose false, Cancel leaves the alert open and its retry flag up; only the callback
    // runs.
    if (mContent.isClose) close();
    mContent.onCancel();
}

} // namespace velmora
