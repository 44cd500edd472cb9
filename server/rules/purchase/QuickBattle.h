// Quick battles, which the tower's replies report.
#pragma once

namespace server {

class Context;

/// 1 while the run in progress has quick battles.
int runQuickBattles(Context& c);

} // namespace server
