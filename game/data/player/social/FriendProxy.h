// The friends, the wishes between them, and the other player whose details were last asked for.
#pragma once

#include "game/core/Engine.h"
#include "game/data/Lookup.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/social/FriendInfo.h"

namespace velmora {

struct OtherDetailInfo {
    int gid = 0;
    std::string name;
    int avatar = 0;
    Sex sex = Sex::None;
    int level = 0, pay = 0;
    int atk = 0, def = 0, life = 0;
    int title = 0;
    std::vector<EquipInfo> equips;

    EquipInfo& addEquip(const EquipInfo& piece) { return putEquip(equips, piece); }
};

class FriendProxy : public Singleton<FriendProxy> {
public:
    void clear() { friends.clear(); }
    bool hasFriend(int gid) const { return findBy(friends, &FriendInfo::gid, gid) != nullptr; }
    bool hasWish(int gid) const { return contains(wishGiven, gid); }
    void delFriend(int gid) {
        std::erase_if(friends, [&](const FriendInfo& row) { return row.gid == gid; });
    }

    std::vector<FriendInfo> friends;
    int friendCount = 0; // known before the list is
    int wishPoint = 0;
    std::vector<int> wishGiven; // the friends wished well today
    int unWishCount = 0;        // wishes received and not yet collected
    OtherDetailInfo other;
    int delFriendGid = 0; // whom the running removal is about
};

} // namespace velmora
