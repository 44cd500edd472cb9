// What the driver's `open` gives idle farming: a bag with some finds in both halves, so that rows show.
#include "game/app/inspect/Samples.h"
#include "game/data/player/hook/HookProxy.h"

namespace velmora::inspect {
namespace {

constexpr int kOre = 8000, kFirstGem = 8001;

const Samples kHook{
    {"SpriteHookPackage",
     {.argument =
          [] {
              HookProxy& hook = HookProxy::shared();
              for (int i = 0; i < 6; ++i) hook.addProp(kFirstGem + i, 1 + i, HookBagType::Normal);
              hook.addProp(kOre, 3, HookBagType::Luck);
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
