// Touch priorities of the forge's controls. The forge lies in a state, so its
// controls stand just above the state's layer whatever dialog happens to be open when they are made: none of them can
// take a tap through a dialog's mask.
#pragma once

#include "game/core/screen/Dialog.h"

namespace velmora {

inline constexpr int kForgeTree = Dialog::kStateLayer;
inline constexpr int kForgePicker = Dialog::kStateLayer - 1;
inline constexpr int kForgeBackground = Dialog::kStateLayer - 3;
inline constexpr int kForgeControl = Dialog::kStateLayer - 4;
inline constexpr int kForgeMaterial = Dialog::kStateLayer - 5;

} // namespace velmora
