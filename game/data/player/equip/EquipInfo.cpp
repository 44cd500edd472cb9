// What a piece is worth in a fight, and what may be done with it.
#include "game/data/player/equip/EquipInfo.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

struct AffixWeight {
    AffixType affix;
    MainType main;
    int times;
};

// An affix counts only on a piece whose main type matches its row, and the types not listed here
// add nothing to the main property.
constexpr AffixWeight kAffixWeights[] = {
    {AffixType::Attack, MainType::Attack, 1}, {AffixType::Defence, MainType::Defence, 1},
    {AffixType::Life, MainType::Life, 1},     {AffixType::Str, MainType::Attack, 2},
    {AffixType::Dex, MainType::Defence, 2},   {AffixType::Vit, MainType::Life, 4},
};

// The value is a pointer to a field or to a method, so the raw and the refined sums share one
// loop. On an attack piece, Attack 10 and Str 5 give 10 + 2 × 5 = 20, while a Life affix is passed
// over.
template <class Value>
int weightedSum(const EquipInfo& equip, Value value) {
    std::int64_t sum = 0;
    for (const Affix& affix : equip.affixes) {
        const AffixWeight* weight = std::ranges::find(kAffixWeights, affix.type, &AffixWeight::affix);
        if (weight != std::end(kAffixWeights) && weight->main == equip.getMainType())
            sum += std::int64_t{weight->times} * std::invoke(value, affix);
    }
    return saturate<int>(sum);
}

int evolveCap(EquipQuality quality) {
    switch (quality) {
    case EquipQuality::Gold: return 2;
    case EquipQuality::Orange:
    case EquipQuality::Purple: return 3;
    case EquipQuality::Green: return 9;
    default: return 0;
    }
}

} // namespace

void EquipInfo::loadBaseInfo() {
    // The piece only points at the table's row, so this must run again whenever the template id
    // changes. Until then type, quality and prices come from the old row.
    base = &StaticItem::shared().getEquipInfo(templateId);
}

MainType EquipInfo::getMainType(int templateId) {
    // The tens digit of the template id picks the type: 1234 gives 3. Digits other than those of
    // attack and defence count as life.
    const auto type = static_cast<MainType>(templateId / 10 % 10);
    return type == MainType::Attack || type == MainType::Defence ? type : MainType::Life;
}

int EquipInfo::getEnhanceMainProperty() const {
    // The gain of one level is rounded up before it is multiplied, so 101 gains 11 a level and
    // stands at 134 on level 3.
    const double step = std::ceil(static_cast<float>(mainValue) * 0.1f);
    return saturate<int>(mainValue + step * enhanceLevel);
}

int EquipInfo::getAffixProperty() const {
    return weightedSum(*this, &Affix::value);
}

int EquipInfo::getRefineAffixProperty() const {
    return weightedSum(*this, &Affix::getRefineValue);
}

int EquipInfo::getLockedAffixCount() const {
    return static_cast<int>(std::ranges::count(affixes, true, &Affix::locked));
}

int EquipInfo::getMaxRefineLevel() const {
    return saturate<int>((std::int64_t{evolveLevel} + 1) * kRefineLevelsPerRank);
}

bool EquipInfo::hasGem() const {
    return std::ranges::any_of(gems, [](int gem) { return gem != 0; });
}

bool EquipInfo::canChange(int hole, int gemId) const {
    for (int i = 0; i < std::ssize(gems); ++i) {
        if (gems[i] <= 0 || xmlPropInfo::getDemType(gems[i]) != xmlPropInfo::getDemType(gemId)) continue;
        // The same kind in another hole rules the gem out. In the chosen hole it may be replaced,
        // but only by a gem of another level.
        if (i != hole || xmlPropInfo::getGemLevel(gems[i]) == xmlPropInfo::getGemLevel(gemId)) return false;
    }
    return true;
}

int EquipInfo::getEvolveCap() const {
    return evolveCap(getQuality());
}

bool EquipInfo::canEvolve() const {
    return evolveCap(getQuality()) > 0;
}

bool EquipInfo::canContinueEvolve() const {
    // Evolving waits until the piece is fully enhanced, even when its quality still has evolutions
    // left.
    return evolveLevel < evolveCap(getQuality()) && !canContinueEnhance();
}

bool EquipInfo::canContinueRefine() const {
    const auto hasRoom = [&](const Affix& affix) {
        return affix.canRefine() && affix.refineLevel < getMaxRefineLevel();
    };
    // One refinable affix below the cap is enough. An evolution raises the cap by ten levels, so
    // it can open refining again.
    return UserProxy::shared().user.level >= StaticGlobal::shared().open.refine &&
           std::ranges::any_of(affixes, hasRoom);
}

EquipInfo& putEquip(std::vector<EquipInfo>& pieces, const EquipInfo& piece) {
    EquipInfo* known = findBy(pieces, &EquipInfo::id, piece.id);
    // Overwriting keeps the piece's place in the list. Appending may move the storage, which ends
    // every earlier pointer into it.
    return known ? *known = piece : pieces.emplace_back(piece);
}

} // namespace velmora
