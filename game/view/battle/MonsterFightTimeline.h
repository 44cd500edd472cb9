// When each blow of a fight between the hero and one monster lands, and what is left of both lives after it.
// Durations are in units of the action speed (ActionSpeed.h); the replay multiplies them.
#pragma once

#include <vector>

#include "game/data/player/fight/BattleInfo.h"

namespace velmora {

namespace monster_fight {
inline constexpr float gRunActionTime = 0.15f; // one run across
inline constexpr float kRunTime = gRunActionTime;
inline constexpr float kFrameTime = 0.05f;   // of a stroke
inline constexpr float kCriticalLead = 0.9f; // the critical text shows before the attacker moves
inline constexpr float kFirstBlow = 0.5f;    // after the dialog has opened
inline constexpr float kLastPause = 0.1f;    // before the result title
inline constexpr float kSlashScale = 3.0f;   // of the slash, which is built and never played
inline constexpr const char* kBarImage = "blood_xiaoditu_b_s.png";
// From the start of a blow until it lands.
inline constexpr float kHeroStrike = kRunTime + 3 * kFrameTime, kMonsterStrike = kRunTime;
// A blow that is not blocked: the struck fighter reels this long.
inline constexpr float kReel = 1.5f;
// A block: the blocker waits, then strikes back and returns.
inline constexpr float kBlockWaitForMonster = 0.8f, kBlockWaitForHero = 0.4f;
inline constexpr float kHeroCounterLead = 0.3f, kMonsterCounterLead = 1.0f;
inline constexpr float kHeroCounterStay = kRunTime + 8 * kFrameTime, kMonsterCounterStay = 0.5f;
inline constexpr float kHeroCounter = kHeroCounterLead + kRunTime + kHeroCounterStay + kRunTime;
inline constexpr float kMonsterCounter = kMonsterCounterLead + kRunTime + kMonsterCounterStay + kRunTime;
} // namespace monster_fight

struct MonsterBlow {
    FightStep step;
    bool heroStrikes = false;
    float lead = 0;                    // before the attacker moves
    float strike = 0;                  // from the blow's start until it lands
    float length = 0;                  // the whole blow, a counter-strike included
    int heroLife = 0, monsterLife = 0; // after it
};

struct MonsterFightPlan {
    std::vector<MonsterBlow> blows; // in the record's order; empty rounds are passed over
    int heroLife = 0, monsterLife = 0;
    float length = 0; // from the opening to the result title
};

// The hero is the player's side of the record; a step of the player's side is the hero's blow.
MonsterFightPlan planMonsterFight(const BattleInfo& battle);

} // namespace velmora
