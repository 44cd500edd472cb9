// The countdown to a list that the game asks for by itself when it runs out (the task offers, the raiders, a shop's
// offers, the wheel's prizes), and what is shown of it when that asking fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// "27:46:40" while it runs and "00:00:00" while the new list is on its way; nothing once the asking was refused or
// lost, since what the server holds then is not known. Such a list is not asked for again in a loop.
std::optional<std::string> renewalText(double secondsLeft, std::string_view listCommand);

// The list ran out and asking for it failed: the screen asks once more as the player opens it.
bool mustAskAgain(double secondsLeft, std::string_view listCommand);

} // namespace velmora
