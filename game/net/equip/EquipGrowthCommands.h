// Making a piece stronger: enhancement, refining an affix, locking an affix, recasting the affixes and evolving.
#pragma once

namespace velmora {

// `protect` spends a protection item, so that a failure does not lower the level.
void intensifyEquipage(int index, int protect);
void intensifyEquipageByMoney(int index);
void intensifyEquipageByMoneyByGuide(int index);
// `ext` is the affix's place.
void equipRefine(int index, int ext);
void equipRefine10(int index, int ext);
void equipRefineAll(int index, int ext);
void equipAffixLock(int index, int ext, bool state);
// The recast affixes wait in `EquipProxy::recastAffixes` until they are saved.
void equipRecast(int index);
void equipRecastByMoney(int index);
void resetEquipageExtSave();
void equipEvolve(int index);

} // namespace velmora
