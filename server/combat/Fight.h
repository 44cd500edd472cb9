// How a blow lands and how a fight runs, for every kind of fight: one generator, one record.
//
// A blow that hits (kHitPercent) does attack² / (attack + defence), raised by the attacker's damage percent and
// lowered by the defender's resistance (never below a tenth). A critical hit (the attacker's critical percent) does
// half as much again, plus the attacker's critical hurt. A blow that would not kill may be blocked (the defender's
// block percent): it does half, less the defender's block defence, and the blocker strikes back for a third of its
// own blow. A hit does at least 1.
#pragma once

#include "server/combat/Fighter.h"

namespace server {

class Random;

constexpr int kHitPercent = 95;
constexpr int kMostRounds = 10;

/// One step of a round, as the wire carries it: side, attacker slot, defender slot, hit, block, critical, counter
/// damage, damage.
struct Step {
    int side = 0; ///< 0: the hero's side attacks.
    int attacker = 0;
    int defender = 0;
    bool hit = false;
    bool block = false;
    bool critical = false;
    int counter = 0;
    int damage = 0;

    Json json() const;
};

struct Blow {
    bool hit = false;
    bool block = false;
    bool critical = false;
    int damage = 0;
    int counter = 0;
};

/// The blow before chance: attack² / (attack + defence), with both percentages; at least 1.
double plainBlow(const Fighter& attacker, const Fighter& defender);
/// A blow against a defender with `defenderLife` left.
Blow strike(const Fighter& attacker, const Fighter& defender, int defenderLife, Random& random);

/// A fighter in its slot. `life` is what it has at the start.
struct Unit {
    Fighter fighter;
    int life = 0;
    int pos = 1;
    int type = 1; ///< 1 a figure (the hero, a player), 2 a boss.
};

struct FightRecord {
    std::vector<std::vector<Step>> rounds;
    bool win = false;
    int heroLife = 0;            ///< At the end, at least 0.
    std::vector<int> enemyLives; ///< At the end, at least 0, in the order given.
};

/// Up to ten rounds. In each, the living strike in order of attack, highest first (the hero wins a tie, then the
/// lower slot): the hero at the first living opponent, an opponent at the hero. The hero's slot is 0. `enemies`
/// holds one to three in distinct slots.
FightRecord fight(const Unit& hero, const std::vector<Unit>& enemies, Random& random);

/// The side form, for team fights: "win", "round", "heros", "enemys", "lifeCur". A special-stage boss also sends
/// its full life as "bossBattleInfo"."life".
Json sideForm(const FightRecord& record, const Unit& hero, const std::vector<Unit>& enemies, bool specialBoss = false);
/// The monster form, for a tower monster: "win", "lifeCur" and "round" with the rounds and both battle infos.
Json monsterForm(const FightRecord& record, const Unit& hero, const Unit& monster);

} // namespace server
