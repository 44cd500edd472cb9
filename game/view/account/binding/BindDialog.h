// Ties the account to a Facebook or a Google+ id, or unties it, and leads to the switch to another account.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/account/binding/SignIn.h"

namespace velmora {

class BindDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void onBtnLinkFB();
    void onBtnLinkGP();
    void onBtnSwitch();

    SignIn::Provider getPending() const { return mSignIn.pending(); }

private:
    void _onLink(SignIn::Provider provider);
    void _unlinkFB();
    void _unlinkGP();

    Label *mLinkToTitle = nullptr, *mTips = nullptr, *mFBBindStatus = nullptr, *mGPBindStatus = nullptr;
    Sprite* mSpriteGP = nullptr;
    Button *mBtnLinkFB = nullptr, *mBtnLinkGP = nullptr, *mBtnSwitch = nullptr, *mBtnClose = nullptr;
    SignIn mSignIn;
};

} // namespace velmora
