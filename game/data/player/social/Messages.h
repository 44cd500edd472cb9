// The system's mail, and the chats with other players. Times are the server's.
#pragma once

#include "engine/base/Json.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/user/UserVO.h"

namespace velmora {

enum class MessageType { Notice = 0, FriendRequest = 1, Wish = 2, HelpWish = 3, Reward = 4 };

struct MessageInfo {
    int kind = 0; // 1 when it came from the server
    MessageType type = MessageType::Notice;
    int index = 0; // the server's handle
    std::int64_t time = 0;

    // The sender; `gid` is 0 for the system.
    int gid = 0;
    std::string name;
    int level = 0, pay = 0, avatar = 0;
    Sex sex = Sex::None;

    // What is attached.
    int money = 0, coin = 0, freeDraw = 0, pvpCoin = 0, wbCoin = 0, energyFull = 0;
    std::vector<EquipInfo> equips;
    std::vector<PropInfo> props;

    bool read = false;
    engine::Json msg; // the body, as sent

    void clear() {
        equips.clear();
        props.clear();
    }
};

struct ChatItemInfo {
    std::int64_t time = 0;
    bool fromPeer = false;
    std::string msg;
};

struct ChatInfo {
    std::int64_t lastTime = 0; // of the newest line
    int gid = 0;               // the other player
    std::string name;
    int level = 0, pay = 0, avatar = 0;
    Sex sex = Sex::None;
    int unread = 0;
    std::vector<ChatItemInfo> items; // oldest first
};

} // namespace velmora
