// The three forms of a mail and password: the switch to the account that holds them (`UnBindDialog`), the login by
// them (`LoginDialog`), and tying them to this account (`RegistDialog`). Each box's text counts once its editing ends.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace engine {
class NineSlice;
class TextInput;
} // namespace engine

namespace velmora {

// The text key of the first refusal of the form, in the order the player reads it; empty when it may be sent.
// Without a confirmation box, `confirmation` is null.
std::string_view mailFormRefusal(const std::string& mail, const std::string& password,
                                 const std::string* confirmation = nullptr);

class MailForm : public Dialog {
public:
    static constexpr int kLongestMail = 128, kLongestPassword = 12;

    const std::string& getMail() const { return mMail; }
    const std::string& getPassword() const { return mPassword; }

protected:
    // A box over the form, named after the text it keeps, which it fills when its editing ends.
    TextInput& addBox(const std::string& name, Size size, const Ref<Node>& background, Vec2 at, bool masked,
                      std::string& text);
    // The box of the mail and of the password, each over the marker of its place, on a ground of nothing.
    void addBoxesOver(std::initializer_list<std::pair<Node*, std::string*>> boxes, float groundHeight);
    // Shows the refusal, if any; true when the form may be sent.
    bool check(const std::string* confirmation = nullptr) const;

    std::string mMail, mPassword;
};

class UnBindDialog : public MailForm {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void onBtnBind();

private:
    Label *mEmailTitle = nullptr, *mPasswordTitle = nullptr, *mTip = nullptr;
    Ref<NineSlice> mEmailSprite, mPasswordSprite;
    Button *mBtnBind = nullptr, *mBtnClose = nullptr;
};

class LoginDialog : public MailForm {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void onBtnLogin();

private:
    Label *mEmailTitle = nullptr, *mPasswordTitle = nullptr;
    NineSlice *mEmailSprite = nullptr, *mPasswordSprite = nullptr;
    Button *mBtnLogin = nullptr, *mBtnCancel = nullptr;
};

class RegistDialog : public MailForm {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void onBtnLink();

    const std::string& getConfirmation() const { return mConfirmation; }

private:
    Label *mEmailTitle = nullptr, *mPwdTitle = nullptr, *mPwdTitle2 = nullptr;
    NineSlice *mEmailSprite = nullptr, *mPwdSprite = nullptr, *mPwdSprite2 = nullptr;
    Button *mBtnLink = nullptr, *mBtnBack = nullptr;
    std::string mConfirmation;
};

} // namespace velmora
