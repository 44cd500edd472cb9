// The bag's equipment: wearing, selling, locking, dismantling, gem holes and gems, the forge, suit pieces and the
// bag's size. A reply that does not name its piece acts on the one that the screen stored in `EquipProxy` after
// sending (`resolveId`, `protectId` and `protectFlag`, `mergeIds`).
#pragma once

#include <vector>

namespace velmora {

// During the first lesson nothing is sent: the lesson's first piece is worn at once.
void loadEquipage(int index);
void unloadEquipage(int index);
void sellEquipage(int index);
void sellEquipages(const std::vector<int>& indexes);
// `type` is the new state: 1 locked, 0 free.
void protectEquipage(int index, int type);
void resolveEquipage(int index);
void makeEquipageHole(int index);
void mountGem(int index, int hole, int gem);
void unmountGem(int index, int hole);
void composeEquipage(int equipageID);
void makeEquipageQuality(const std::vector<int>& indexes);
void updateEquipage(int index, int type);
void buyEquipageListMax();

} // namespace velmora
