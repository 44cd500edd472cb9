// What the driver's `open` gives the common dialogs.
#include "game/app/inspect/Samples.h"
#include "game/view/common/AlertDialog.h"

namespace velmora::inspect {
namespace {

const Samples kCommon{
    {"AlertDialog",
     {.argument =
          [] {
              AlertDialog::initContent("The gate of the Ember Tower is sealed. Spend 20 gems to open it now?");
              return Value(static_cast<int>(AlertType::Plain));
          }}},
};

} // namespace
} // namespace velmora::inspect
