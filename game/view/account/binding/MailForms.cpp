/*
 * Implements three mail-and-password dialogs that share one base for their boxes and their
 * validation. On load, a form swaps the layout's placeholder sprites for text boxes whose handlers
 * copy the typed text into the form's strings. A button then checks those strings locally and,
 * only if nothing is refused, passes them to the `NetController`. Login and registration close
 * when they observe a named notification, while the unbind form has no such observer.
 */
#include "game/view/account/binding/MailForms.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/net/NetController.h"

namespace velmora {

LAYOUT_CLASS(UnBindDialog);
LAYOUT_CLASS(LoginDialog);
LAYOUT_CLASS(RegistDialog);

namespace {

constexpr float kBoxWidth = 355, kBoxHeight = 40;
constexpr float kLoginGround = 50, kRegistGround = 40;
constexpr Size kUnBindBox{360, 40};
constexpr Vec2 kUnBindMailAt{382, 631}, kUnBindPasswordAt{382, 531};

// Labels and their colon are joined here, so the translated strings stay free of punctuation.
std::string fieldTitle(std::string_view key) {
    return formatText("%s:", tr(key));
}

} // namespace

// Stops at the first problem, so the player sees one message at a time: mail first, then password,
// then confirmation. With a valid mail, password "abc" and confirmation "abd", it gets through to
// the last comparison and returns "ConfirmError". The returned views point at string literals, so
// they stay valid after the call.
std::string_view mailFormRefusal(const std::string& mail, const std::string& password,
                                 const std::string* confirmation) {
    switch (StringUtil::emailCheck(mail)) {
    case EmailCheck::Empty: return "MailNullError";
    case EmailCheck::HasBlank: return "EmailSpaceError";
    case EmailCheck::BadAtSign: return "NCError2000001a";
    case EmailCheck::TooShort: return "MailCharError";
    case EmailCheck::Valid: break;
    }
    if (password.empty()) return "PasswordNull";
    if (!confirmation) return {};
    // An empty confirmation box is not the same as a null pointer: null skips this part, while an
    // empty string is refused with the same key as an empty password.
    if (confirmation->empty()) return "PasswordNull";
    if (*confirmation != password) return "ConfirmError";
    return {};
}

// `text` is held by reference in the box's handler, so it must live as long as the box does. The
// callers pass members of the form that owns the box. The initial text is copied from the same
// string, so box and string start out equal.
TextInput& MailForm::addBox(const std::string& name, Size size, const Ref<Node>& background, Vec2 at, bool masked,
                            std::string& text) {
    TextInput* box = addChild(TextInput::create(size, background));
    box->setName(name);
    box->setPosition(at);
    box->setMasked(masked);
    // Masking also picks the limit: a masked box takes 12 characters, an unmasked one 128.
    box->setMaxLength(masked ? kLongestPassword : kLongestMail);
    box->setText(text);
    box->setEditingEndedHandler({this, [&text](TextInput& edited) { text = edited.getText(); }});
    return *box;
}

// The order of the list carries meaning: entry 0 is the mail and stays readable, entry 1 is the
// password, and later ones are named as the confirmation; all after the first are masked. The
// marker's position is used unchanged for a child of the form, so both must share one coordinate
// space.
void MailForm::addBoxesOver(std::initializer_list<std::pair<Node*, std::string*>> boxes, float groundHeight) {
    int index = 0;
    for (const auto& [marker, text] : boxes) {
        const auto ground = NineSlice::create("blank.png");
        ground->setContentSize({kBoxWidth, groundHeight});
        const char* name = index == 0 ? "mMailBox" : index == 1 ? "mPasswordBox" : "mConfirmBox";
        addBox(name, {kBoxWidth, kBoxHeight}, ground, marker->getPosition(), index > 0, *text);
        ++index;
    }
}

// Callers without a confirmation box leave the argument null; the registration form passes its own
// string so that the two passwords are compared.
bool MailForm::check(const std::string* confirmation) const {
    const std::string_view refusal = mailFormRefusal(mMail, mPassword, confirmation);
    if (!refusal.empty()) showToast(tr(refusal));
    return refusal.empty();
}

void UnBindDialog::bind(layout::Binder& b) {
    b.member("mEmailTitle", mEmailTitle);
    b.member("mPasswordTitle", mPasswordTitle);
    b.member("mEmailSprite", mEmailSprite);
    b.member("mPasswordSprite", mPasswordSprite);
    b.member("mTip", mTip).text("UnBindTip");
    b.member("mBtnBind", mBtnBind).text("Bind");
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnBind", &UnBindDialog::onBtnBind);
    b.action("onBtnClose", &UnBindDialog::onBtnClose);
}

// The layout's fields become the boxes' grounds.
void UnBindDialog::onLoaded() {
    mEmailTitle->setString(fieldTitle("Email"));
    mPasswordTitle->setString(fieldTitle("Password"));
    // A node can have only one parent, so the sprites leave the layout before they serve as
    // grounds. The `Ref` members keep them alive in between; plain pointers would not.
    mEmailSprite->removeFromParent();
    mPasswordSprite->removeFromParent();
    addBox("mMailBox", kUnBindBox, mEmailSprite, kUnBindMailAt, false, mMail);
    addBox("mPasswordBox", kUnBindBox, mPasswordSprite, kUnBindPasswordAt, true, mPassword);
}

// The reply asks whether to switch; the dialog stays until it is closed.
void UnBindDialog::onBtnBind() {
    playClick();
    if (check()) NetController::shared().link(mMail, mPassword);
}

void LoginDialog::bind(layout::Binder& b) {
    b.member("mEmailTitle", mEmailTitle);
    b.member("mPasswordTitle", mPasswordTitle);
    b.member("mEmailSprite", mEmailSprite);
    b.member("mPasswordSprite", mPasswordSprite);
    b.member("mBtnLogin", mBtnLogin).text("Login");
    b.member("mBtnCancel", mBtnCancel).text("Back");
    b.action("onBtnLogin", &LoginDialog::onBtnLogin);
    // Cancel has no handler of its own: the layout's action leads straight to the close handler.
    b.action("onBtnCancel", &LoginDialog::onBtnClose);
}

void LoginDialog::onLoaded() {
    // The dialog closes on this notification and not on the button press, so a login that brings
    // no such notification leaves the form open with its text.
    observe(this, {"GameInitByMail"}, [this] { close(); });
    mEmailTitle->setString(fieldTitle("Email"));
    mPasswordTitle->setString(fieldTitle("Password"));
    addBoxesOver({{mEmailSprite, &mMail}, {mPasswordSprite, &mPassword}}, kLoginGround);
}

void LoginDialog::onBtnLogin() {
    playClick();
    if (check()) NetController::shared().gameInitByMail(mMail, mPassword);
}

void RegistDialog::bind(layout::Binder& b) {
    b.member("mEmailTitle", mEmailTitle);
    b.member("mPwdTitle", mPwdTitle);
    b.member("mPwdTitle2", mPwdTitle2);
    b.member("mEmailSprite", mEmailSprite);
    b.member("mPwdSprite", mPwdSprite);
    b.member("mPwdSprite2", mPwdSprite2);
    b.member("mBtnLink", mBtnLink).text("Bind");
    b.member("mBtnBack", mBtnBack).text("Back");
    b.action("onBtnLink", &RegistDialog::onBtnLink);
    b.action("onBtnBack", &RegistDialog::onBtnClose);
}

void RegistDialog::onLoaded() {
    // As in the login form, the notification closes the dialog, not the press of the button.
    observe(this, {"BindMail"}, [this] { close(); });
    mEmailTitle->setString(fieldTitle("Email"));
    mPwdTitle->setString(fieldTitle("Password"));
    mPwdTitle2->setString(fieldTitle("ConfirmPassword"));
    addBoxesOver({{mEmailSprite, &mMail}, {mPwdSprite, &mPassword}, {mPwdSprite2, &mConfirmation}}, kRegistGround);
}

void RegistDialog::onBtnLink() {
    playClick();
    if (check(&mConfirmation)) NetController::shared().bindMail(mMail, mPassword);
}

} // namespace velmora
