// What the driver's `open` gives the equipment dialogs: a piece of the bag that shows what each can do. The detail
// and the work on a piece take the best piece that is not worn; evolving shows a fully enhanced one.
#include "game/app/inspect/Samples.h"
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

const Samples kEquip{
    {"EquipDetailDialog", {.argument = spare}}, {"AwardEquipDialog", {.argument = worn}},
    {"EquipMergeScene", {.argument = spare}},   {"EquipEvolve", {.argument = readyToEvolve}},
    {"EquipRecast", {.argument = spare}},       {"EquipRefine", {.argument = spare}},
};

} // namespace
} // namespace velmora::inspect
