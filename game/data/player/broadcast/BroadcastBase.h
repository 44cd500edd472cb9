// One item of the news ticker.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// 0 to 14 are what other players did, each told by its text "Broadcast_<type>". Those with a name take arguments of
// their own; the others tell of a reward.
enum class BroadcastType {
    Reward = 0,
    RewardAndNumber = 1,
    StageReward = 8,
    NumberAndReward = 9,
    TextAndNumber = 10,
    Number = 11,
    NameOnly = 12,
    Item = 13,
    Honour = 14,
    GameTip = 15,
    System = 100,
    SystemAll = 101,
};

enum class BroadcastReward { Equip = 0, Prop = 1, Money = 2, Coin = 3 };

struct BroadcastBase {
    int id = 0;
    BroadcastType type = BroadcastType::Reward;
    BroadcastReward rewardKind = BroadcastReward::Equip;

    // System news is shown every `interval` seconds between two dates.
    std::string start, end;
    int interval = 0;
    std::int64_t lastShown = 0; // server time
    std::string text;           // also of a game tip

    std::string playerName;
    int coin = 0, money = 0;
    int equipId = 0, equipLevel = 0;
    int propId = 0, propCount = 0;
    // The arguments of single types, named by their number.
    int value1 = 0, stageId = 0, value9 = 0;
    std::string text10;
    int value10 = 0, value11 = 0, honour = 0;

    bool isPlayerEvent() const { return type >= BroadcastType::Reward && type <= BroadcastType::Honour; }

    // Colour markup: runs of "text|red|green|blue". Empty for an unknown type.
    std::string getContent() const;
    std::string getRewardStr() const;
    static std::string getEquipStr(int templateId, int level);
    static std::string getPropStr(int id, int count);
    static std::string getCoinStr(int amount);
    static std::string getMoneyStr(int amount);
};

} // namespace velmora
