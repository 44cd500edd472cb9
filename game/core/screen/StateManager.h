// Builds screens by name for the framework, which knows none of them. An unknown name yields null.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class Dialog;

class StateManager {
public:
    virtual ~StateManager() = default;

    virtual Ref<Node> getState(const std::string& name) = 0;
    virtual Ref<Dialog> getDialog(const std::string& name) = 0;
};

} // namespace velmora
