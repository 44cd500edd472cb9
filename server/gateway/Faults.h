// Failures that a test control has ordered for the next commands.
#pragma once

#include "server/gateway/Http.h"
#include "server/world/World.h"

namespace server {

/// Uses up the first fault that waits for this command; null when none does.
Json takeFault(World& world, const std::string& command);
/// The answer of a fault under which the command does not run.
std::optional<Response> faultInsteadOfCommand(const Json& fault);
Response withFault(const Json& fault, Response response);

} // namespace server
