// What all commands share: the settings, the tables, the store, the clock, and what test controls have arranged.
#pragma once

#include "server/base/Time.h"
#include "server/world/Store.h"
#include "server/world/TableFiles.h"

namespace server {

/// How new accounts start. Each has all that the one before has.
/// Each preset adds to the ones before it.
enum class Preset { New, Schooled, Novice, Pupil, Veteran };

struct Settings {
    std::filesystem::path assets;
    std::filesystem::path data; ///< Empty: nothing outlives the process.
    std::uint64_t seed = 0;
    std::optional<Int> startTime;
    Preset preset = Preset::New;
    bool controls = false;
};

class World {
public:
    explicit World(Settings given);

    Time now() const;
    /// With a start time and the controls on, the clock stands still between settings.
    void setNow(Int seconds);

    const Settings settings;
    TableFiles tables; ///< Changed only by a test control.
    Store store;
    std::string address = "127.0.0.1"; ///< HOST:PORT, for the links that replies carry.
    Json staged = Json::object();      ///< What test controls have arranged, by control. Not stored.

private:
    Int elapsed() const;

    Int mOffset = 0;
};

} // namespace server
