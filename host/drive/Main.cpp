// velmora-drive: plays the game by a script, with no display (docs/driver.md).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>

#include "engine/storage/TemporaryFolder.h"
#include "host/drive/Faults.h"
#include "host/drive/Kills.h"
#include "host/drive/Monkey.h"
#include "host/drive/PlayThrough.h"
#include "host/drive/Runner.h"
#include "host/services/Options.h"
#include "host/services/ServerProcess.h"

using namespace host;

namespace {

// setupFor puts each in where its own option is zero, so a width of 800 with no height gives a
// frame of 800 by 960.
constexpr int kDefaultWidth = 640, kDefaultHeight = 960;
constexpr std::int64_t kDefaultTime = 1767607200; // Monday 5 January 2026, 10:00 UTC

// The defaults double as "not asked for": main takes a zero count, a false flag or an empty text
// to mean that this way of running was not chosen.
struct DriverOptions : CommonOptions {
    std::uint64_t seed = 1;
    std::int64_t at = kDefaultTime;
    std::string script, shots, replay;
    int monkey = 0, kills = 0;
    bool stopsAtError = false, sweeps = false, contextSweeps = false, faults = false;
    std::vector<std::string> commands, faultKinds;
    std::string journeys = "tests/journeys";
    bool playsThrough = false, traces = false;
    int lastMap = 2;
    std::string stages;
};

// Each option is bound by reference to a field of `given`, so parsing writes straight into it and
// a field whose option is absent keeps its default. An empty result means that there is nothing to
// run: main ends with success on it, while the fault run takes it for an error.
std::optional<DriverOptions> readOptions(int argc, char** argv) {
    DriverOptions given;
    cxxopts::Options options("velmora-drive", "Plays Velmora by a script, with no display. See docs/driver.md.");
    auto add = options.add_options();
    add("seed", "Of the game's and the server's random sources", cxxopts::value(given.seed), "N");
    add("at", "The time at which the clock starts", cxxopts::value(given.at), "UNIXTIME");
    add("stop-at-error", "End at the first command that fails", cxxopts::value(given.stopsAtError));
    add("sweep", "In place of a script, open and check every screen", cxxopts::value(given.sweeps));
    add("context-sweep", "In place of a script, check that every screen draws the same after a lost GL context",
        cxxopts::value(given.contextSweeps));
    add("shots", "Where the sweep puts a picture of each screen", cxxopts::value(given.shots), "DIR");
    add("monkey", "In place of a script, play that many random events (the seed chooses them)",
        cxxopts::value(given.monkey), "N");
    add("kills", "In place of a script, kill the game or the server that many times (the seed chooses when)",
        cxxopts::value(given.kills), "N");
    add("replay", "Where the monkey and the scripted player write the script that replays a failure",
        cxxopts::value(given.replay), "FILE");
    add("faults", "In place of a script, play each command under each network fault", cxxopts::value(given.faults));
    // cxxopts splits a list at its commas, so "A,B" fills the vector with two names.
    add("command", "The commands of --faults (all that the game reads)", cxxopts::value(given.commands), "NAME,…");
    add("fault", "The faults of --faults: request, reply, http500, cut, error (all)", cxxopts::value(given.faultKinds),
        "NAME,…");
    add("journeys", "Where --faults finds the journeys that send each command", cxxopts::value(given.journeys), "DIR");
    add("play-through",
        "In place of a script, a player climbs by touch from the first lesson until the map after "
        "--maps opens",
        cxxopts::value(given.playsThrough));
    // Counts only without --stages: the climber compares the newest map with it only when no first
    // stage is set.
    add("maps", "The last map that --play-through clears", cxxopts::value(given.lastMap), "N");
    add("stages", "In place of a script, each stage from FIRST to LAST is set up as the content expects and played",
        cxxopts::value(given.stages), "FIRST-LAST");
    add("trace", "What --play-through and --stages see and do, on standard error", cxxopts::value(given.traces));
    // Registered under a name so that the next line can send a bare word on the command line to
    // it.
    add("script", "", cxxopts::value(given.script));
    options.parse_positional("script");
    options.positional_help("[SCRIPT]");
    // The fields hold what the user gave only after this call, so nothing may read them earlier.
    if (!parseOptions(options, argc, argv, given)) return std::nullopt;
    return given;
}

// The server gets the same seed and starting time as the game, so that the two agree on the clock.
// `data` must be filled in before the call, as setupFor does.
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

// Fills in `data` and `server` in the caller's options, and starts what they lack. The folder and
// the server are left in the caller's optionals, because both must outlive the game that is built
// from the setup.
GameSetup setupFor(DriverOptions& options, std::optional<engine::TemporaryFolder>& folder,
                   std::optional<ServerProcess>& server) {
    // Comes before the server, whose options name a folder under `data`.
    if (options.data.empty()) options.data = folder.emplace().path();
    // With an address given, no server is started and the optional stays empty; that emptiness is
    // what the setup below reads to tell a shared server from one of its own.
    if (options.server.empty()) options.server = server.emplace(serverOptions(options)).address();

    return GameSetup{.device = {.language = options.language.empty() ? "en" : options.language,
                                .width = options.width ? options.width : kDefaultWidth,
                                .height = options.height ? options.height : kDefaultHeight,
                                .serverAddress = options.server},
                     .data = options.data,
                     .shots = options.shots,
                     .seed = options.seed,
                     // On a shared server each installation must be another device.
                     .installSeed = server ? options.seed : std::random_device()(),
                     .now = static_cast<double>(options.at),
                     .ownsServer = server.has_value()};
}

// The game is returned as a temporary and so is built in place in the caller's variable, with no
// move.
GameProcess launch(DriverOptions& options, std::optional<engine::TemporaryFolder>& folder,
                   std::optional<ServerProcess>& server) {
    return GameProcess(setupFor(options, folder, server));
}

// A game for each case of the fault run, with the options of the journey that brings it to the command.
struct FaultGame : LaunchedGame {
    // Members are destroyed from the last to the first: the game goes before its server, and the
    // server before the folder that may hold its data. Another order would pull one from under the
    // other.
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    // A pointer, since the game can be built only once the two members above exist for setupFor to
    // fill. It must be set before game() is called.
    std::unique_ptr<GameProcess> process;
    GameProcess& game() override { return *process; }
};

// An empty list of faults passes the check below. A wrong name throws before a single game is
// launched.
bool faults(const DriverOptions& options) {
    const FaultRun run{.journeys = options.journeys, .commands = options.commands, .faults = options.faultKinds};
    for (const std::string& kind : run.faults)
        if (std::ranges::find(faultNames(), kind) == faultNames().end())
            throw std::runtime_error("there is no fault " + kind);
    // Called with the options of a journey, which are read as a command line of their own. The
    // inner `options` hides the outer one, so the seed or data folder given to the fault run
    // itself does not reach these games.
    return runFaults(run, [](const std::vector<std::string>& given) {
        // The first word takes the place of the program's name, which a parser skips: two given
        // words make an argc of 3.
        std::vector<std::string> words{"velmora-drive"};
        words.insert(words.end(), given.begin(), given.end());
        std::vector<char*> argv;
        argv.reserve(words.size());
        // The pointers lead into the strings of `words`, which must therefore not grow or change
        // until the options are read.
        for (std::string& word : words) argv.push_back(word.data());
        std::optional<DriverOptions> options = readOptions(static_cast<int>(argv.size()), argv.data());
        if (!options) throw std::runtime_error("a journey's options are malformed");
        auto launched = std::make_unique<FaultGame>();
        launched->process = std::make_unique<GameProcess>(setupFor(*options, launched->folder, launched->server));
        return launched;
    });
}

// Takes a copy of the options, since launch writes the folder and the address into them.
bool drive(DriverOptions options, std::istream& script) {
    // Declared before the game so that both are destroyed after it.
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    GameProcess game = launch(options, folder, server);
    // The two sweeps set the stop-at-error flag even when the user did not.
    Runner runner(game, options.stopsAtError || options.sweeps || options.contextSweeps);
    const bool succeeded = runner.runScript(script, options.script.empty() ? "input" : options.script);
    // finish() stands first so that the game is ended even after a script that failed; the other
    // way round, && would pass it over.
    return game.finish() && succeeded;
}

// On a failure, prints the script that replays it, and writes it to the --replay file if one is given.
bool monkey(DriverOptions options) {
    std::optional<engine::TemporaryFolder> folder;
    std::optional<ServerProcess> server;
    // Each part starts with a space, because replayScript joins it directly to the seed: "--seed
    // 7" and " --size 800x600" become one command line.
    std::string device;
    if (options.width) device += fmt::format(" --size {}x{}", options.width, options.height);
    if (!options.language.empty()) device += " --lang " + languageOption(options.language);
    const MonkeyRun run{.seed = options.seed, .events = options.monkey, .player = options.player, .device = device};
    // Outlives the block below, which ends the game before the result is printed.
    MonkeyResult result;
    {
        GameProcess game = launch(options, folder, server);
        result = playMonkey(game, run);
        // Asked only after a run without a fault, so that an earlier fault is kept and a game that
        // has crashed is not asked to finish.
        if (result.fault.empty() && !game.finish()) result.fault = "the game did not end cleanly";
    }
    // Standard output gets this one line, and the replay goes to standard error, so the two can be
    // read apart. Days are rounded to a tenth: 200000 seconds are 2.31 days and print as 2.3.
    fmt::print("{}\n", Json{{"ok", result.fault.empty()},
                            {"seed", run.seed},
                            {"events", result.events},
                            {"held", Json::arrayOf(result.held)},
                            {"days", std::round(result.skipped / 86400 * 10) / 10},
                            {"error", result.fault}}
                           .toString());
    if (result.fault.empty()) return true;
    const std::string script = replayScript(result, run);
    fmt::print(stderr, "velmora-drive: the monkey failed after {} events: {}\n--- replay\n{}---\n", result.events,
               result.fault, script);
    if (!options.replay.empty()) std::ofstream(options.replay) << script;
    return false;
}

// Prints one line of JSON; on a failure, also the steps of the round that showed it, on standard error.
bool kills(DriverOptions options) {
    std::optional<engine::TemporaryFolder> folder;
    // Only the folder is made here; no game or server is launched in this function, and playKills
    // gets the folder and the starting time instead.
    if (options.data.empty()) options.data = folder.emplace().path();
    const KillsResult result = playKills({.seed = options.seed,
                                          .kills = options.kills,
                                          .player = options.player.empty() ? "novice" : options.player,
                                          .data = options.data,
                                          .at = options.at});
    Json byKind = Json::object(), byActivity = Json::object();
    for (const auto& [kind, count] : result.byKind) byKind.set(kind, count);
    for (const auto& [activity, count] : result.byActivity) byActivity.set(activity, count);
    fmt::print("{}\n", Json{{"ok", result.fault.empty()},
                            {"seed", options.seed},
                            {"kills", result.kills},
                            {"victims", byKind},
                            {"during", byActivity},
                            {"orders", result.orders},
                            {"error", result.fault}}
                           .toString());
    if (result.fault.empty()) return true;
    fmt::print(stderr, "velmora-drive: after {} kills: {}\n--- the last round\n{}\n---\n", result.kills, result.fault,
               fmt::join(result.round, "\n"));
    return false;
}

// Prints a line of JSON on the run, and stops at its first fault.
bool climb(DriverOptions options) {
    PlayGoal goal{.lastMap = options.lastMap, .traces = options.traces};
    // Both numbers must be read: "101-2410" gives 101 and 2410, while "101" fills one and throws.
    // The first must be above zero, as the climber takes zero for a climb by maps. Stages run ten
    // to a map, so 110 is followed by 201.
    if (!options.stages.empty() && std::sscanf(options.stages.c_str(), "%d-%d", &goal.firstStage, &goal.lastStage) != 2)
        throw std::runtime_error("--stages takes FIRST-LAST, such as 101-2410");
    // Taken before the launch, so the time spent includes starting the server and the game. A
    // steady clock is not moved by changes to the system's time.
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
    // Set only when a lesson traps the player, so other faults print no script. In a run over
    // stages the script begins at the current stage, since each preparation clears it.
    if (result.trapped) {
        std::string script = fmt::format("# velmora-drive{} SCRIPT\n# {}\n",
                                         options.player.empty() ? "" : " --player " + options.player, result.fault);
        for (const std::string& line : result.script) script += line + "\n";
        fmt::print(stderr, "--- replay\n{}---\n", script);
        if (!options.replay.empty()) std::ofstream(options.replay) << script;
    }
    // A stage that the run gave up on is listed as failed in the JSON, but is not by itself a
    // fault and does not change the exit code.
    return result.fault.empty();
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = readOptions(argc, argv);
    if (!options) return EXIT_SUCCESS;
    // The first way of running that matches wins: with both --monkey 50 and --kills 5, only the
    // monkey plays.
    if (options->monkey > 0) return monkey(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (options->kills > 0) return kills(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (options->faults) return faults(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    if (options->playsThrough || !options->stages.empty()) return climb(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    // With nothing else chosen, commands are read from standard input.
    if (options->script.empty() && !options->sweeps && !options->contextSweeps)
        return drive(*options, std::cin) ? EXIT_SUCCESS : EXIT_FAILURE;

    // A sweep is a script of one command, so it takes the same path as a file. Either sweep goes
    // before a script that is also named. A directory is refused by name, since opening one as a
    // stream can succeed on some systems.
    std::stringstream script;
    if (options->sweeps)
        script << "sweep";
    else if (options->contextSweeps)
        script << "context-sweep";
    else if (std::ifstream file(options->script); file && !std::filesystem::is_directory(options->script))
        script << std::string(std::istreambuf_iterator<char>(file), {});
    else
        throw std::runtime_error("cannot read " + options->script);
    return drive(*options, script) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    // Errors thrown while reading options or running end here, as one line on standard error and a
    // failing exit code.
    fmt::print(stderr, "velmora-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
