/*
 * Decodes a fight's steps from their number lists and resets the record, so that a replay can ask
 * for one blow at a time by round and step.
 */
#include "game/data/player/fight/BattleInfo.h"

#include "game/data/player/user/UserProxy.h"

namespace velmora {

FightStep FightStep::read(const engine::Json& step) {
    // A hit needs 1 or more, so a negative number is a miss, while any nonzero number marks a
    // block or a critical.
    return {.side = step[0].asInt(),
            .attacker = step[1].asInt(),
            .defender = step[2].asInt(),
            .hit = step[3].asInt() >= 1,
            .blocked = step[4].asInt() != 0,
            .critical = step[5].asInt() != 0,
            .counter = step[6].asInt(),
            .damage = step[7].asInt()};
}

std::optional<FightStep> BattleInfo::getStep(int round, int step) const {
    const engine::Json& steps = rounds[round];
    // The signed size lets a negative step compare correctly.
    if (step < 0 || step >= std::ssize(steps.elements())) return std::nullopt;
    return FightStep::read(steps[step]);
}

void BattleInfo::clear() {
    const UserProxy& player = UserProxy::shared();
    selfSide = 0;
    defended = false;
    result.clear();
    for (FightTarget& side : targets) {
        side.life = side.maxLife = player.user.life;
        side.vipLevel = 0;
        side.name = player.user.name;
        side.avatarPic = UserProxy::getAvatarUrl(player.user.avatar);
        side.bigPic = UserProxy::getBigAvatarUrl(player.user.avatar, false);
        side.sex = player.user.sex;
        side.avatar = player.user.avatar;
    }
    // With `selfSide` at 0 the first target is the player's, so only that one gets the VIP level.
    targets[0].vipLevel = player.getVipLevel();
}

} // namespace velmora
