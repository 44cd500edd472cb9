// What the driver's `open` gives the account's dialogs.
#include "game/app/inspect/Samples.h"
#include "game/view/account/MaintainDialog.h"

namespace velmora::inspect {
namespace {

const Samples kAccount{
    // The one mode with both buttons.
    {"MaintainDialog", {.argument = [] { return Value(static_cast<int>(MaintainDialog::Mode::OptionalUpdate)); }}},
};

} // namespace
} // namespace velmora::inspect
