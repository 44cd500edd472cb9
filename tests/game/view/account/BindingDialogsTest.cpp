/*
 * Runs the account dialogs against scripted replies, from the pure rules of the mail form to
 * linking, switching and logging in. A link tap starts a provider's sign-in and marks it pending;
 * its result is handed in through the global response functions, a frame lets the dialog act on
 * it, and deliver() brings the server's reply. Only one dialog may own a pending sign-in, since
 * the results arrive through globals that both dialogs use. Replies are scripted before the step
 * that sends the request.
 */
#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/platform/Social.h"
#include "game/core/text/LocalString.h"
#include "game/view/account/binding/BindDialog.h"
#include "game/view/account/binding/MailForms.h"
#include "game/view/account/binding/SwitchAccount.h"
#include "tests/game/view/account/AccountViewTest.h"

namespace velmora {
namespace {

using Provider = SignIn::Provider;

class BindingDialogsTest : public AccountViewTest {
protected:
    // The ids live in shared and global state. One left over would make a dialog show its account
    // as linked, and the first tap would ask about unlinking instead of signing in.
    BindingDialogsTest() {
        UserProxy& user = UserProxy::shared();
        user.facebookAccount.clear();
        user.googleAccount.clear();
        gFacebookID.clear();
        gGooglePlusID.clear();
    }
    static void frame() { Director::shared().update(1.0f / 60); }
    // Compares a label's whole text and searches the entire subtree, hidden nodes included.
    static bool showsText(const Node& node, const std::string& text) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && label->getString() == text) return true;
        return std::ranges::any_of(node.getChildren(), [&](const auto& child) { return showsText(*child, text); });
    }
    long count(const std::string& function) const { return std::ranges::count(calls, function); }
};

TEST(MailFormRules, TheFirstRefusalDecides) {
    const std::string same = "secret", other = "secreT", none;
    const struct {
        std::string mail, password;
        const std::string* confirmation;
        std::string_view refusal;
    } cases[] = {{"", "", nullptr, "MailNullError"},
                 {"a b@c.de", "x", nullptr, "EmailSpaceError"},
                 {"a@b@c.de", "x", nullptr, "NCError2000001a"},
                 {"@bc.def", "x", nullptr, "NCError2000001a"},
                 {"abc.de@", "x", nullptr, "NCError2000001a"},
                 {"a@bc", "x", nullptr, "MailCharError"},
                 {"é@ü.d", "x", nullptr, "MailCharError"}, // five characters in seven bytes
                 {"é@ü.de", "x", nullptr, ""},
                 {"ann@b.c", "", nullptr, "PasswordNull"},
                 {"ann@b.c", "secret", nullptr, ""},
                 {"ann@b.c", "secret", &none, "PasswordNull"},
                 {"ann@b.c", "secret", &other, "ConfirmError"},
                 {"ann@b.c", "secret", &same, ""}};
    for (const auto& [mail, password, confirmation, refusal] : cases)
        EXPECT_EQ(mailFormRefusal(mail, password, confirmation), refusal) << mail << " " << password;
}

TEST_F(BindingDialogsTest, ASecondTapWhileSigningInStartsNothingAndTheResultIsLinked) {
    auto& dialog = open<BindDialog>("BindDialog");
    EXPECT_EQ(member<Label>(dialog, "mFBBindStatus").getString(), tr("Unbound"));
    dialog.onBtnLinkFB();
    // The first sign-in is still pending, so the platform must not be asked again.
    dialog.onBtnLinkFB();
    EXPECT_EQ(count("facebookConnect"), 1);
    script["LinkToFBID"].push_back(reply("LinkToFBID", {{"player", {{"info", {{"fbid", "fb-1"}, {"money", 50}}}}}}));
    gFacebookUserResp("fb-1");
    frame();
    deliver();
    // paramsOf answers only when exactly one such request went out, so this also shows that the
    // link was not sent twice.
    EXPECT_EQ(paramsOf("LinkToFBID")["fbid"].asString(), "fb-1");
    EXPECT_EQ(member<Label>(dialog, "mFBBindStatus").getString(), tr("Bound"));
    EXPECT_EQ(member<Button>(dialog, "mBtnLinkFB").getTitle(), tr("Unbind"));
    EXPECT_EQ(dialog.getPending(), Provider::None);

    dialog.onBtnLinkFB(); // linked: asks first
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back().text, tr("UnlinkConfirm"));
    EXPECT_EQ(count("facebookConnect"), 1);
    // Unlinking is sent only from the alert's confirmation; the tap itself neither sends it nor
    // starts another sign-in.
    alerts.back().onOk();
    deliver();
    EXPECT_THAT(takeSent(), testing::Contains("UnLinkWithFBID"));
}

