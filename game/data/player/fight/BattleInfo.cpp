#include "game/data/player/fight/BattleInfo.h"

#include "game/data/player/user/UserProxy.h"

namespace velmora {

void BattleInfo::clear() {
    const UserProxy& player = UserProxy::shared();
    selfSide = 0;
    defended = false;
    result.clear();
    for (FightTarget& side : targets) {
        side.maxLife = player.user.life;
        side.vipLevel = 0;
        side.name = player.user.name;
        side.avatarPic = UserProxy::getAvatarUrl(player.user.avatar);
        side.bigPic = UserProxy::getBigAvatarUrl(player.user.avatar, false);
        side.sex = player.user.sex;
        side.avatar = player.user.avatar;
    }
    targets[0].vipLevel = player.getVipLevel();
}

} // namespace velmora
