// The character's growth: proficiency by equipment slot, training of the three attributes, and technologies.
#pragma once

namespace velmora {

void upgradeProficiency(int type);
// Rolls new training values, which wait in `UserProxy::trainTempValues` until saved.
void train(int type);
void trainByGuide(int type);
void trainSave();
void upgradeTechnology(int type);
void upgradeTechnologyByGuide(int type);

} // namespace velmora
