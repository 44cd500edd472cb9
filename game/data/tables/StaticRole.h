// The level rows of the player, the bosses and the monsters, and the foes' sounds.
#pragma once

#include <map>

#include "game/data/tables/StaticBase.h"
#include "game/data/tables/records/Roles.h"

namespace velmora {

class StaticRole : public Singleton<StaticRole>, public StaticBase {
public:
    void parse(bool shipped) override;

    // For an unknown level or id these add a row of zeros. Above the last player level, the last row holds.
    const xmlLevelInfo& getLevelInfo(int level);
    const xmlMonsterLevelInfo& getBossLevelInfo(int level) { return bossLevels[level]; }
    const xmlMonsterLevelInfo& getMonsterLevelInfo(int level) { return monsterLevels[level]; }
    std::string getBossSound(int id);
    std::string getMonsterSound(int id);

    std::map<int, xmlLevelInfo> playerLevels;
    std::map<int, xmlMonsterLevelInfo> bossLevels, monsterLevels;
    std::map<int, xmlMonsterInfo> bossSounds, monsterSounds;
};

} // namespace velmora
