// The steps of selling one piece that a screen asks for: what to ask the player first, and the sale once confirmed.
// A piece that has left the bag in the meantime is neither asked about nor sold.
#pragma once

namespace velmora {

enum class EquipSaleStep {
    None,         // not in the bag
    Worn,         // take it off first
    Confirm,      // the price, to confirm
    ConfirmSuper, // a piece of quality 3 to 6: a warning, then the price
};

EquipSaleStep getEquipSaleStep(int index);
// Sends "SellEquipage" for that piece; returns false, sending nothing, when it is no longer in the bag.
bool sellConfirm(int index);

} // namespace velmora
