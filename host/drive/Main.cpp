// velmora-drive: plays the game by a script, with no display (docs/driver.md).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/storage/TemporaryFolder.h"
#include "host/drive/Monkey.h"
#include "host/drive/PlayThrough.h"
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
    std::string script, shots, replay;
    int monkey = 0;
    bool playsThrough = false, traces = false;
    int lastMap = 2;
    std::string stages;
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
    add("monkey", "In place of a script, play that many random events (the seed chooses them)",
        cxxopts::value(given.monkey), "N");
    add("replay", "Where the monkey writes the script that replays a failure", cxxopts::value(given.replay), "FILE");
    add("play-through",
        "In place of a script, a player climbs by touch from the first lesson until the map after "
        "--maps opens",
        cxxopts::value(given.playsThrough));
    add("maps", "The last map that --play-through clears", cxxopts::value(given.lastMap), "N");
    add("stages", "In place of a script, each stage from FIRST to LAST is set up as the content expects and played",
        cxxopts::value(given.stages), "FIRST-LAST");
    add("trace", "What --play-through and --stages see and do, on standard error", cxxopts::value(given.traces));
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

GameProcess launch(DriverOptions& options, std::optional<engine::TemporaryFolder>& folder,
                   std::optional<ServerProcess>& server) {
    if (options.data.empty()) options.data = folder.emplace().path();
    if (options.server.empty()) options.server = server.emplace(serverOptions(options)).address();

    return GameProcess({.device = {.language = options.language.empty() ? "en" : options.language,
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
}

bool drive(DriverOptions options, std::istream& script) {
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    GameProcess game = launch(options, folder, server);
    Runner runner(game, options.stopsAtError || options.sweeps);
    const bool succeeded = runner.runScript(script, options.script.empty() ? "input" : options.script);
    return game.finish() && succeeded;
}

// On a failure, prints the script that replays it, and writes it to the --replay file if one is given.
bool monkey(DriverOptions options) {
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    const MonkeyRun run{.seed = options.seed, .events = options.monkey, .player = options.player};
    MonkeyResult result;
    {
        GameProcess game = launch(options, folder, server);
        result = playMonkey(game, run);
        if (result.fault.empty() && !game.finish()) result.fault = "the game did not end cleanly";
    }
    fmt::print("{}\n", Json{{"ok", result.fault.empty()},
                            {"seed", run.seed},
                            {"events", result.events},
                            {"held", Json::arrayOf(result.held)},
                            {"error", result.fault}}
                           .toString());
    if (result.fault.empty()) return true;
    const std::string script = replayScript(result, run);
    fmt::print(stderr, "velmora-drive: the monkey failed after {} events: {}\n--- replay\n{}---\n", result.events,
               result.fault, script);
    if (!options.replay.empty()) std::ofstream(options.replay) << script;
    return false;
}

// Prints a line of JSON on the run, and stops at its first fault.
bool climb(DriverOptions options) {
    PlayGoal goal{.lastMap = options.lastMap, .traces = options.traces};
    if (!options.stages.empty() && std::sscanf(options.stages.c_str(), "%d-%d", &goal.firstStage, &goal.lastStage) != 2)
        throw std::runtime_error("--stages takes FIRST-LAST, such as 101-2410");
    const auto start = std::chrono::steady_clock::now();
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    PlayResult result;
    {
        GameProcess game = launch(options, folder, server);
        result = host::playThrough(game, goal);
        if (result.fault.empty() && !game.finish()) result.fault = "the game did not end cleanly";
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    fmt::print("{}\n", describe(result, spent.count()).toString());
    if (!result.fault.empty()) fmt::print(stderr, "velmora-drive: the player got stuck: {}\n", result.fault);
    return result.fault.empty();
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = readOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    if (options->monkey > 0) return monkey(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (options->playsThrough || !options->stages.empty()) return climb(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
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
