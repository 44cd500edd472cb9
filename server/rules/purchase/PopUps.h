// What the purchase pop-ups add to the day's allowances: arena fights and mop-up runs bought for gems.
#pragma once

namespace server {

class Context;

/// The day's arena fights: the table's, the VIP level's and those bought.
int allowedArenaFights(Context& c);
int boughtMopUps(Context& c);

} // namespace server
