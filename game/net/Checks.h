// The checks before anything that costs. A shortage is reported as the server would refuse it, with "NetError", so
// that the same dialog opens for both; the caller goes on only on true.
#pragma once

namespace velmora {

bool gCheckCoin(int need);
bool gCheckMoney(int need); // premium currency
bool gCheckEnergy(int need);
bool gCheckPower(int need);
// Shows the toast of the shortage itself, and posts nothing.
bool gCheckWishPoint(int need);

} // namespace velmora
