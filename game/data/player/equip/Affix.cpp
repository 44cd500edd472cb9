/*
 * Works out what an affix is worth at a refine level. The level splits into a rank, which doubles
 * the value each time, and steps within the rank, which each add a tenth of the doubled value.
 */
#include "game/data/player/equip/Affix.h"

#include <array>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/core/text/LocalString.h"
#include "game/data/Lookup.h"

namespace velmora {
namespace {

constexpr std::array kPercentTypes = {4, 5, 16, 17, 20, 24, 25, 29};
constexpr std::array kRefinableTypes = {AffixType::Attack, AffixType::Defence, AffixType::Life,
                                        AffixType::Str,    AffixType::Dex,     AffixType::Vit};

// Scaling in floating point lets a high rank stop at the int limit instead of overflowing; a
// negative count means no doubling.
int doubled(int value, std::int64_t times) {
    return saturate<int>(std::ldexp(value, saturate<int>(std::max<std::int64_t>(times, 0))));
}

// A value of 7 at level 23 has rank 2 and 3 steps: 28 plus 8.4, rounded up to 37.
int refined(int value, int rank, int steps) {
    const std::int64_t base = doubled(value, rank);
    const float sum =
        static_cast<float>(base) + static_cast<float>(static_cast<double>(base * steps) / kRefineLevelsPerRank);
    return saturate<int>(std::ceil(sum));
}

} // namespace

bool Affix::isPer() const {
    return contains(kPercentTypes, static_cast<int>(type));
}

bool Affix::canRefine() const {
    return contains(kRefinableTypes, type);
}

int Affix::getRefineValueByLevel(int level) const {
    return refined(value, level / kRefineLevelsPerRank, level % kRefineLevelsPerRank);
}

int Affix::getNextRefineValue() const {
    // At level 19 this asks for rank 1 with ten steps, which equals rank 2 with none, so crossing
    // a rank needs no special case.
    return refined(value, refineLevel / kRefineLevelsPerRank, refineLevel % kRefineLevelsPerRank + 1);
}

int Affix::getMaxRefineValue(int evolveLevel) const {
    return doubled(value, std::int64_t{evolveLevel} + 1);
}

float Affix::getCurrentRefineBase() const {
    return static_cast<float>(static_cast<double>(doubled(value, refineLevel / kRefineLevelsPerRank)) /
                              kRefineLevelsPerRank);
}

std::string Affix::getTitle() const {
    return trId("affix_%d", type) + ": ";
}

std::string Affix::getRefineValueStr() const {
    return formatText(isPer() ? "+%d%%" : "+%d", getRefineValue());
}

} // namespace velmora
