// The registry of screens: builds each state and dialog from the layout of its name.
#pragma once

#include <span>

#include "game/core/screen/StateManager.h"

namespace velmora {

class SceneManager : public StateManager {
public:
    static std::span<const std::string_view> stateNames();
    static std::span<const std::string_view> dialogNames();

    Ref<Node> getState(const std::string& name) override;
    Ref<Dialog> getDialog(const std::string& name) override;
};

} // namespace velmora
