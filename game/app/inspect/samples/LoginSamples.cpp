// What the driver's `open` gives the screens of the way in.
#include "game/app/inspect/Samples.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"

namespace velmora::inspect {
namespace {

const Samples kLogin{
    // The sweep has logged in already; the title screen is shown as it stands after its own login reply.
    {"LoginScene",
     {.open =
          [] {
              Framework::shared().changeState("LoginScene");
              post("GameInitByUID");
          }}},
    // The welcome chain opens it as a dialog.
    {"GenderScene", {.open = [] { Framework::shared().popup("GenderScene"); }}},
};

} // namespace
} // namespace velmora::inspect
