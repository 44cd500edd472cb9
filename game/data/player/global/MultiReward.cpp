/*
 * Builds the one-line text of a reward by passing each part that is present through a shared
 * joiner, currencies first, then items, then equipment.
 */
#include "game/data/player/global/MultiReward.h"

#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"

namespace velmora {

std::string MultiReward::getRewardStr() const {
    std::string parts;
    // The first part gets just a space, as it follows the title's colon; later ones get a comma
    // too.
    const auto add = [&](const std::string& part) { parts += (parts.empty() ? " " : ", ") + part; };
    // A name and its amount stand apart, as in "coins 1,500", or they read as one word.
    const auto amount = [&](const char* key, const std::string& value) { add(tr(key) + " " + value); };
    if (coin > 0) amount("Coin", gTQCommaPrint(coin));
    if (money > 0) amount("Money", gTQCommaPrint(money));
    if (freeDraw > 0) amount("Chip", std::to_string(freeDraw));
    // The refill is named without its number, as the field acts here only as a switch.
    if (energyFull > 0) add(tr("EnergyFull"));
    if (pvpCoin > 0) amount("AshPoint", std::to_string(pvpCoin));
    if (exp > 0) amount("Exp", std::to_string(exp));
    if (wbCoin > 0) amount("BossMedal", std::to_string(wbCoin));
    for (const PropInfo& prop : props) add(formatText("%s x%d", prop.getName(), prop.count));
    for (const EquipInfo& equip : equips) add(equip.getName() + " x1");
    return tr("RewardTitle") + ":" + parts;
}

} // namespace velmora
