/*
 * Runs the server as a child whose standard output is a pipe to this process. The constructor
 * reads that pipe until a line gives the address, so it blocks until the child is ready or its
 * output ends. The read end stays open until stop().
 */
#include "host/services/ServerProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/Disk.h"
#include "host/services/Pipe.h"

namespace host {

namespace {
constexpr std::string_view kReadyLine = "listening on ";
}

ServerProcess::ServerProcess(std::vector<std::string> options) {
    const std::string program = engine::disk::programDirectory() / "velmora-server";
    if (std::ranges::find(options, "--listen") == options.end())
        options.insert(options.begin(), {"--listen", "127.0.0.1:0"});
    options.insert(options.begin(), program);
    std::vector<char*> arguments;
    arguments.reserve(options.size() + 1);
    for (std::string& option : options) arguments.push_back(option.data());
    arguments.push_back(nullptr);

    int ends[2];
    // O_CLOEXEC shuts both ends at execv; the copy that dup2 puts on standard output lacks the
    // flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (mProcess = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the server");
    if (mProcess == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // With a write end still open here, the pipe would not report its end when the child dies.
    close(ends[1]);
    mOutput = ends[0];

    while (const auto line = readLine(mOutput)) {
        if (!line->starts_with(kReadyLine)) continue;
        mAddress = line->substr(kReadyLine.size());
        return;
    }
    // The destructor does not run when a constructor throws, so the child is reaped here.
    stop();
    throw std::runtime_error(program + " did not start");
}

ServerProcess::~ServerProcess() {
    stop();
}

void ServerProcess::stop() const {
    kill(mProcess, SIGTERM);
    waitpid(mProcess, nullptr, 0);
    close(mOutput);
}

} // namespace host
