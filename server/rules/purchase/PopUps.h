// What the purchase pop-ups add to the day's allowances: arena fights and mop-up runs bought for gems.
#pragma once

namespace server {

class Context;

int boughtArenaFights(Context& c);
int boughtMopUps(Context& c);

} // namespace server
