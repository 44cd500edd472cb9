// The rules that every fight record the server sends must keep, whatever the kind of fight.
#pragma once

#include "server/base/Json.h"

namespace server {

enum class FightForm {
    Side,    ///< "heros", "enemys", "round", "lifeCur".
    Monster, ///< "round"."round", "playerBattleInfo", "bossBattleInfo".
};

/// What the record breaks, one line a fault; empty when it is sound.
std::vector<std::string> checkFightRecord(const Json& reply, FightForm form);

} // namespace server
