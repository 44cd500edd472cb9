// Mop-ups: the day's allowance that the mop-up runs count down and the purchase pop-ups add to.
#pragma once

namespace server {

class Context;

/// Mop-up runs made today.
int usedMopUps(Context& c);

} // namespace server
