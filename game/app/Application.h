// The game's life with its host: the launch, a new size of the screen, the background and the return from it.
#pragma once

#include "engine/scene/Node.h"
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
    void enterForeground();

private:
    Node* mBackground = nullptr;
};

} // namespace velmora
