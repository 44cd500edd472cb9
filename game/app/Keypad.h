// The back key: on the login screen it asks whether to quit, elsewhere it opens the exit dialog.
#pragma once

#include "game/core/Engine.h"

namespace velmora {

class MyKeypadDelegate : public Lifetime {
public:
    // Takes the engine's back key for the rest of the run.
    MyKeypadDelegate();

    void keyBackClicked();
    bool isQuitPromptOpen() const { return mQuitPrompt; }

private:
    void _quit();
    void _quitCancel();

    bool mQuitPrompt = false;
};

} // namespace velmora
