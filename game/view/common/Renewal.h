// What a screen shows of a list that the game asks for by itself, as it opens or when its countdown runs out (the
// task offers, the raiders, a shop's offers, the wheel's prizes, the letters), while it is on its way and when that
// asking fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Label;
}

namespace velmora {

// "27:46:40" while it runs and "00:00:00" while the new list is on its way; nothing once the asking was refused or
// lost, since what the server holds then is not known. Such a list is not asked for again in a loop.
std::optional<std::string> renewalText(double secondsLeft, std::string_view listCommand);
// The same in a countdown and its title, both hidden when nothing is known.
void showRenewal(engine::Label& time, engine::Label& title, double secondsLeft, std::string_view listCommand);

// The last asking of that list failed and no answer came since: the screen asks once more as the player opens it,
// even when a sync has brought a new countdown meanwhile, since the list that it shows is still the old one.
bool mustAskAgain(std::string_view listCommand);

// The answer to the last asking of that list came: only then does an empty list say that there is nothing.
bool listCame(std::string_view listCommand);

} // namespace velmora
