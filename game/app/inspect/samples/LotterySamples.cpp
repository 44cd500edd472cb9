// What the driver's `open` gives the lottery and the events: a dealt wheel, and a final ranking to show.
#include "game/app/inspect/Samples.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/shop/LotteryCommands.h"

namespace velmora::inspect {
namespace {

// Players of a finished race, the first three with medals and the rest by their place.
ActivityResult sampleStandings() {
    const char* names[] = {"Arwen Ashdown", "Borin Flint", "Cressida Vale", "Dunmor Reed", "Elsbeth Thorne"};
    ActivityResult result{.hasResult = true};
    for (int i = 0; i < 5; ++i)
        result.players.push_back({.gid = i + 1,
                                  .sex = i % 2 == 0 ? Sex::Female : Sex::Male,
                                  .avatar = 1,
                                  .position = i + 1,
                                  .vip = 5 - i,
                                  .level = 60 - 2 * i,
                                  .name = names[i]});
    return result;
}

const Samples kLottery{
    {"LotteryScene", {.prepare = [] { getLotteryList(); }}},
    {"ActivityResultDialog",
     {.argument =
          [] {
              GlobalProxy::shared().activityResult = sampleStandings();
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
