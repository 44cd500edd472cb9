/*
 * Forwards social requests to the host and keeps its answers in the header's inline strings. A
 * sign-in call returns no id; that arrives later through the matching Resp function, while share
 * and invite results are also announced as notifications.
 */
#include "game/core/platform/Social.h"

#include "game/core/NotificationCenter.h"
#include "game/core/platform/Bridge.h"

namespace velmora {
namespace {

constexpr std::size_t kLongestUserId = 255, kLongestRequestId = 127;

} // namespace

void gFacebookConnect() {
    bridge::facebookConnect();
}

std::optional<std::string> gGetFacebookID() {
    // Empty means no answer yet; after a failed sign-in the caller gets kSignInFailed as a value,
    // not nullopt.
    if (gFacebookID.empty()) return std::nullopt;
    return gFacebookID;
}

void gFacebookFeed(std::string_view name, std::string_view description, std::string_view link,
                   std::string_view picture) {
    bridge::facebookFeed(name, "", description, link, picture);
}

void gFacebookInvite() {
    bridge::facebookInvite("");
}

std::string gFacebookRequest() {
    return gFBRequest = bridge::facebookGetGraphRequestIDForSendingUser().substr(0, kLongestRequestId);
}

void gGooglePlusSignIn() {
    bridge::getGPUserInfo();
}

void gGooglePlusSignOut() {
    bridge::gpSignOut();
}

std::string gGetGooglePlusID() {
    return gGooglePlusID;
}

void gFacebookUserResp(std::string_view userId) {
    gFacebookID = userId.substr(0, kLongestUserId);
}

void gGooglePlusUserResp(std::string_view userId) {
    gGooglePlusID = userId.substr(0, kLongestUserId);
}

void gFacebookFeedResp() {
    post("FacebookShareSucceed");
}

void gFacebookInviteResp(std::string inviteList) {
    // Stored before the post, so listeners can already read gRequestID.
    gRequestID = std::move(inviteList);
    post("FacebookInviteSucceed");
}

void gWechatShareResp() {
    // Same notification as a Facebook share, so one listener serves both.
    post("FacebookShareSucceed");
}

} // namespace velmora
