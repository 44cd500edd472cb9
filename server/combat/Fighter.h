// What a fighter brings to a fight, and how a player's values are made up. The screens show these same numbers.
//
// A player's attack, defence and life, in this order:
//   1. strength, dexterity and vitality: the level's row of Player.xml, plus training, plus those affixes;
//      each point of them is 2 attack, 2 defence or 4 life;
//   2. each worn piece adds its enhanced main value to its main property, raised by the slot's proficiency
//      (start + level × up percent, from level 1), its refined flat affixes and its gems (ruby, sapphire, emerald);
//   3. technology adds its cumulative value, twice over for life;
//   4. the honour title and the highest suit tier reached raise the sum by their percentages.
// Topaz adds to critical hits and amethyst to what a block stops. See `strike` for a blow.
#pragma once

#include "server/player/Player.h"

namespace server {

class TableFiles;

struct Fighter {
    int atk = 0;
    int def = 0;
    int life = 0;         ///< Full life.
    int atkPercent = 0;   ///< More damage dealt.
    int defPercent = 0;   ///< Less damage taken.
    int block = 0;        ///< Chance in percent to block a blow.
    int critical = 0;     ///< Chance in percent of a critical hit.
    int criticalHurt = 0; ///< Added to a critical hit.
    int blockDefence = 0; ///< Taken off a blocked hit.
    int coinPercent = 0;
    int energyRecoverPercent = 0;
};

/// A stat of the three: what a piece's main type, a technology and a gem kind up to 2 raise.
enum class Stat { Attack = 0, Defence = 1, Life = 2 };

/// The percent that a slot's proficiency level adds to the main value of the piece worn there.
int proficiencyPercent(const TableFiles& tables, int level);
/// The refined value of an affix.
int refinedAffixValue(const PieceAffix& affix);

Fighter playerFighter(const TableFiles& tables, const Player& player);

enum class FoeKind { Monster, Boss };
/// A monster or boss of that level, from its level row: [attack, defence, life]. On the last stage of a map a boss
/// is stronger by Global.xml's `bossup` percent, rounded up, as its card shows.
Fighter foeFighter(const TableFiles& tables, FoeKind kind, int level, bool bossStage = false);

} // namespace server
