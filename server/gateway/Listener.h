// Puts the gateway on a socket.
#pragma once

#include <string>

namespace server {

class Gateway;

/// Prints "listening on HOST:PORT" and serves for good. Port 0 picks one. Throws when it cannot listen.
void listen(Gateway& gateway, const std::string& host, int port);

} // namespace server
