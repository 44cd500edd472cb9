// Idle farming: its two bags, and the log of what was found.
#pragma once

#include <deque>

#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"

namespace velmora {

enum class HookBagType { Normal = 0, Luck = 1 };
enum class HookEventKind { None = 0, Prop = 1, Equip = 2 };

struct HookEventInfo {
    std::int64_t time = 0; // server time
    HookEventKind kind = HookEventKind::None;
    int subId = 0; // which of the texts tells it
    PropInfo prop;
    EquipInfo equip;
    HookBagType bagType = HookBagType::Normal;
    bool inBag = false; // the bag holds it already
};

class HookProxy : public Singleton<HookProxy> {
public:
    std::vector<EquipInfo>& getEquips(HookBagType bag) {
        return bag == HookBagType::Normal ? normalEquips : luckEquips;
    }
    std::vector<PropInfo>& getProps(HookBagType bag) { return bag == HookBagType::Normal ? normalProps : luckProps; }

    void addProp(int id, int count, HookBagType bag);
    void addEquip(const EquipInfo& piece, HookBagType bag) { getEquips(bag).push_back(piece); }
    void clearBagData();
    // Every item and piece of both bags.
    int getAllCount() const;
    int getBagExtendCost() const;
    // Keeps the newest ten.
    void cutPlayedEvents();

    int bagMax = 0;
    std::int64_t dropEndTime = 0; // local time until which the bought lucky drops last; 0 for none
    std::vector<EquipInfo> normalEquips, luckEquips;
    std::vector<PropInfo> normalProps, luckProps;   // lowest id first
    std::deque<HookEventInfo> events, playedEvents; // still to be shown, and shown; oldest first
};

} // namespace velmora
