/*
 * Answers questions about the bag by walking one list, in which worn pieces are marked by a flag
 * and not kept apart. Putting a piece on first takes off the worn one found in its slot. The
 * tutorial's search tries the slots in a fixed order and stops at the first where a better piece
 * and a plain one to point at are both near the top of the list.
 */
#include "game/data/player/equip/EquipProxy.h"

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

constexpr EquipType kGuideOrder[] = {EquipType::Weapon, EquipType::Cloth, EquipType::Ring,    EquipType::Necklace,
                                     EquipType::Shoes,  EquipType::Leg,   EquipType::OffHand, EquipType::Helm};
constexpr int kGuideRows = 4; // visible without scrolling

} // namespace

void EquipProxy::remove(int id) {
    std::erase_if(equips, [&](const EquipInfo& piece) { return piece.id == id; });
}

EquipInfo* EquipProxy::getEquip(int id) {
    return findBy(equips, &EquipInfo::id, id);
}

EquipInfo* EquipProxy::getLoadedEquip(EquipType type) {
    for (EquipInfo& piece : equips)
        if (piece.equipped && piece.getType() == type) return &piece;
    return nullptr;
}

std::vector<const EquipInfo*> EquipProxy::getEquipsByID(int templateId) const {
    std::vector<const EquipInfo*> pieces;
    for (const EquipInfo& piece : equips)
        if (piece.templateId == templateId) pieces.push_back(&piece);
    return pieces;
}

int EquipProxy::getLoadedCount() const {
    return static_cast<int>(std::ranges::count(equips, true, &EquipInfo::equipped));
}

void EquipProxy::unloadByType(EquipType type) {
    if (EquipInfo* worn = getLoadedEquip(type)) worn->equipped = false;
}

void EquipProxy::_wear(int id, bool worn) {
    EquipInfo* piece = getEquip(id);
    if (!piece) return;
    // The slot is cleared before the flag is set. In the reverse order, the piece just put on
    // could be the one taken off again.
    unloadByType(piece->getType());
    piece->equipped = worn;
}

int EquipProxy::getWornBonus(AffixType type) const {
    std::int64_t sum = 0;
    for (const EquipInfo& piece : equips)
        for (const Affix& affix : piece.affixes)
            if (piece.equipped && affix.type == type) sum += affix.value;
    return saturate<int>(sum);
}

// Counts members of the suit and not pieces, so two worn copies of one template count once. A
// template without a suit gives 0.
int EquipProxy::getSuitCount(int templateId) const {
    const std::vector<xmlEquipInfo>* suit = StaticItem::shared().getSuit(templateId);
    if (!suit) return 0;
    return static_cast<int>(std::ranges::count_if(*suit, [&](const xmlEquipInfo& member) {
        return std::ranges::any_of(getEquipsByID(member.id), &EquipInfo::equipped);
    }));
}

std::vector<PropInfo> EquipProxy::getGemChangeList(const EquipInfo& piece, int hole) const {
    std::vector<PropInfo> gems = PropProxy::shared().getPropList(ItemTType::Gem);
    // The list is a copy, so dropping the gems that do not fit leaves the item bag untouched.
    std::erase_if(gems, [&](const PropInfo& gem) { return !piece.canChange(hole, gem.id); });
    return gems;
}

EquipType EquipProxy::getChangeGuideType() {
    for (EquipType type : kGuideOrder)
        if (_findGuideRows(type)) return guideType = type;
    return guideType = EquipType::None;
}

bool EquipProxy::_findGuideRows(EquipType type) {
    std::vector<const EquipInfo*> rows; // newest first
    for (auto piece = equips.rbegin(); piece != equips.rend(); ++piece)
        if (piece->getType() == type) rows.push_back(&*piece);

    // Both start at zero, so with nothing worn in the slot any piece of positive worth can be the
    // better one.
    std::int64_t best = 0, worn = 0;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const EquipInfo& piece = *rows[row];
        // A piece above the player's level is no candidate but keeps its row number, because the
        // guide fields count rows as the player sees them.
        if (piece.base->l > UserProxy::shared().user.level) continue;
        const std::int64_t worth = std::int64_t{piece.mainValue} + piece.getAffixProperty();
        // This comes before the row limit, so the worn piece is compared even when it lies below
        // the visible rows.
        if (piece.equipped) worn = worth;
        // On equal worth the earlier row stays, which is the newer piece.
        if (row >= kGuideRows || worth <= best) continue;
        best = worth;
        // Later candidates and slots overwrite this, so it has a meaning only once a slot has been
        // returned.
        guideIndex = row;
    }
    // Equal worth is not better. The loop below reads rows 0 and 1 unchecked and so needs two of
    // them.
    if (best <= worn || rows.size() < 2) return false;

    for (int row : {0, 1}) {
        const EquipQuality quality = rows[row]->getQuality();
        // The hint must not point at the better piece itself: if that is in row 0, only row 1 is
        // left, and it must be white or yellow.
        if (row == guideIndex || (quality != EquipQuality::White && quality != EquipQuality::Yellow)) continue;
        guideFlag = row;
        return true;
    }
    return false;
}

} // namespace velmora
