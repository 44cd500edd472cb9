// The ways to reach the game's makers: a support mail that says who and where the player is, and the store's pages.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Room for the player's own words, then the player's account, device and server.
std::string gSupportMailBody();
void gSendMail(std::string_view subject);

// Each does nothing while the server has not named its page.
void gGotoReview();
void gJumpToStore();

} // namespace velmora
