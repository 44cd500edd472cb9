// What the driver's `open` gives the equipment dialogs: a piece of the bag that shows what each can do. The detail
// and the work on a piece take the best piece that is not worn; evolving shows a fully enhanced one.
#include "game/app/inspect/Samples.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/equip/EquipProxy.h"

namespace velmora::inspect {
namespace {

// The first of the highest quality among those that pass, a weapon before other pieces.
template <class Test>
Value bestPiece(Test passes) {
    const auto rank = [](const EquipInfo& piece) {
        return std::pair{piece.getQuality(), piece.getType() == EquipType::Weapon};
    };
    const EquipInfo* best = nullptr;
    for (const EquipInfo& piece : EquipProxy::shared().equips)
        if (passes(piece) && (!best || rank(piece) > rank(*best))) best = &piece;
    return best ? Value(*best) : Value();
}

Value spare() {
    return bestPiece([](const EquipInfo& piece) { return !piece.equipped; });
}

Value worn() {
    return bestPiece([](const EquipInfo& piece) { return piece.equipped; });
}

Value readyToEvolve() {
    return bestPiece([](const EquipInfo& piece) { return piece.enhanceLevel == kMaxEnhanceLevel; });
}

// Play opens these only on a piece, so an account with none that fits leaves the dialog shut.
std::pair<const std::string, Sample> onPiece(const char* name, Value (*pick)()) {
    return {name, {.open = [=] {
                if (Value piece = pick(); !piece.isEmpty()) Framework::shared().popup(name, std::move(piece));
            }}};
}

const Samples kEquip{
    onPiece("EquipDetailDialog", spare),   onPiece("AwardEquipDialog", worn), onPiece("EquipMergeScene", spare),
    onPiece("EquipEvolve", readyToEvolve), onPiece("EquipRecast", spare),     onPiece("EquipRefine", spare),
};

} // namespace
} // namespace velmora::inspect
