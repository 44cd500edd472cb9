/*
 * Runs one provider sign-in at a time: it starts the host's sign-in, then polls a shared id.
 */
#include "game/view/account/binding/SignIn.h"

#include "game/core/platform/Social.h"

namespace velmora {

void SignIn::start(Provider provider) {
    mPending = provider;
    if (provider == Provider::Facebook) {
        // An id left from an earlier sign-in would otherwise be polled as this one's answer.
        gFacebookID.clear();
        gFacebookConnect();
    } else if (provider == Provider::Google) {
        gGooglePlusID.clear();
        gGooglePlusSignIn();
    }
}

std::optional<SignIn::Result> SignIn::poll() {
    std::string id;
    if (mPending == Provider::Facebook)
        id = gGetFacebookID().value_or("");
    else if (mPending == Provider::Google)
        id = gGetGooglePlusID();
    if (id.empty()) return std::nullopt;
    // Pending is cleared before the failure test, so either outcome ends the attempt.
    const Provider provider = std::exchange(mPending, Provider::None);
    if (id == kSignInFailed) return std::nullopt;
    return Result{provider, id};
}

} // namespace velmora
