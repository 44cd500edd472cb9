// What a piece is called, and in which colour.
#include "game/core/text/LocalString.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

// The order must follow the values of EquipType, which index this list. The entries are text keys
// and are not shown as they stand.
constexpr std::array<const char*, kEquipSlots> sPartsName = {"Helm", "Necklace", "Weapon", "Cloth",
                                                             "Ring", "Shoes",    "Leg",    "OffHand"};

// The keys must come in the order attack, defence, life, since the type's value is the index.
std::string titleOf(MainType type, const std::array<const char*, 3>& keys) {
    return tr(keys[static_cast<int>(type)]);
}

Color colorOf(EquipQuality quality) {
    switch (quality) {
    // White is drawn in blue here; getNameColor for a piece catches the bare white ones before it
    // gets this far.
    case EquipQuality::White: return EquipQualityColor_Blue;
    case EquipQuality::Yellow: return EquipQualityColor_Yellow;
    case EquipQuality::Gold: return EquipQualityColor_Gold;
    case EquipQuality::Orange: return EquipQualityColor_Orange;
    case EquipQuality::Green: return EquipQualityColor_Green;
    default: return EquipQualityColor_White;
    }
}

} // namespace

std::string EquipInfo::getName(int templateId) {
    // The id is padded to eight digits, so template 1234 looks up e00001234.
    return trId("e%08d", templateId);
}

std::string EquipInfo::getQualityStr(int templateId) {
    // Works from the id alone. The version for a piece reads its joined template row instead, so
    // loadBaseInfo has to come first there.
    return trId("Quality_%d", qualityOfTemplate(templateId));
}

std::string EquipInfo::getQualityStr() const {
    return trId("Quality_%d", getQuality());
}

std::string EquipInfo::getTypeTitle(EquipType type) {
    const auto slot = static_cast<std::size_t>(type);
    // The cast turns a negative type into a huge index, so this one test covers both ends, and a
    // type without a slot gets an empty title.
    return slot < sPartsName.size() ? tr(sPartsName[slot]) : std::string();
}

std::string EquipInfo::getPropertyTitle(int templateId) {
    return titleOf(getMainType(templateId), {"Attack", "Defense", "Life"});
}

std::string EquipInfo::getAffixPropertyTitle() const {
    return titleOf(getMainType(), {"AffixAttack", "AffixDefense", "AffixLife"});
}

std::string EquipInfo::getBasePropertyTitle() const {
    return titleOf(getMainType(), {"BaseAtkTitle", "BaseDefTitle", "BaseLifeTitle"});
}

Color EquipInfo::getNameColor(int templateId) {
    // Looks the quality up in the item table, so it serves where there is only a template id and
    // no piece.
    return colorOf(StaticItem::shared().getEquipInfo(templateId).q);
}

// Only a piece, not its template, is ever purple, or white for want of affixes.
Color EquipInfo::getNameColor() const {
    // colorOf has no case for purple and would return white, so purple must be caught first.
    if (getQuality() == EquipQuality::Purple) return EquipQualityColor_Purple;
    // A white piece with at least one affix falls through to colorOf and comes out blue.
    if (getQuality() == EquipQuality::White && affixes.empty()) return EquipQualityColor_White;
    return colorOf(getQuality());
}

} // namespace velmora
