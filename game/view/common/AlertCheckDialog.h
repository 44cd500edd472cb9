// A confirm dialog with a tick box that lets the player turn the question off. Each button tells its callback the
// state of the box at the moment of the tap; saving it is the caller's. It is opened with its `Content` as its
// parameter, `popup("AlertCheckDialog", AlertCheckDialog::Content{.text = …, .tip = …})`, so that each open one
// keeps its own; the older form stores the content with `initContent` and opens it with none.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class CheckBox;

class AlertCheckDialog : public Dialog {
public:
    static constexpr Vec2 kCheckBoxAt{268, 470};

    struct Content {
        std::string text, tip, okLabel, cancelLabel; // empty captions read "OK" and "Cancel"
        bool onlyOneBtn = false, check = false;
        Callback<bool> onOk, onCancel;
    };

    static void initContent(std::string content, std::string tip, std::string okLabel = {},
                            std::string cancelLabel = {}, bool onlyOneBtn = false, bool check = false,
                            Callback<bool> onOk = {}, Callback<bool> onCancel = {});

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnOk();
    void onBtnCancel();

    CheckBox* getCheckBox() const { return mCheckBox; }
    // The box as the last button found it.
    static bool getCheckResult() { return msCheckResult; }

private:
    void _answer(const Callback<bool>& callback);

    static Content msContent;
    static inline bool msCheckResult = false;

    Content mContent;
    Label *mTip = nullptr, *mDesc = nullptr;
    Button *mOkBtn = nullptr, *mCancelBtn = nullptr;
    CheckBox* mCheckBox = nullptr;
};

} // namespace velmora
