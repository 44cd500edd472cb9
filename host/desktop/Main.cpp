// velmora: the game in a window.
#include <unistd.h>

#include "host/desktop/Desktop.h"
#include "host/desktop/Environment.h"
#include "host/services/Options.h"
#include "host/services/ServerProcess.h"

using namespace host;

namespace {

// The server keeps its files in a subdirectory of its own, beside the "game" one that Desktop
// makes.
std::vector<std::string> serverOptions(const CommonOptions& options) {
    std::vector<std::string> arguments{"--data", options.data / "server"};
    if (!options.player.empty()) arguments.insert(arguments.end(), {"--player", options.player});
    return arguments;
}

Desktop::Ending play(CommonOptions options) {
    if (options.data.empty()) options.data = userDataDirectory();
    if (options.language.empty()) options.language = deviceLanguage(userLocale());
    std::filesystem::create_directories(options.data);

    // Declared before the window and the Desktop, so it is destroyed after them. With a server
    // address given in the options, no process is started.
    std::optional<ServerProcess> server;
    if (options.server.empty()) options.server = server.emplace(serverOptions(options)).address();

    // SDL must be up before comfortableSize() can ask about the display, and it must outlast the
    // window.
    const Display display;
    const SDL_Point size = options.width ? SDL_Point{options.width, options.height} : Window::comfortableSize();
    const Window window(size.x, size.y);
    const TimeZone zone = userTimeZone();
    const Device device{.language = options.language, .zone = zone.name, .serverAddress = options.server};
    // The Desktop is a temporary, destroyed before the window whose GL context its cleanup needs.
    return Desktop(window, device, zone.offset, options.data).run();
}

} // namespace

int main(int argc, char** argv) try {
    cxxopts::Options description("velmora", "Velmora, the tower role-playing game.");
    CommonOptions options;
    if (!parseOptions(description, argc, argv, options)) return EXIT_SUCCESS;
    if (play(options) == Desktop::Ending::Quit) return EXIT_SUCCESS;

    // By now play() has returned and its window, display and server objects are gone. The program
    // replaces itself with a fresh run under the same arguments, and execv returns only when it
    // fails.
    execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
    throw std::system_error(errno, std::generic_category(), "cannot restart");
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora: {}\n", error.what());
    return EXIT_FAILURE;
}
