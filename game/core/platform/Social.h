// Signing in and sharing through the host's social accounts.
#pragma once

#include <optional>
#include <string>

namespace velmora {

// The last answers of the host. A failed sign-in leaves the id `kSignInFailed`.
inline std::string gFacebookID, gGooglePlusID;
inline std::string gRequestID; // whom the player last invited
inline std::string gFBRequest; // the invitation that brought this player, as last asked
inline constexpr std::string_view kSignInFailed = "error";

void gFacebookConnect();
std::optional<std::string> gGetFacebookID();
void gFacebookFeed(std::string_view name, std::string_view description, std::string_view link,
                   std::string_view picture);
void gFacebookInvite();
// The invitation that brought this player, if any.
std::string gFacebookRequest();

void gGooglePlusSignIn();
void gGooglePlusSignOut();
std::string gGetGooglePlusID();

// Results from the host
void gFacebookUserResp(std::string_view userId);
void gGooglePlusUserResp(std::string_view userId);
void gFacebookFeedResp();
void gFacebookInviteResp(std::string inviteList);
void gWechatShareResp();
// A failed share needs nothing: the player stays where the share began.
inline void gWechatShareFailed() {}

} // namespace velmora
