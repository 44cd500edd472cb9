/*
 * Keeps the arena's opponent lists and draws from them. Reading the ranked list sorts the stored
 * one in place, with equal ranks keeping their order, while a free draw removes the rows it hands
 * out.
 */
#include "game/data/player/challenge/ChallengeProxy.h"

#include <algorithm>

namespace velmora {
namespace {

using Slot = std::optional<ChallengeEnemyInfo>;

// An empty slot takes the first row of the first list that has one.
void fill(Slot& slot, std::initializer_list<std::vector<ChallengeEnemyInfo>*> lists) {
    for (auto* list : lists) {
        if (slot || list->empty()) continue;
        slot = list->front();
        list->erase(list->begin());
    }
}

} // namespace

const std::vector<ChallengeEnemyInfo>& ChallengeProxy::getChallengeList() {
    std::ranges::stable_sort(enemies, {}, &ChallengeEnemyInfo::rank);
    return enemies;
}

std::vector<ChallengeEnemyInfo> ChallengeProxy::getFreedomChallenger() {
    Slot higher, middle, lower;
    // Each slot tries its own list before any slot borrows. With no higher rows and two middle
    // ones, the first stays in the middle and the second fills the higher slot.
    fill(higher, {&freedomHigher});
    fill(middle, {&freedomMiddle});
    fill(lower, {&freedomLower});
    fill(higher, {&freedomMiddle, &freedomLower});
    fill(middle, {&freedomHigher, &freedomLower});
    fill(lower, {&freedomMiddle, &freedomHigher});
    if (!higher || !middle || !lower) return {};
    return {*lower, *middle, *higher};
}

void ChallengeProxy::clearFreedomEnemyList() {
    freedomHigher.clear();
    freedomMiddle.clear();
    freedomLower.clear();
}

} // namespace velmora
