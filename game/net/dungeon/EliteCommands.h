// Elite stages: single boss fights with a daily list of those finished, and its reset for money.
#pragma once

namespace velmora {

// The screen sets `FightProxy::bossId` first.
void eliteFightBoss(int id);
void resetEliteTimes();

} // namespace velmora
