// Reads a script and answers each of its commands with one line of JSON.
#pragma once

#include <istream>

#include "host/drive/GameProcess.h"

namespace host {

class Runner {
public:
    Runner(GameProcess& game, bool stopsAtError) : mGame(game), mStopsAtError(stopsAtError) {}

    // True when every command succeeded. Included files are found from the folder of `file`.
    bool runScript(std::istream& script, const std::filesystem::path& file);
    // One line of that file, answered but not printed.
    Json step(const std::string& line, const std::filesystem::path& file) { return answer(line, file, 0); }

private:
    Json answer(const std::string& line, const std::filesystem::path& file, int number);
    Json execute(const std::string& line, const std::filesystem::path& file);
    Json include(const std::filesystem::path& file);

    GameProcess& mGame;
    bool mStopsAtError;
    int mDepth = 0;
};

} // namespace host
