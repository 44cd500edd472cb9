// velmora-server: the stand-in game server.
#include "server/gateway/Gateway.h"
#include "server/gateway/Listener.h"

#include <cxxopts.hpp>
#include <fmt/format.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <random>
#include <thread>

namespace {

using namespace server;

// Only "listen" and "player" are given a default value here, so they can be read at once. The
// other options that take a value must be tested with count() before as<>(), which throws when
// there is none.
cxxopts::Options describeOptions() {
    cxxopts::Options options("velmora-server", "The stand-in game server of Velmora.");
    auto add = options.add_options();
    add("listen", "Where to listen; port 0 picks one", cxxopts::value<std::string>()->default_value("127.0.0.1:0"),
        "HOST:PORT");
    add("data", "Where accounts are kept (default: in memory only)", cxxopts::value<std::string>(), "DIR");
    add("assets", "The generated assets (default: ../assets from the program)", cxxopts::value<std::string>(), "DIR");
    add("seed", "Makes every roll repeat", cxxopts::value<std::uint64_t>(), "N");
    add("at", "The time at which the clock starts", cxxopts::value<std::uint32_t>(), "UNIXTIME");
    add("player", "How accounts start: new, schooled (new, lessons done), pupil (lessons due), novice or veteran",
        cxxopts::value<std::string>()->default_value("new"), "PRESET");
    add("controls", "Turns on the test controls");
    add("until-stdin-closes", "Ends when standard input does, and so with the parent");
    add("version", "Prints the version");
    add("help", "Prints this help");
    return options;
}

Settings readSettings(const cxxopts::ParseResult& given) {
    const std::map<std::string, Preset> presets{{"new", Preset::New},
                                                {"schooled", Preset::Schooled},
                                                {"pupil", Preset::Pupil},
                                                {"novice", Preset::Novice},
                                                {"veteran", Preset::Veteran}};
    const auto preset = presets.find(given["player"].as<std::string>());
    if (preset == presets.end()) throw std::runtime_error("--player takes new, schooled, pupil, novice or veteran");

    Settings settings{.preset = preset->second, .controls = given["controls"].as<bool>()};
    // Found from the program's own path, not the working directory: /opt/game/bin/velmora-server
    // looks in /opt/game/assets.
    settings.assets = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    if (given.count("assets")) settings.assets = given["assets"].as<std::string>();
    if (given.count("data")) settings.data = given["data"].as<std::string>();
    if (given.count("at")) settings.startTime = given["at"].as<std::uint32_t>();
    // Without --seed, each start draws a new one, so rolls repeat only when the option is given.
    settings.seed = given.count("seed") ? given["seed"].as<std::uint64_t>() : std::random_device()();
    // Checked before the gateway is built, so that a wrong directory ends the start with a plain
    // message.
    if (!is_directory(settings.assets / "config")) throw std::runtime_error("no tables in " + settings.assets.string());
    return settings;
}

// Splits at the last colon, so a host may contain colons itself: "::1:80" gives "::1" and 80. An
// empty host is refused.
std::pair<std::string, int> readAddress(const std::string& address) {
    const std::size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    std::uint16_t port = 0;
    // Without a colon, npos + 1 wraps to 0 and the read starts at the text's first character,
    // still within bounds; the test below then refuses it. The 16-bit type makes from_chars reject
    // a port such as 70000.
    const auto read = std::from_chars(address.data() + (colon + 1), end, port);
    // The last condition refuses trailing characters, as in "localhost:80x"; a missing port
    // already fails in from_chars.
    if (colon == std::string::npos || colon == 0 || read.ec != std::errc() || read.ptr != end)
        throw std::runtime_error("--listen takes HOST:PORT");
    return {address.substr(0, colon), port};
}

/// Every command is a transaction, so there is nothing to finish first.
void quit(int) {
    // Unlike exit, _exit may be called from a signal handler. It runs no destructors, so other
    // threads can be at work when it is called.
    _exit(EXIT_SUCCESS);
}

// The input is read only to notice its end, and what arrives before that is thrown away.
void quitWithStdin() {
    while (std::getchar() != EOF) continue;
    quit(0);
}

} // namespace

// The handler belongs to the whole function, so bad options, a bad address and missing tables all
// end as one line on standard error and a failure status.
int main(int argc, char** argv) try {
    cxxopts::Options options = describeOptions();
    const cxxopts::ParseResult given = options.parse(argc, argv);
    if (!given.unmatched().empty()) throw std::runtime_error("unexpected argument " + given.unmatched().front());
    // Answered before the address and settings are read, so both work without any assets. With
    // both given, the help wins.
    if (given.count("help") || given.count("version")) {
        fmt::print("{}\n", given.count("help") ? options.help() : "velmora-server " VELMORA_VERSION);
        return EXIT_SUCCESS;
    }

    const auto [host, port] = readAddress(given["listen"].as<std::string>());
    Gateway gateway(readSettings(given));
    std::signal(SIGTERM, quit);
    std::signal(SIGINT, quit);
    // Detached because the thread blocks in getchar and nobody joins it; it ends the process by
    // itself.
    if (given.count("until-stdin-closes")) std::thread(quitWithStdin).detach();
    server::listen(gateway, host, port);
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-server: {}\n", error.what());
    return EXIT_FAILURE;
}
