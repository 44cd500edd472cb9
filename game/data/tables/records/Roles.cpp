/*
 * Builds a boss's text key and picture names from its id, mostly through one shared stem.
 */
#include "game/data/tables/records/Roles.h"

#include "game/core/text/LocalString.h"

namespace velmora {
namespace {

std::string stemOf(int id) {
    // 2005 gives "m0005" and 12 gives "b0012"; 2000 itself still counts as a boss.
    return xmlBossInfo::isMonster(id) ? formatText("m%04d", id - xmlBossInfo::kMonsterOffset) : formatText("b%04d", id);
}

} // namespace

std::string xmlBossInfo::getName(int id) {
    return tr(stemOf(id));
}

std::string xmlBossInfo::getBigPic(int id) {
    return stemOf(id) + ".png";
}

std::string xmlBossInfo::getPic(int id, int frame) {
    return formatText("%s-%d.png", stemOf(id), frame + 1);
}

std::string xmlBossInfo::getElitePic(int id) {
    return isMonster(id) ? getBigPic(id) : formatText("eb_%04d.png", id);
}

} // namespace velmora
