// A player's avatar with the VIP badge. A tap opens the player's own page, or asks the server about another player.
#pragma once

#include "engine/Forward.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class UserImage : public Node {
public:
    static constexpr int kNoGid = -1;

    // From "UserImage.layout"; the owner is not used.
    static Ref<UserImage> create(const Node* owner);

    void bind(layout::Binder& b);
    // 0 counts as 1.
    void setAvatar(int id);
    // Any level above 0 shows the one badge.
    void setVipLevel(int level);
    void setGid(int playerGid) { gid = playerGid; }
    int getAvatar() const { return avatar; }
    int getGid() const { return gid; }
    virtual void refresh() {}

    void onBtnBg();

    // Set by a list row: a touch that scrolled that view is no tap.
    Weak<ScrollView> parentScrollView;

    Button* mBtnBg = nullptr;
    Sprite *mVip = nullptr, *mAvatar = nullptr;

private:
    int vipLevel = 0;
    int avatar = 1;
    int gid = kNoGid;
};

} // namespace velmora
