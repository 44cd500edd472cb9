// velmora-drive: plays the game by a script, with no display (docs/driver.md).
#include <fstream>
#include <iostream>
#include <random>

#include "engine/storage/TemporaryFolder.h"
#include "host/drive/Runner.h"
#include "host/services/Options.h"
#include "host/services/ServerProcess.h"

using namespace host;

namespace {

constexpr int kDefaultWidth = 640, kDefaultHeight = 960;
constexpr std::int64_t kDefaultTime = 1767607200; // Monday 5 January 2026, 10:00 UTC

struct DriverOptions : CommonOptions {
    std::uint64_t seed = 1;
    std::int64_t at = kDefaultTime;
    std::string script, shots;
    bool stopsAtError = false, sweeps = false;
};

std::optional<DriverOptions> readOptions(int argc, char** argv) {
    DriverOptions given;
    cxxopts::Options options("velmora-drive", "Plays Velmora by a script, with no display. See docs/driver.md.");
    auto add = options.add_options();
    add("seed", "Of the game's and the server's random sources", cxxopts::value(given.seed), "N");
    add("at", "The time at which the clock starts", cxxopts::value(given.at), "UNIXTIME");
    add("stop-at-error", "End at the first command that fails", cxxopts::value(given.stopsAtError));
    add("sweep", "In place of a script, open and check every screen", cxxopts::value(given.sweeps));
    add("shots", "Where the sweep puts a picture of each screen", cxxopts::value(given.shots), "DIR");
    add("script", "", cxxopts::value(given.script));
    options.parse_positional("script");
    options.positional_help("[SCRIPT]");
    if (!parseOptions(options, argc, argv, given)) return std::nullopt;
    return given;
}

std::vector<std::string> serverOptions(const DriverOptions& options) {
    return {"--controls",
            "--data",
            options.data / "server",
            "--seed",
            std::to_string(options.seed),
            "--at",
            std::to_string(options.at),
            "--player",
            options.player.empty() ? "new" : options.player};
}

bool drive(DriverOptions options, std::istream& script) {
    std::optional<engine::TemporaryFolder> folder;
    if (options.data.empty()) options.data = folder.emplace().path();
    std::optional<ServerProcess> server;
    if (options.server.empty()) options.server = server.emplace(serverOptions(options)).address();

    GameProcess game({.device = {.language = options.language.empty() ? "en" : options.language,
                                 .width = options.width ? options.width : kDefaultWidth,
                                 .height = options.height ? options.height : kDefaultHeight,
                                 .serverAddress = options.server},
                      .data = options.data,
                      .shots = options.shots,
                      .seed = options.seed,
                      // On a shared server each installation must be another device.
                      .installSeed = server ? options.seed : std::random_device()(),
                      .now = static_cast<double>(options.at),
                      .ownsServer = server.has_value()});
    Runner runner(game, options.stopsAtError || options.sweeps);
    const bool succeeded = runner.runScript(script, options.script.empty() ? "input" : options.script);
    return game.finish() && succeeded;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = readOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (options->script.empty() && !options->sweeps) return drive(*options, std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;

    std::stringstream script;
    if (options->sweeps)
        script << "sweep";
    else if (std::ifstream file(options->script); file && !std::filesystem::is_directory(options->script))
        script << std::string(std::istreambuf_iterator<char>(file), {});
    else
        throw std::runtime_error("cannot read " + options->script);
    return drive(*options, script) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
