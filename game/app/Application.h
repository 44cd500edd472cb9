// The game's life with its host: the launch, a new size of the screen, the background and the return from it.
#pragma once

#include <memory>

#include "engine/scene/Node.h"
#include "game/app/Keypad.h"
#include "game/core/Engine.h"

namespace velmora {

class Application : public Singleton<Application> {
public:
    // Listens to the host from here on, since language and device are told before the launch.
    Application();

    // Once, when the host has told the language and the director knows the frame's size.
    void launch();
    // Fits the layout area to the director's frame size, after that has changed.
    void fitToFrame();

    void enterBackground();
    // In the game proper, also asks for the player's data and re-sends a purchase that the server has not credited.
    void enterForeground();

private:
    Node* mBackground = nullptr;
    std::unique_ptr<MyKeypadDelegate> mKeypad;
};

} // namespace velmora
