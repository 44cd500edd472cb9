// What the driver's `open` gives the elite, mop-up and special screens: a cleared stage to sweep, two runs of
// results, and a special run of each kind that has just been finished.
#include "game/app/inspect/Samples.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora::inspect {
namespace {

constexpr int kSweptStage = 101, kOre = 8000, kFirstGem = 8001;
constexpr int kCoinSpecial = 2001, kItemSpecial = 3001;

void finishedSpecial(int id) {
    TowerInfo& run = DungeonsProxy::shared().tower;
    run.clear();
    run.isSpecial = true;
    run.stageId = id;
    run.dropProps = {kOre, kFirstGem, kFirstGem + 1};
}

const Samples kElite{
    {"MopupSetDialog", {.argument = [] { return Value(kSweptStage); }}},
    {"MopupResultDialog",
     {.argument =
          [] {
              auto& results = DungeonsProxy::shared().autoRunResults;
              results.clear();
              results.push_back({.exp = 120, .coin = 340, .money = 0, .tech = 6});
              results.push_back({.exp = 120, .coin = 355, .money = 5, .tech = 6});
              for (int i = 0; i < 7; ++i) results.back().props.push_back({kFirstGem + i, 1 + i});
              return Value();
          }}},
    {"SpecialSuccessDialog",
     {.argument =
          [] {
              finishedSpecial(kItemSpecial);
              return Value();
          }}},
    {"SpecialFailedDialog",
     {.argument =
          [] {
              finishedSpecial(kCoinSpecial);
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
