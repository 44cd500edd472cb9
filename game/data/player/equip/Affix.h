// One extra property of a piece of equipment.
#pragma once

#include <string>

namespace velmora {

// Types run from 1 to 29. Those that the client reckons with have a name.
enum class AffixType { None = 0, Attack = 1, Defence = 2, Life = 3, Str = 26, Dex = 27, Vit = 28, Drop = 29 };

// Refining goes in ranks of ten levels. Each rank doubles the value, and each evolution opens one more.
constexpr int kRefineLevelsPerRank = 10;

struct Affix {
    AffixType type = AffixType::None;
    int value = 0; // before refining
    int refineLevel = 0;
    bool locked = false; // against recasting
    bool flag = false;   // shown in a colour of its own

    bool isPer() const;
    bool canRefine() const;

    int getRefineValueByLevel(int level) const;
    int getRefineValue() const { return getRefineValueByLevel(refineLevel); }
    int getNextRefineValue() const;
    int getMaxRefineValue(int evolveLevel) const;
    // What one level adds in the current rank.
    float getCurrentRefineBase() const;

    // "Attack: " and "+12" or "+12%".
    std::string getTitle() const;
    std::string getRefineValueStr() const;

    bool operator==(const Affix&) const = default;
};

} // namespace velmora
