// Moves this device to the account that holds a Facebook id, a Google+ id, or a mail and password.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/account/binding/SignIn.h"

namespace velmora {

class SwitchAccount : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    void onBtnLinkFB();
    void onBtnLinkGP();
    void onBtnLinkMail();

    SignIn::Provider getPending() const { return mSignIn.pending(); }

private:
    // While a sign-in is pending, the buttons do nothing.
    bool _idle() const { return mSignIn.pending() == SignIn::Provider::None; }

    Label *mTitle = nullptr, *mTips = nullptr;
    Button *mBtnLinkFB = nullptr, *mBtnLinkGP = nullptr, *mBtnLinkMail = nullptr, *mBtnClose = nullptr;
    Sprite* mSpriteGP = nullptr;
    SignIn mSignIn;
};

} // namespace velmora
