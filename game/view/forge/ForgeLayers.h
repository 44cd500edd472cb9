// Touch priorities of the forge's controls, and the counts that its tree shows. The forge lies in a state, so its
// controls stand just above the state's layer whatever dialog happens to be open when they are made: none of them can
// take a tap through a dialog's mask.
#pragma once

#include "game/core/screen/Dialog.h"
#include "game/data/tables/records/EquipTemplate.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora {

inline constexpr int kForgeTree = Dialog::kStateLayer;
inline constexpr int kForgePicker = Dialog::kStateLayer - 1;
inline constexpr int kForgeBackground = Dialog::kStateLayer - 3;
inline constexpr int kForgeControl = Dialog::kStateLayer - 4;
inline constexpr int kForgeMaterial = Dialog::kStateLayer - 5;

// How many of a template, of a quality merge and of a material the bag can pay for now.
int forgeMergeCount(int templateId);
int forgeQualityMergeCount(EquipQuality quality);
int forgeMaterialMergeCount(const xmlMaterialMerge& recipe);

} // namespace velmora
