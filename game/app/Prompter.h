// Shows what any layer asks for through game/core/Prompts.h: alerts, toasts and the waiting spinner.
// An alert opens "AlertDialog" by name with its type, once the dialog has taken its content.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class Prompter : public Singleton<Prompter>, public Lifetime {
public:
    // Once, at launch, when the framework's layers exist.
    static void install();

    bool isSpinnerShown() const { return static_cast<bool>(mSpinner); }

private:
    void _showSpinner(bool shown);

    Weak<Node> mSpinner;
};

} // namespace velmora
