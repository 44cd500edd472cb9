// A mail to the players' support, with what it needs to know of the game and the device below the player's words.
#pragma once

#include <string_view>

namespace velmora {

// To the support address of "Client.xml"; the first argument is not used.
void gPostMail(std::string_view mail, std::string_view subject, std::string_view body);
void gSendMail(std::string_view subject);

} // namespace velmora
