// Lines between processes.
#pragma once

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

namespace host {

// None once the other side is gone. It reads nothing beyond the line.
inline std::optional<std::string> readLine(int file) {
    std::string line;
    for (char byte = 0;;) {
        const ssize_t count = read(file, &byte, 1);
        if (count < 0 && errno == EINTR) continue;
        if (count != 1) return std::nullopt;
        if (byte == '\n') return line;
        line += byte;
    }
}

inline bool sendLine(int socket, std::string line) {
    line += '\n';
    return send(socket, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
}

} // namespace host
