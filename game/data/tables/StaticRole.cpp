/*
 * Loads level rows and sound numbers from three tables, then answers lookups by level or id
 * through operator[], which is why the getters are not const and can grow the maps.
 */
#include "game/data/tables/StaticRole.h"

#include "game/core/text/Format.h"
#include "game/data/tables/NumberList.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

xmlMonsterLevelInfo foeLevelOf(Row row) {
    // The list runs attack, defence, life, unlike the fields: [12,5,80] gives life 80.
    const NumberList p = row.ints("p");
    return {.id = row["id"], .life = p[2], .atk = p[0], .def = p[1]};
}

xmlLevelInfo playerLevelOf(Row row) {
    const NumberList v = row.ints("v");
    return {.id = row["id"], .exp = v[0], .str = v[1], .dex = v[2], .vit = v[3]};
}

std::string soundOf(const xmlMonsterInfo& foe) {
    // Pads the number to three digits, so 7 gives ef_monster_007.mp3.
    return formatText("sound/ef_monster_%03d.mp3", foe.i);
}

} // namespace

void StaticRole::parse(bool shipped) {
    readTable("Boss.xml", shipped,
              {{"BL", "BL", into(bossLevels, foeLevelOf)}, {"BS", "BS", numbersInto(bossSounds, "id", "i")}});
    readTable("Player.xml", shipped, {{"player", "P", into(playerLevels, playerLevelOf)}});
    readTable("Monster.xml", shipped,
              {{"ML", "ML", into(monsterLevels, foeLevelOf)}, {"MS", "MS", numbersInto(monsterSounds, "id", "i")}});
}

const xmlLevelInfo& StaticRole::getLevelInfo(int level) {
    // Not the count of the rows, which a row of zeros for level 0 would raise past the last real one.
    const int highest = playerLevels.empty() ? 0 : playerLevels.rbegin()->first;
    // With rows up to 80, level 95 reads row 80. A missing level below that adds its row under the
    // highest, so the clamp stays right.
    return playerLevels[std::min(level, highest)];
}

std::string StaticRole::getBossSound(int id) {
    // An id in the monster range is shifted back by the offset to find its row among the monsters.
    return xmlBossInfo::isMonster(id) ? getMonsterSound(id - xmlBossInfo::kMonsterOffset) : soundOf(bossSounds[id]);
}

std::string StaticRole::getMonsterSound(int id) {
    return soundOf(monsterSounds[id]);
}

} // namespace velmora
