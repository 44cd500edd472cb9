// The steps of a fight between the hero and up to three opponents, how long each phase of a step lasts, and what is
// left of every life after them. Durations are in units of the action speed (ActionSpeed.h); the replay multiplies
// them, and its choreography is built from the same numbers.
#pragma once

#include <array>
#include <vector>

#include "engine/base/Json.h"
#include "game/data/player/fight/BattleInfo.h"

namespace velmora {

namespace team_fight {
inline constexpr int kSlots = 3;
inline constexpr int kFigureType = 1; // drawn from the man's or the woman's frames
// Drawn from one big picture. Any other type moves like a figure, and shows a big picture too.
inline constexpr int kBossType = 2;
inline constexpr float kFirstStep = 0.5f; // after the layout has loaded

// The lunge: the attacker swells, moves onto the defender, and figures hold their stroke there.
inline constexpr float kSwell = 0.2f, kMove = 0.2f, kStroke = 0.4f;
inline constexpr float kCriticalHold = 0.4f; // a critical attacker waits, swollen, before it moves
inline constexpr float kFigureStay = 1.2f, kBossStay = 0.4f, kReturn = 0.2f;
inline constexpr float kCriticalFigureStay = 1.8f, kCriticalBossStay = 0.8f;
inline constexpr float kFrame = 0.05f; // of a stroke, a slash and a block's flare
inline constexpr float kWindUp = 0.2f, kCriticalWindUp = 0.8f, kCriticalStroke = 1.0f;
inline constexpr float kBurstForBoss = 0.8f, kBurstForFigure = 1.2f;

// The defence: a dodge or a jolt, a block with its counter-strike, then a rest before the next step.
inline constexpr float kDodge = 0.2f, kDodgeBack = 0.1f, kJolt = 0.1f;
inline constexpr float kPlainDefence = 1.2f, kBlockDefence = 2.0f, kFigureRest = 0.5f;
inline constexpr float kBlockWaitForBoss = 0.4f, kBlockWaitForFigure = 1.0f;
inline constexpr float kCounterLead = 0.2f, kCounterFigureStay = 1.2f, kCounterBossStay = 0.6f, kCounterStroke = 0.6f;

// How large what grows is drawn at its largest: an attacker swells, the words and numbers pop, the slash and the
// block's flare are drawn larger than their frames; a tower boss above the monsters' ids is doubled.
inline constexpr float kSwellScale = 1.2f, kPopScale = 2.0f, kSlashScale = 3.0f, kFlareScale = 2.0f;
inline constexpr float kDoubledBoss = 2.0f;
inline constexpr int kAttackFrames = 9; // of a figure's stroke, the wind-up first
// The sheets of a fighter's frames and effects.
inline constexpr const char* kSheets[] = {"fight_block_ani.plist", "fight_eftext.plist", "slash.plist",  "man_b.plist",
                                          "man_f.plist",           "women_b.plist",      "women_f.plist"};

// Texts that pop over a fighter.
inline constexpr float kPopGrow = 0.2f, kPopStay = 0.8f, kPopFade = 0.2f, kCounterPopStay = 0.4f;
// The damage number rises, then fades as it goes on rising.
inline constexpr float kNumberRise = 0.5f, kNumberFade = 0.3f;
} // namespace team_fight

// One step of the record, read by position: who strikes, from which slot at which slot, and what it does.
struct FightAttackInfo {
    int side = 0;             // the attacking side's id
    int attackerPosition = 0; // slot of the attacking opponent
    int defenderPosition = 0; // slot of the defending opponent
    int miss = 0;             // 1 when the step's hit flag is below 1
    int block = 0, critical = 0;
    int counterDamage = 0; // what the blocker's counter-strike deals
    int damage = 0;

    static FightAttackInfo read(const engine::Json& step);
    bool missed() const { return miss == 1; }
    bool blocked() const { return block > 0; }
    bool criticalHit() const { return critical > 0; }
};

using FightRound = std::vector<FightAttackInfo>;

// Who stands where: the hero, and the type of the opponent in each slot (0 for an empty slot).
struct TeamFightLineup {
    bool hero = false;
    std::array<int, team_fight::kSlots> enemyTypes{};
    int playerSideId = 0; // the side id of the hero's steps

    bool occupied(int slot) const { return slot >= 0 && slot < team_fight::kSlots && enemyTypes[slot] != 0; }
};

// The record's player side: `defended` names the side that the player's steps carry.
int playerSideId(const BattleInfo& battle);
// The units of both sides of the record; an opponent whose "pos" is outside the slots is not placed.
TeamFightLineup lineupOf(const BattleInfo& battle);
std::vector<FightRound> readRounds(const engine::Json& rounds);

bool heroAttacks(const FightAttackInfo& step, const TeamFightLineup& lineup);
// The opponent's slot that the step involves.
int opponentSlot(const FightAttackInfo& step, const TeamFightLineup& lineup);
// A step that names an empty slot, or comes with no hero, plays nothing.
bool isPlayable(const FightAttackInfo& step, const TeamFightLineup& lineup);

// From the start of the attack until the defence begins; and from then to the end of the step.
float attackPhaseTime(int attackerType, bool critical);
float defencePhaseTime(int attackerType, bool blocked);
float stepTime(const FightAttackInfo& step, const TeamFightLineup& lineup);
// From the loaded layout until the result shows.
float replayTime(const std::vector<FightRound>& rounds, const TeamFightLineup& lineup);

// What the bars show once every playable step has landed.
struct TeamFightLives {
    int hero = 0;
    std::array<int, team_fight::kSlots> enemies{};
};
TeamFightLives livesAfter(const std::vector<FightRound>& rounds, const TeamFightLineup& lineup, TeamFightLives start);

} // namespace velmora
