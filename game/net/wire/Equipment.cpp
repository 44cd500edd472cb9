/*
 * Turns the server's compact JSON for equipment, props and battle values into the player's shared
 * data. Each piece of equipment is built whole and then handed to EquipProxy, props go to
 * PropProxy as a full bag or as changes, and battle values are written straight into the user
 * record. Only the full bag empties what was held before.
 */
#include "game/core/Readers.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/wire/Wire.h"

namespace velmora {

EquipInfo _parseEquipageInfo(const Json& wire) {
    EquipInfo piece;
    for (const Json& affix : wire["12"].elements())
        piece.affixes.push_back({.type = static_cast<AffixType>(readJsonInt(affix[0])),
                                 .value = readJsonInt(affix[1]),
                                 .refineLevel = readJsonInt(affix[2]),
                                 .locked = readJsonInt(affix[3]) != 0,
                                 .flag = readJsonInt(affix[4]) != 0});
    piece.id = readJsonInt(wire["0"]);
    piece.templateId = readJsonInt(wire["1"]);
    piece.mainValue = readJsonInt(wire["4"]);
    piece.equipped = readJsonInt(wire["9"]) != 0;
    piece.enhanceLevel = readJsonInt(wire["10"]);
    piece.evolveLevel = readJsonInt(wire["2"]);
    piece.locked = readJsonInt(wire["3"]) != 0;
    const int holes = readJsonInt(wire["5"]);
    // A count of 0 is stored as one hole: 0 becomes 1, while 3 stays 3.
    piece.holeCount = holes == 0 ? 1 : holes;
    for (const Json& gem : wire["6"].elements()) piece.gems.push_back(readJsonInt(gem));
    // Runs last, when every field from the wire is already in place.
    piece.loadBaseInfo();
    return piece;
}

void _readEquipList(const Json& list) {
    // Nothing is cleared here, so a second list is added to the pieces EquipProxy already holds.
    for (const Json& wire : list.elements()) EquipProxy::shared().addEquip(_parseEquipageInfo(wire));
}

void _readPropList(const Json& bag) {
    PropProxy& props = PropProxy::shared();
    props.clearList();
    // The member names are the prop ids; wrapping the text in Json lets the same integer reader
    // take it.
    for (const auto& [id, count] : bag.members()) props.syncProp(readJsonInt(Json(id)), readJsonInt(count));
}

void _readPropChanges(const Json& pairs) {
    for (const Json& pair : pairs.elements())
        PropProxy::shared().syncWithDelProp(readJsonInt(pair[0]), readJsonInt(pair[1]));
}

void _syncEquipInfo(const Json& battle) {
    UserVO& user = UserProxy::shared().user;
    // Each wire key is paired with a pointer to the field it fills, so a further value needs just
    // another row.
    for (const auto& [key, field] : std::initializer_list<std::pair<const char*, int UserVO::*>>{
             {"atk", &UserVO::atk},
             {"def", &UserVO::def},
             {"life", &UserVO::life},
             {"atkPercent", &UserVO::atkPercent},
             {"defPercent", &UserVO::defPercent},
             {"block", &UserVO::block},
             {"critical", &UserVO::critical},
             {"coinPercent", &UserVO::coinPercent},
             {"energyRecoverPercent", &UserVO::energyRecoverPercent}})
        user.*field = readJsonInt(battle[key]);
}

} // namespace velmora
