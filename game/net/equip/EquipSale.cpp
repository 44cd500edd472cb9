/*
 * Judges a sale by the bag as it is at the moment of the call, and looks the piece up again before
 * the sale is sent.
 */
#include "game/net/equip/EquipSale.h"

#include "game/data/player/equip/EquipProxy.h"
#include "game/net/equip/EquipCommands.h"

namespace velmora {

EquipSaleStep getEquipSaleStep(int index) {
    const EquipInfo* piece = EquipProxy::shared().getEquip(index);
    if (!piece) return EquipSaleStep::None;
    // Being worn is tested before quality, so a worn Gold piece gives Worn and not ConfirmSuper.
    if (piece->equipped) return EquipSaleStep::Worn;
    const EquipQuality quality = piece->getQuality();
    return quality >= EquipQuality::Gold && quality <= EquipQuality::Purple ? EquipSaleStep::ConfirmSuper
                                                                            : EquipSaleStep::Confirm;
}

bool sellConfirm(int index) {
    if (!EquipProxy::shared().getEquip(index)) return false;
    sellEquipage(index);
    return true;
}

} // namespace velmora
