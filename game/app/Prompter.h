// Shows what any layer asks for through game/core/Prompts.h: an alert is an "AlertDialog", a toast the FloatText, and
// the spinner the Waitting veil.
#pragma once

#include "game/core/Engine.h"

namespace velmora {

class Prompter : public Singleton<Prompter>, public Lifetime {
public:
    // Once, at launch, when the framework's layers exist.
    static void install();
};

} // namespace velmora
