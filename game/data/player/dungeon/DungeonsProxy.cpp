/*
 * Answers questions about the player's dungeon progress by joining the progress held here with the
 * rules and prices of the static tables and the user's VIP perks. The methods for the current
 * stage read `tower`, so it must be set before they are called. Limits and costs are worked out
 * afresh at each call, so a changed counter or perk counts at once. Display switches are kept in
 * the device's settings instead.
 */
#include "game/data/player/dungeon/DungeonsProxy.h"

#include "engine/storage/Settings.h"
#include "game/core/text/LocalString.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"

namespace velmora {
namespace {

constexpr int kClearOutsPerPrice = 10;

// Holds only a key and the value to use while nothing is saved. The state itself lives in
// Settings, which is why these can be constants.
struct DeviceSwitch {
    const char* key;
    bool initially;

    bool get() const { return Settings::shared().getBool(key, initially); }
    void save(bool on) const {
        Settings::shared().setBool(key, on);
        Settings::shared().flush();
    }
};

constexpr DeviceSwitch kAnimEnabled{"DungeonAnimSpeed", true}, kSkipCaption{"caption", true};
constexpr DeviceSwitch kEatHPTip{"HPTip", true}, kArrowTip{"ArrowTip", false};

// Any stage of a map leads to the same result, since only its node is used.
int lastStageOfMap(int stageId) {
    return stageIdOf(nodeOfStage(stageId), kStagesPerMap);
}

} // namespace

std::string DungeonsProxy::getStageName(int stageId) {
    // The number is padded to four digits: stage 12 has the key "s0012".
    return trId("s%04d", stageId);
}

std::string DungeonsProxy::getNodeName(int node) {
    return trId("d%04d", node);
}

std::string DungeonsProxy::getCurStageName() const {
    // Special stages are named by their type alone. Others show node and number first, so the
    // fifth stage of node 3 begins with "3-5".
    if (tower.isSpecial) return trId("SpecialName_%d", specialTypeOf(tower.stageId));
    return formatText("%d-%d %s", tower.node, numberOfStage(tower.stageId), getStageName(tower.stageId));
}

const xmlStageInfo* DungeonsProxy::getCurStageInfo() const {
    const StaticDungeon& table = StaticDungeon::shared();
    return tower.isSpecial ? table.getXMLSpecialInfo(tower.stageId) : table.getStage(tower.stageId);
}

const xmlNodeInfo& DungeonsProxy::getCurNodeInfo() const {
    return StaticDungeon::shared().getNodeInfo(tower.mode, tower.node);
}

bool DungeonsProxy::hasEliteStageFinish(int id) const {
    return contains(eliteList, id);
}

bool DungeonsProxy::hasDungeonReward(int stageId) const {
    return contains(dungeonRewards, stageId);
}

int DungeonsProxy::getNextDungeonReward() const {
    // -1 means that `dungeonMax` lies beyond the last map: with 10 maps, node 11 has no reward to
    // come.
    return StaticDungeon::shared().getMapSize() < nodeOfStage(dungeonMax) ? -1 : lastStageOfMap(dungeonMax);
}

std::vector<int> DungeonsProxy::getDungeonRewardList() const {
    std::vector<int> ids;
    // The strict comparison leaves out the last stage of the map that `dungeonMax` is on;
    // getNextDungeonReward gives that one.
    for (const auto& [id, reward] : StaticGlobal::shared().dungeonRewards)
        if (id < lastStageOfMap(dungeonMax) && !hasDungeonReward(id)) ids.push_back(id);
    return ids;
}

int DungeonsProxy::getNumSpecial(int id) const {
    const int* runs = findRow(specialTimes, id);
    // A stage without a row has not been run, so it counts as zero.
    return runs ? *runs : 0;
}

int DungeonsProxy::getEliteTimes() const {
    return StaticDungeon::shared().elite.times + UserProxy::shared().getVipPerks().elite;
}

int DungeonsProxy::getEliteCost() const {
    return StaticDungeon::shared().elite.money.orLast(eliteResetCount);
}

bool DungeonsProxy::isClearOutOpen() {
    return UserProxy::shared().user.level >= StaticGlobal::shared().clearout.level;
}

int DungeonsProxy::getNumClearOut() {
    return StaticGlobal::shared().clearout.times + UserProxy::shared().getVipPerks().clearouttimes;
}

int DungeonsProxy::getBuyClearOutTimes() {
    return UserProxy::shared().getVipPerks().buyclearouttimes;
}

int DungeonsProxy::getRetainBuyClearOutTimes() const {
    // Stops at zero when more were bought than the perks allow: 3 allowed and 5 bought gives 0,
    // not -2.
    return std::max(getBuyClearOutTimes() - buyClearoutTimes, 0);
}

int DungeonsProxy::getBuyClearOutTimesCost() const {
    // Whole division keeps one price for ten purchases: counts 0 to 9 ask for place 0, and 10 asks
    // for place 1.
    return StaticGlobal::shared().clearout.money.orLast(buyClearoutTimes / kClearOutsPerPrice);
}

const RaidBoss* DungeonsProxy::getRaidBoss(int stageId) const {
    return findRow(raidBosses, stageId);
}

const RaidBoss* DungeonsProxy::getRaidBossByNode(int node) const {
    // The map is keyed by stage, so finding a node takes a walk through it; the first boss on that
    // node wins.
    for (const auto& [stageId, boss] : raidBosses)
        if (nodeOfStage(stageId) == node) return &boss;
    return nullptr;
}

RaidFighter* DungeonsProxy::getRaidFighter(int stageId) {
    // Points into the list itself, so changes made through it are kept. Null when no fighter has
    // that stage.
    return findBy(raidFighters, &RaidFighter::stageId, stageId);
}

RaidFighter* DungeonsProxy::getRaidFighterByIndex(int index) {
    return findBy(raidFighters, &RaidFighter::index, index);
}

bool DungeonsProxy::getAnimEnabled() {
    return kAnimEnabled.get();
}

void DungeonsProxy::saveAnimEnabled(bool enabled) {
    kAnimEnabled.save(enabled);
}

bool DungeonsProxy::isSkipCaption() {
    return kSkipCaption.get();
}

bool DungeonsProxy::isEatHPTip() {
    return kEatHPTip.get();
}

void DungeonsProxy::saveEatHPTip(bool shown) {
    kEatHPTip.save(shown);
}

bool DungeonsProxy::isArrowTip() {
    return kArrowTip.get();
}

void DungeonsProxy::saveArrowTip(bool shown) {
    kArrowTip.save(shown);
}

void DungeonsProxy::setCacheMapPoint(int x, int y) {
    // Held in this object only, unlike the switches above, which are written to Settings.
    cacheMapX = x;
    cacheMapY = y;
}

void DungeonsProxy::getCacheMapPoint(int& x, int& y) const {
    x = cacheMapX;
    y = cacheMapY;
}

} // namespace velmora
