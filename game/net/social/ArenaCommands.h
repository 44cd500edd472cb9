// The arena: the ranked and free opponents and their challenges, the cooldown and extra attempts, and the fights of
// the history replayed. A challenge's reply takes the other side from `ChallengeProxy::opponent`, and a replay's from
// `ChallengeProxy::replay`, which the screens store before sending.
#pragma once

#include "engine/base/Json.h"

namespace velmora {

void getPvpChallengeList();
void pvpChallengePlayer(int gid);
void pvpGetFreedomList();
void pvpFreedomChallengePlayer(int gid);
void pvpResetCDTime();
void buyPvpTimes(int num);
void getPvpHistory();
// `index` is the record's place in the server's list.
void getPvpHistoryRound(int index);

} // namespace velmora
