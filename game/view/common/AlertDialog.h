// The generic message or confirm dialog: one or two buttons and an optional close button. It is opened with
// `showAlert(AlertContent)` (Prompts.h), which hands the content over as the dialog's parameter, so that each open
// alert keeps its own, also when several are asked for at once. The older form stores the content with
// `initContent`, then opens "AlertDialog" with a type as its parameter.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/base/Color.h"
#include "game/core/Prompts.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class AlertDialog : public Dialog {
public:
    static void initContent(std::string content, bool onlyOneBtn = false, Callback<> onOk = {},
                            Callback<> onCancel = {}, std::string okLabel = {}, std::string cancelLabel = {},
                            bool showClose = false, Color color = kAlertColor, bool isClose = true);
    // The same from a request of the lower layers (Prompts.h).
    static void initContent(const AlertContent& content);

    void bind(layout::Binder& b);
    void refresh() override;
    void close() override;

    void onBtnOk();
    void onBtnCancel();

    // Captions OK and Cancel, empty captions reading "OK" and "Cancel", or shows OK alone in the middle.
    static void setButtons(Button& ok, Button& cancel, bool onlyOneBtn, const std::string& okLabel,
                           const std::string& cancelLabel);

    // What the open alert was opened with, for tests and the driver.
    AlertType getType() const { return mType; }
    bool reportsError() const { return mReportsError; }

private:
    // One alert's configuration: the statics at the time it loaded.
    struct Content {
        std::string text;
        bool onlyOneBtn = false;
        Callback<> onOk, onCancel;
        std::string okLabel, cancelLabel;
        bool showClose = false;
        Color color = kAlertColor;
        bool isClose = true;
    };

    static Content contentOf(const AlertContent& content);
    void setRetryFlag(bool open) const;

    static Content msContent;

    Content mContent;
    AlertType mType = AlertType::Plain;
    bool mReportsError = false;
    Label* mDesc = nullptr;
    Button *mOkBtn = nullptr, *mCancelBtn = nullptr, *mBtnClose = nullptr;
};

} // namespace velmora
