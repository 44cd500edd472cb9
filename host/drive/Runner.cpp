/*
 * Feeds script lines to the game and turns what comes back, or a CommandError, into a JSON answer.
 * runScript prints the answer to a line, while answer wraps execute and adds the place of a
 * failure. execute handles include, relaunch and repeat itself and passes other commands to the
 * game. include sends a file's lines through answer again, so the three recurse, and mDepth bounds
 * the nesting of files.
 */
#include "host/drive/Runner.h"

#include <fstream>

namespace host {

namespace {
constexpr int kDeepestInclude = 16;
}

bool Runner::runScript(std::istream& script, const std::filesystem::path& file) {
    bool allWell = true;
    std::string text;
    for (int number = 1; (allWell || !mStopsAtError) && std::getline(script, text); ++number) {
        const std::string line = stripComment(text);
        if (line.empty()) continue;
        const Json result = answer(line, file, number);
        fmt::print("{}\n", result.toString());
        // A program that reads the answers through a pipe gets this one before the next command
        // runs.
        std::fflush(stdout);
        allWell &= result["ok"].asBool();
    }
    return allWell;
}

Json Runner::answer(const std::string& line, const std::filesystem::path& file, int number) {
    Json result;
    try {
        result = execute(line, file);
    } catch (const CommandError& error) {
        result = {{"ok", false}, {"error", error.what()}};
    }
    // A failure inside an included file already carries its own place. It is kept, so the
    // innermost file and line are reported, and reported to stderr once.
    if (result["ok"].asBool() || result.has("at")) return result;
    result.set("at", fmt::format("{}:{}", file.filename().string(), number));
    if (mStopsAtError)
        fmt::print(stderr, "{}:{}: {}: {}\n", file.string(), number, line.substr(0, line.find(' ')),
                   result["error"].asString());
    return result;
}

Json Runner::execute(const std::string& line, const std::filesystem::path& file) {
    Arguments in(line);
    const std::string command = in.word();
    if (command == "include") return include(file.parent_path() / in.rest());
    Json result{{"ok", true}};
    if (command == "relaunch") {
        const std::string where = in.isEmpty() ? "" : in.word();
        in.expectEnd();
        if (where.empty() || where == "elsewhere") {
            mGame.relaunch(!where.empty());
        } else {
            const int device = std::atoi(where.c_str());
            // atoi reads "2x" and "02" as 2. Comparing with the number written back rejects both.
            if (device < 1 || device > mGame.getDeviceCount() || where != std::to_string(device))
                throw CommandError("relaunch takes nothing, or elsewhere, or the number of a device that has played");
            mGame.relaunchAs(device);
        }
    } else if (command == "repeat") {
        int left = in.count();
        // The text is taken once and executed anew each time. A CommandError leaves the loop and
        // becomes the answer to the repeat line.
        for (const std::string repeated = in.rest(); left > 0 && result["ok"].asBool(); --left)
            result = execute(repeated, file);
    } else {
        result = mGame.run(line);
    }
    return result;
}

// One answer for the whole file: that of its first failure.
Json Runner::include(const std::filesystem::path& file) {
    std::ifstream script(file);
    if (!script) throw CommandError("cannot read {}", file.string());
    // Passes at depths 0 to 15, so sixteen files can be nested and the seventeenth fails.
    if (mDepth == kDeepestInclude) throw CommandError("{} includes itself", file.string());
    ++mDepth;
    Json result{{"ok", true}};
    std::string text;
    for (int number = 1; result["ok"].asBool() && std::getline(script, text); ++number)
        if (const std::string line = stripComment(text); !line.empty()) result = answer(line, file, number);
    --mDepth;
    return result;
}

} // namespace host
