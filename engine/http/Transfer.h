// One blocking HTTP or HTTPS exchange over the network.
#pragma once

#include <stop_token>

#include "engine/http/HttpMessage.h"

namespace engine {

HttpResponse transfer(const HttpRequest& request, const HttpTimeouts& timeouts = {}, std::stop_token stop = {});

} // namespace engine
