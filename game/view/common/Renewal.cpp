/*
 * Turns the seconds left and the state of a list's last request, as the shared NetController
 * reports it, into a countdown text or into nothing.
 */
#include "game/view/common/Renewal.h"

#include "engine/text/Label.h"
#include "game/core/DateText.h"
#include "game/net/NetController.h"

namespace velmora {

std::optional<std::string> renewalText(double secondsLeft, std::string_view listCommand) {
    // A failure counts only below one second: with 5 seconds left, a failed command still shows
    // "00:00:05".
    if (secondsLeft < 1 && mustAskAgain(listCommand)) return std::nullopt;
    return countdownText(secondsLeft);
}

void showRenewal(engine::Label& time, engine::Label& title, double secondsLeft, std::string_view listCommand) {
    const std::optional<std::string> left = renewalText(secondsLeft, listCommand);
    time.setVisible(left.has_value());
    title.setVisible(left.has_value());
    if (left) time.setString(*left);
}

bool mustAskAgain(std::string_view listCommand) {
    return NetController::shared().hasFailed(listCommand);
}

bool listCame(std::string_view listCommand) {
    const NetController& net = NetController::shared();
    return !net.isAwaited(listCommand) && !net.hasFailed(listCommand);
}

} // namespace velmora
