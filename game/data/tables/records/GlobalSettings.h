// The scalar settings of "Global.xml", a member for each group. A `level` is the player level that opens the feature;
// prices are in premium currency, times in seconds.
#pragma once

#include <array>
#include <vector>

#include "game/data/tables/NumberList.h"

namespace velmora {

struct GlobalSettings {
    struct {
        int energyMax = 0, energytime = 0; // the cap, and the time for one point
        int powerMax = 0, powertime = 0;
    } player;

    struct {
        int level = 0;
        int cdcost = 0;            // ends the cooldown
        int advcost = 0;           // the advanced fight
        std::vector<int> opentime; // hours of the day
    } worldboss;

    // Idle farming.
    struct {
        NumberList dropCost; // of lucky drops for [2 hours, 24 hours]
        NumberList extend;   // of a larger bag: [base, step per 10 places]
        int bagMax = 0, level = 0;
    } plugin;

    struct {
        std::array<float, 4> cost{}; // the divisor and the factor per lock: for coins, then for premium currency
        int lockstart = 0;           // below this many locks the tip is shown
        int purple = 0;              // the number in that tip
    } recast;

    struct {
        int maxnode = 0;
        int reborn = 0; // goes on after a defeat
        int payget = 0; // keeps the loot after a defeat
        int chance = 0; // the shrine's gold offering
    } dungeon;

    struct {
        int reborn = 0;
    } special;

    // A new player's limits.
    struct {
        int friendmax = 0, equipagemax = 0, msgmax = 0;
    } init;

    // Wish points.
    struct {
        int wish = 0;
        NumberList helper; // 0 for a stranger's help, 2 for a friend's
    } friends;

    struct {
        int refresh = 0;
        int leave = 0; // until a raid boss runs away
    } goblin;

    // Mop-up.
    struct {
        int refreshTime = 0, level = 0;
        int times = 0;    // a day
        NumberList money; // of one more, by tens bought
    } clearout;

    // The levels that open the work on equipment.
    struct {
        int refine = 0, recast = 0, evolve = 0, intensify = 0, hole = 0;
    } open;

    struct {
        int open = 0;
        int reward = 0;    // coins for entering a code
        int minRebate = 0; // the least that can be drawn
    } invite;
};

// Raises a limit in steps of `add`, at a price by steps bought.
struct LimitUpgrade {
    int add = 0;
    NumberList money;
};

} // namespace velmora
