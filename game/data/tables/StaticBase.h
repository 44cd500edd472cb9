// What the static tables share: a table is read from its shipped files, and again from the downloaded ones.
#pragma once

#include "game/core/Engine.h"

namespace velmora {

class StaticBase {
public:
    virtual ~StaticBase() = default;

    // Reads the shipped copies, or else those in the writable directory. Rows and settings that a file lacks stay as
    // they are; those that it has are what it says, their lists whole.
    virtual void parse(bool shipped) = 0;
};

// Every table in turn; of the downloads, also the broadcasts and the events.
void parseStaticTables(bool shipped);

} // namespace velmora
