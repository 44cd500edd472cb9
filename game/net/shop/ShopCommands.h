// The item shop with its sales, and the world-boss shop. The two list requests are guarded (a list guard of the server
// client): they return false and send nothing while an earlier one awaits its reply.
#pragma once

namespace velmora {

bool getShop();
void refreshShop();
void buyItem(int id);
void getLimitShop();
void buyLimitItem(int id);
// A sale that the reply does not list again.
void buyLimitItem2(int id);

bool getWBShop();
void refreshWBShop();
void buyWBItem(int id);

} // namespace velmora
