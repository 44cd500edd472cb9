// A velmora-server of the host's own, on a free loopback port. It ends with this object, or with the process.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

class ServerProcess {
public:
    // Returns once the server listens; throws when it does not start. Without a "--listen" option it takes a free port.
    explicit ServerProcess(std::vector<std::string> options);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    // HOST:PORT
    const std::string& address() const { return mAddress; }
    pid_t pid() const { return mProcess; }

private:
    void stop() const;

    pid_t mProcess = 0;
    int mOutput = -1;
    std::string mAddress;
};

} // namespace host
