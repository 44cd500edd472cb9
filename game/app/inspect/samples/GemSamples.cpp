// What the driver's `open` gives the item detail and the gem dialogs.
#include "game/app/inspect/Samples.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/equip/ChangeGemDialog.h"
#include "game/view/prop/ItemDetailDialog.h"

namespace velmora::inspect {
namespace {

constexpr int kOrrinsNotes = 9801;

// The first worn piece: the veteran's holds a gem in its first hole.
Value wornPiece() {
    for (const EquipInfo& piece : EquipProxy::shared().equips)
        if (piece.equipped) return Value(piece);
    return {};
}

const Samples kGems{
    // Usable and held several times: Use and Use all, as the bag opens it.
    {"ItemDetailDialog",
     {.argument =
          [] {
              ItemDetailDialog::msShowBtns = true;
              return Value(kOrrinsNotes);
          }}},
    // Over the piece's details, where a player opens it, so that the sweep sees the two together.
    {"ChangeGemDialog",
     {.open =
          [] {
              Framework::shared().popup("EquipDetailDialog", wornPiece());
              ChangeGemDialog::msHoleIndex = 0;
              Framework::shared().popup("ChangeGemDialog", wornPiece());
          }}},
};

} // namespace
} // namespace velmora::inspect
