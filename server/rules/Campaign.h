// The day's campaigns: for some hours, a few stages pay double.
#pragma once

#include "server/base/Time.h"

namespace server {

class Context;

/// Numbered as the events that describe them.
enum class Campaign { Experience = 14, TechPoints = 15, Items = 16 };

/// 2 while the campaign runs on that stage, else 1.
int campaignFactor(Context& c, Campaign campaign, int stage);

} // namespace server
