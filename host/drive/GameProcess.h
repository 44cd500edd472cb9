// The library runs in a process of its own, so that `relaunch` can kill it as a phone does, and a crash is reported.
#pragma once

#include <sys/types.h>

#include "host/drive/Game.h"

namespace host {

class GameProcess {
public:
    // Throws when the game does not launch.
    explicit GameProcess(GameSetup setup) : mSetup(std::move(setup)), mFirstData(mSetup.data) { launch(); }
    GameProcess(const GameProcess&) = delete;
    ~GameProcess() { kill(); }

    Json run(const std::string& line);
    // On the same data, and at the same time; or, `elsewhere`, as another device with data of its own, on the same
    // server.
    void relaunch(bool elsewhere = false);
    // Shuts the game down in order. True when that went well, and no run has left a content error unexpected.
    bool finish();

private:
    void launch();
    void kill();
    int waitForEnd();
    Json receive();

    GameSetup mSetup;
    std::filesystem::path mFirstData;
    pid_t mProcess = 0;
    int mSocket = -1;
    bool mHasErrors = false, mHadErrors = false;
    int mDevices = 1;
};

} // namespace host
