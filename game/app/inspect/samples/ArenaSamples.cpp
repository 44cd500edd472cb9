// What the driver's `open` gives the arena's screens: the ranked list and a fight in the log, as the arena's own
// buttons would have brought them; the honour dialog on its titles, as its openers choose, with the day's ranking
// fetched; the cool-down dialog while a rest runs.
#include "game/app/inspect/Samples.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/net/social/ArenaCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/view/challenge/CreditRankDialog.h"

namespace velmora::inspect {
namespace {

void fightTheFirst() {
    const std::vector<ChallengeEnemyInfo>& list = ChallengeProxy::shared().getChallengeList();
    if (list.empty()) return;
    ChallengeProxy::shared().opponent = list.front();
    pvpChallengePlayer(list.front().gid);
}

const Samples kArena{
    {"ChallengeHistoryDialog", {.prepare = [] { getPvpChallengeList(); }, .prepareMore = fightTheFirst}},
    {"BuyPvpDialog", {.prepare = [] { getPvpChallengeList(); }, .prepareMore = fightTheFirst}},
    {"CreditRankDialog",
     {.prepare = [] { getCreditDayRank(); },
      .argument =
          [] {
              CreditRankDialog::msCurTab = CreditRankDialog::kTitleTab;
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
