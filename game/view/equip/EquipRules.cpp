/*
 * Holds the calculations on a piece that the equipment dialogs share: the comparison with the worn
 * piece, what an evolution needs and brings, and the next enhancement step. followPiece is the one
 * that changes the piece handed to it; a dialog calls it first, so that the others work on current
 * data. evolveMaterials joins the recipe id, the amounts and the player's stock into one list.
 * Missing table entries end in an empty result instead of an error.
 */
#include "game/view/equip/EquipRules.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"

namespace velmora {
namespace {

// The two purple pieces that share a slot with another purple piece have rows of their own.
constexpr std::pair<int, int> kPurpleRecipeShifts[] = {{16070711, 10}, {16070721, 20}};
// A purple piece takes twice, four and eight times the listed materials on its three evolutions.
constexpr int kPurpleMaterialTimes[] = {2, 4, 8};
// The packs of the third and fourth qualities go by the level, ten levels a pack; the suits by the evolution alone.
constexpr int kLevelsPerPack = 10, kOrangePackShift = 7, kGreenPackShift = 16;
// Multiples of a piece's mainValue before and after an evolution: a mainValue of 100 counts as 200
// and then as 420.
constexpr double kReachNow = 2, kReachNext = 4.2;

struct AffixReach {
    AffixType type;
    MainType main;
    int times; // what one point of it adds to that value
};
// An affix type without a row here adds nothing to the reach. Each type may stand here only once,
// since evolveReach takes the first match.
constexpr AffixReach kAffixReach[] = {
    {AffixType::Attack, MainType::Attack, 1}, {AffixType::Defence, MainType::Defence, 1},
    {AffixType::Life, MainType::Life, 1},     {AffixType::Str, MainType::Attack, 2},
    {AffixType::Dex, MainType::Defence, 2},   {AffixType::Vit, MainType::Life, 4},
};

// Widened before the addition, so that two large values cannot overflow an int.
std::int64_t wornValue(const EquipInfo& piece) {
    return std::int64_t{piece.getEnhanceMainProperty()} + piece.getRefineAffixProperty();
}

} // namespace

// The handed-over piece counts only while the id is still 0; after that the proxy is asked by id.
// If it knows no such piece, the last copy stays as it is.
void followPiece(EquipInfo& piece, const engine::Value& given) {
    if (const EquipInfo* first = given.get<EquipInfo>(); first && piece.id == 0) piece = *first;
    if (const EquipInfo* current = EquipProxy::shared().getEquip(piece.id)) piece = *current;
    // Callers read fields such as base->l straight away, so a piece still without a template gets
    // it loaded here.
    if (piece.base == &kNoTemplate) piece.loadBaseInfo();
}

WornComparison compareWithWorn(const EquipInfo& piece, const EquipInfo* worn) {
    const std::int64_t value = wornValue(piece);
    // An off-hand piece with another main type cannot be compared with the worn one. It is treated
    // like an empty slot, and its whole value is a gain.
    if (!worn || (piece.getType() == EquipType::OffHand && worn->getMainType() != piece.getMainType()))
        return {WornComparison::Sign::Gain, saturate<int>(value)};
    // The sign and the amount are returned apart: 1200 against a worn 1500 gives Loss and 300.
    // Equal values return the default result.
    const std::int64_t difference = value - wornValue(*worn);
    if (difference == 0) return {};
    return {difference > 0 ? WornComparison::Sign::Gain : WornComparison::Sign::Loss,
            saturate<int>(difference > 0 ? difference : -difference)};
}

// Shows the piece one evolution further with its enhancement back at 0. The id is cleared so that
// the preview does not pass for the owned piece.
EquipInfo evolvePreview(const EquipInfo& piece) {
    EquipInfo next = piece;
    next.id = 0;
    next.evolveLevel = piece.evolveLevel + 1;
    next.enhanceLevel = 0;
    next.equipped = false;
    return next;
}

// Outside purple each evolution has its own recipe: level 0 takes base + 1, level 2 takes base +
// 3. A purple piece keeps one recipe for its slot at every level, which is why evolveMaterialNeed
// has to scale the amounts.
int evolveRecipeId(const EquipInfo& piece) {
    const int base = forgeRecipeOfTemplate(piece.templateId);
    if (piece.getQuality() != EquipQuality::Purple) return base + piece.evolveLevel + 1;
    int id = base + 10 * static_cast<int>(piece.getType());
    for (const auto& [templateId, shift] : kPurpleRecipeShifts)
        if (piece.templateId == templateId) id += shift;
    return id;
}

// For a purple piece at level 1, a listed 5 becomes 5 * 4 = 20. A level outside the table needs 0,
// which is not the same as being allowed to evolve.
int evolveMaterialNeed(const EquipInfo& piece, int listed) {
    if (piece.getQuality() != EquipQuality::Purple) return listed;
    const int step = piece.evolveLevel;
    return step >= 0 && step < std::ssize(kPurpleMaterialTimes)
               ? saturate<int>(std::int64_t{listed} * kPurpleMaterialTimes[step])
               : 0;
}

std::optional<int> evolvePackId(const EquipInfo& piece) {
    // With l at 35 and one evolution done, gold gives 3 + 1 = 4 and orange 3 + 1 + 7 = 11, while
    // green ignores l and gives 1 + 16 = 17. Other qualities have no pack.
    int id = 0;
    switch (piece.getQuality()) {
    case EquipQuality::Gold: id = piece.base->l / kLevelsPerPack + piece.evolveLevel; break;
    case EquipQuality::Orange: id = piece.base->l / kLevelsPerPack + piece.evolveLevel + kOrangePackShift; break;
    case EquipQuality::Green: id = piece.evolveLevel + kGreenPackShift; break;
    default: return std::nullopt;
    }
    // A pack that the shop does not hold is not offered, rather than offered for nothing.
    const auto& packs = StaticShop::shared().saleItems;
    const auto pack = packs.find(id);
    if (pack == packs.end() || pack->second.cost <= 0 || pack->second.items.empty()) return std::nullopt;
    return id;
}

bool hasEvolveLeft(const EquipInfo& piece) {
    return piece.evolveLevel < piece.getEvolveCap();
}

EvolveReach evolveReach(const EquipInfo& piece) {
    EvolveReach reach;
    const auto main = static_cast<std::size_t>(piece.getMainType());
    reach.before[main] = static_cast<std::int64_t>(kReachNow * piece.mainValue);
    reach.after[main] = static_cast<std::int64_t>(kReachNext * piece.mainValue);
    // Two to the power of the next evolve level: level 1 gives 4. The clamp keeps the exponent
    // between 0 and 62 whatever the piece says.
    const double doubling = std::ldexp(1.0, std::clamp(piece.evolveLevel + 1, 0, 62));
    for (const Affix& affix : piece.affixes) {
        const AffixReach* kind = std::ranges::find(kAffixReach, affix.type, &AffixReach::type);
        if (kind == std::end(kAffixReach)) continue;
        // The limit keeps the conversion and the sums within 64 bits; the largest factor below is
        // 2 * 4. At level 1 a Str affix of 30 gives 120, adding 240 to the attack before and 480
        // after.
        const auto w = static_cast<std::int64_t>(std::min(affix.value * doubling, 1e15));
        const auto value = static_cast<std::size_t>(kind->main);
        reach.before[value] += kind->times * w;
        reach.after[value] += 2 * kind->times * w;
    }
    return reach;
}

// Each entry pairs what the player holds with what is needed. An empty list can mean that no
// recipe was found, so it must not be read as an evolution that costs nothing.
std::vector<EvolveMaterial> evolveMaterials(const EquipInfo& piece) {
    std::vector<EvolveMaterial> materials;
    const xmlMerge* recipe = StaticItem::shared().getMergeInfo(evolveRecipeId(piece));
    if (!recipe) return materials;
    for (const xmlPropCount& listed : recipe->materials)
        materials.push_back(
            {listed.id, PropProxy::shared().getItemCountById(listed.id), evolveMaterialNeed(piece, listed.count)});
    return materials;
}

EnhanceStep enhanceStep(const EquipInfo& piece) {
    const int now = piece.getEnhanceMainProperty();
    // A step is a tenth of mainValue rounded up: 41 gives 5, and a positive value gains at least
    // 1. The next value is worked out at the top level too, so callers have to look at atTop
    // before showing it.
    const auto step = static_cast<std::int64_t>(std::ceil(static_cast<float>(piece.mainValue) * 0.1f));
    return {now, saturate<int>(now + step), !piece.canContinueEnhance()};
}

} // namespace velmora