TEST_F(BindingDialogsTest, AFailedSignInSendsNothingAndTheSwitchTakesOverThePendingOne) {
    auto& bind = open<BindDialog>("BindDialog");
    bind.onBtnLinkGP();
    // The text "error" in place of an id reports a failed sign-in. It must end the pending state
    // without being sent as an account.
    gGooglePlusUserResp("error");
    frame();
    deliver();
    EXPECT_EQ(bind.getPending(), Provider::None);
    EXPECT_TRUE(takeSent().empty());

    bind.onBtnLinkFB(); // never answered
    bind.onBtnSwitch();
    // Opening the switch drops the sign-in that this dialog was waiting for. Otherwise both would
    // take the next result, and the account would be linked to the current player as well as
    // switched to.
    EXPECT_EQ(bind.getPending(), Provider::None);
    auto& change = dynamic_cast<SwitchAccount&>(*Framework::shared().getTopDialog());
    change.onBtnLinkFB();
    change.onBtnLinkGP(); // ignored while Facebook is pending
    EXPECT_EQ(change.getPending(), Provider::Facebook);
    // The one call comes from the failed attempt at the top of this test; the tap just ignored
    // added none.
    EXPECT_EQ(count("googleplusConnect"), 1);
    gFacebookUserResp("fb-9");
    frame();
    deliver();
    const std::vector<std::string> commands = takeSent();
    EXPECT_THAT(commands, testing::Contains("LinkWithFBID"));
    EXPECT_THAT(commands, testing::Not(testing::Contains("LinkToFBID"))); // read by the switch alone
    EXPECT_EQ(change.getPending(), Provider::None);
    change.onBtnLinkMail();
    EXPECT_EQ(Framework::shared().getTopDialog()->getName(), "UnBindDialog");
}

TEST_F(BindingDialogsTest, FormsSendWhatWasTypedAndPasswordsStayHidden) {
    auto& regist = open<RegistDialog>("RegistDialog");
    type(regist, "mMailBox", "ann@keep.io");
    type(regist, "mPasswordBox", "secret");
    type(regist, "mConfirmBox", "secreT");
    // The two passwords differ in the case of the last letter, so the form refuses by itself and
    // stays open for a correction.
    regist.onBtnLink();
    deliver();
    EXPECT_TRUE(takeSent().empty());
    EXPECT_NE(member<TextInput>(regist, "mPasswordBox").getText(), ""); // kept, though not shown
    type(regist, "mConfirmBox", "secret");
    script["BindMail"].push_back(reply("BindMail", {{"player", {{"info", {{"mail", "ann@keep.io"}}}}}}));
    regist.onBtnLink();
    deliver();
    EXPECT_EQ(paramsOf("BindMail")["password"].asString(), "secret");
    EXPECT_TRUE(regist.isClosed());

    auto& login = open<LoginDialog>("LoginDialog");
    type(login, "mMailBox", "ann@keep.io");
    type(login, "mPasswordBox", "wrong");
    // The box's labels must not hold the typed password; the mail box is the counterpart that
    // shows its text plainly.
    EXPECT_FALSE(showsText(member<TextInput>(login, "mPasswordBox"), "wrong"));
    EXPECT_TRUE(showsText(member<TextInput>(login, "mMailBox"), "ann@keep.io"));
    script["GameInitByMail"].push_back(refusal("GameInitByMail", 0x10000003));
    login.onBtnLogin();
    deliver();
    // A refused login keeps the form open, whereas the accepted registration above closed its own.
    EXPECT_FALSE(login.isClosed());
    EXPECT_EQ(paramsOf("GameInitByMail")["mail"].asString(), "ann@keep.io");
}

} // namespace
} // namespace velmora
