// The library runs in a process of its own, so that `relaunch` can kill it as a phone does, and a crash is reported.
#pragma once

#include <sys/types.h>

#include "host/drive/Game.h"

namespace host {

class GameProcess {
public:
    // Throws when the game does not launch.
    explicit GameProcess(GameSetup setup)
        : mSetup(std::move(setup)), mFirstData(mSetup.data), mFirstSeed(mSetup.installSeed) {
        launch();
    }
    GameProcess(const GameProcess&) = delete;
    ~GameProcess() { kill(); }

    Json run(const std::string& line);
    // On the same data, and at the same time; or, `elsewhere`, as another device with data of its own, on the same
    // server.
    void relaunch(bool elsewhere = false);
    // As the device that was the `number`th to play in this run, from 1, on its data.
    void relaunchAs(int number);
    int getDeviceCount() const { return mDevices; }
    // The game's process, 0 while none runs.
    pid_t pid() const { return mProcess; }
    // The game's clock, as of its last answer.
    double now() const { return mSetup.now; }
    // Whether the last command left a content error that no script has expected.
    bool hasErrors() const { return mHasErrors; }
    // Shuts the game down in order. True when that went well, and no run has left a content error unexpected.
    bool finish();

private:
    void launch();
    void kill();
    int waitForEnd();
    Json receive();

    GameSetup mSetup;
    std::filesystem::path mFirstData;
    std::uint64_t mFirstSeed = 0;
    pid_t mProcess = 0;
    int mSocket = -1;
    bool mHasErrors = false, mHadErrors = false;
    int mDevices = 1;
};

} // namespace host
