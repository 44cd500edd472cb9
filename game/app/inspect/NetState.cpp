/*
 * Answers one query by reading the shared net controller and player proxies into a single Json
 * object, changing neither. The queue and balances go in every time, and two optional arguments
 * add facts about commands.
 */
#include "game/app/inspect/NetState.h"

#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/Commands.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"

namespace velmora::inspect {

using engine::Json;

Json netState(const Json& arguments) {
    const NetController& net = NetController::shared();
    const UserVO& user = UserProxy::shared().user;
    Json items = Json::object();
    // Keyed by the prop's id as text, since Json object keys are strings.
    for (const PropInfo& prop : PropProxy::shared().props) items.set(std::to_string(prop.id), prop.count);
    Json answer{{"stopped", net.isStopped()},
                {"halted", net.isHalted()},
                {"pending", static_cast<int>(net.pendingPackages().size())},
                {"putAside", static_cast<int>(net.putAsidePackages().size())},
                {"balances",
                 {{"coin", user.coin},
                  {"money", user.money},
                  {"energy", user.energy},
                  {"power", user.power},
                  {"lotteryFree", user.lotteryFree},
                  {"items", items},
                  {"pieces", EquipProxy::shared().getCount()}}}};
    // This flag must be true to count, while "cmd" below only has to be present.
    if (arguments["commands"].asBool()) {
        Json& commands = answer.set("commands", Json::array());
        for (const std::string_view cmd : net::registeredCommands()) commands.append(std::string(cmd));
    }
    if (arguments.has("cmd")) {
        const std::string cmd = arguments["cmd"].asString();
        answer.set("retried", _needRetry(cmd));
        // Negated: a command for which _canAround holds is reported as not background.
        answer.set("background", !_canAround(cmd));
    }
    return answer;
}

} // namespace velmora::inspect
