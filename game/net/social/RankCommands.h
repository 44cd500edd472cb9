// The arena's rankings, the honour titles and their reward, the honour shop, and the rankings of the level and
// newcomer events. The honour ranking and the honour shop are guarded (a list guard of the server client).
#pragma once

namespace velmora {

void getPvpRank();
bool getCreditDayRank();
void upgradeTitle();
void getTitleReward();
bool pvpGetShop();
void pvpRefreshShop();
void pvpBuyItem(int id);
void getLevelRank();
void getNewRank();

} // namespace velmora
