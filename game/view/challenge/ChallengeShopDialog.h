// The arena's shop and the world boss's are one dialog; its openers reach it through this header.
#pragma once

#include "game/view/pointshop/ChallengeShopDialog.h"
