// Analytics events, which the host records.
#pragma once

#include "game/core/Engine.h"
#include "game/core/platform/Bridge.h"

namespace velmora {

class Statistics : public Singleton<Statistics> {
public:
    void customEvent(std::string_view name, std::string_view value) { bridge::event1(name, value); }
};

} // namespace velmora
