#include "game/view/common/Renewal.h"

#include "game/core/DateText.h"
#include "game/net/NetController.h"

namespace velmora {

std::optional<std::string> renewalText(double secondsLeft, std::string_view listCommand) {
    if (mustAskAgain(secondsLeft, listCommand)) return std::nullopt;
    return countdownText(secondsLeft);
}

bool mustAskAgain(double secondsLeft, std::string_view listCommand) {
    return secondsLeft < 1 && NetController::shared().hasFailed(listCommand);
}

} // namespace velmora
