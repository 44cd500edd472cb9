#include "server/player/Battle.h"

#include "server/world/TableFiles.h"

namespace server {

Json battleJson(const TableFiles& tables, const Player& player) {
    constexpr std::array kNames{"atk", "def", "life"};
    constexpr std::array kPerAttributePoint{2, 2, 4};
    enum AffixType { Attack = 1, Damage = 4, Resistance, Block = 16, Critical, Coins = 20, Recovery = 25, Strength };

    std::array<int, 3> mains{};
    std::map<int, int> affixes;
    for (const Piece& piece : player.pieces) {
        if (!piece.worn) continue;
        mains.at(piece.mainType()) += piece.mainValue + (piece.mainValue + 9) / 10 * piece.enhanceLevel;
        for (const PieceAffix& affix : piece.affixes) affixes[affix.type] += affix.value;
    }

    Json battle{{"atkPercent", affixes[Damage]}, {"defPercent", affixes[Resistance]},
                {"block", affixes[Block]},       {"critical", affixes[Critical]},
                {"coinPercent", affixes[Coins]}, {"energyRecoverPercent", affixes[Recovery]}};
    const Json& byLevel = tables.find("Player", "player", player.level)["v"];
    for (int i = 0; i < std::ssize(kNames); ++i) {
        const int attribute = byLevel[i + 1].asInt() + player.trainValues.at(i) + affixes[Strength + i];
        battle[kNames[i]] = attribute * kPerAttributePoint[i] + mains[i] + affixes[Attack + i];
    }
    return battle;
}

} // namespace server
