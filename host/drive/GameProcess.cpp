#include "host/drive/GameProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>

#include "host/drive/Commands.h"
#include "host/drive/Sweep.h"
#include "host/services/Pipe.h"

namespace host {

namespace {

// Reports once after the launch, and once for each command: with it, what the lessons' rules found after the command.
int serve(int socket, const GameSetup& setup) try {
    Game game(setup);
    for (Json answer, lessons;;) {
        const Json report{
            {"answer", answer}, {"now", game.now()}, {"hasErrors", !game.contentErrors.empty()}, {"lessons", lessons}};
        const auto line = sendLine(socket, report.toString()) ? readLine(socket) : std::nullopt;
        if (!line) return EXIT_SUCCESS;
        answer = runCommand(game, *line);
        lessons = game.ask("openings");
    }
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-drive: {}\n", error.what());
    return EXIT_FAILURE;
}

} // namespace

void GameProcess::launch() {
    int ends[2];
    std::fflush(nullptr);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (mProcess = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start the game");
    if (mProcess == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ends[0]);
        close(STDIN_FILENO); // or leaving would move the parent's place in its script
        open("/dev/null", O_RDONLY);
        dup2(STDERR_FILENO, STDOUT_FILENO); // standard output holds nothing but answers
        std::exit(serve(ends[1], mSetup));
    }
    close(ends[1]);
    mSocket = ends[0];
    receive();
}

Json GameProcess::run(const std::string& line) {
    if (!mProcess) throw CommandError("the game is not running");
    sendLine(mSocket, line);
    return receive();
}

Json GameProcess::receive() {
    const auto line = readLine(mSocket);
    if (!line) {
        const int status = waitForEnd();
        if (WIFSIGNALED(status)) throw CommandError("the game crashed: {}", strsignal(WTERMSIG(status)));
        throw CommandError("the game ended with status {}", WEXITSTATUS(status));
    }
    const Json report = Json::parse(*line).value_or(Json());
    mSetup.now = report["now"].asDouble();
    mHasErrors = report["hasErrors"].asBool();
    // Every run holds to it, whatever it plays: the run fails here, and its replay ends with this command.
    holdLessonRules(report["lessons"]);
    return report["answer"];
}

void GameProcess::relaunch(bool elsewhere) {
    mHadErrors |= mHasErrors;
    kill();
    if (elsewhere) {
        // Inside the first device's folder, so that it goes with it; the server keeps its own folder.
        mSetup.data = mFirstData / fmt::format("device-{}", ++mDevices);
        std::filesystem::create_directories(mSetup.data);
        mSetup.installSeed = mFirstSeed + mDevices - 1;
    }
    launch();
}

void GameProcess::relaunchAs(int number) {
    mHadErrors |= mHasErrors;
    kill();
    mSetup.data = number == 1 ? mFirstData : mFirstData / fmt::format("device-{}", number);
    mSetup.installSeed = mFirstSeed + number - 1;
    launch();
}

bool GameProcess::finish() {
    return mProcess && waitForEnd() == 0 && !mHasErrors && !mHadErrors;
}

void GameProcess::kill() {
    if (mProcess <= 0) return;
    ::kill(mProcess, SIGKILL);
    waitForEnd();
}

int GameProcess::waitForEnd() {
    close(mSocket);
    int status = 0;
    waitpid(std::exchange(mProcess, 0), &status, 0);
    return status;
}

} // namespace host
