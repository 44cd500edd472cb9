#include "server/player/Battle.h"

#include "server/world/TableFiles.h"

namespace server {

Json battleJson(const TableFiles& tables, const Player& player) {
    constexpr std::array kNames{"atk", "def", "life"};
    constexpr std::array kPerAttributePoint{2, 2, 4};
    constexpr int kFirstAttributeAffix = 26;
    constexpr int kCoinAffix = 20;
    constexpr int kRecoveryAffix = 25;

    std::array<int, 3> mains{};
    std::map<int, int> affixes;
    for (const Piece& piece : player.pieces) {
        if (!piece.worn) continue;
        mains.at(piece.mainType()) += piece.mainValue + (piece.mainValue + 9) / 10 * piece.enhanceLevel;
        for (const PieceAffix& affix : piece.affixes) affixes[affix.type] += affix.value;
    }

    Json battle{{"atkPercent", affixes[4]},
                {"defPercent", affixes[5]},
                {"block", affixes[16]},
                {"critical", affixes[17]},
                {"coinPercent", affixes[kCoinAffix]},
                {"energyRecoverPercent", affixes[kRecoveryAffix]}};
    const Json& byLevel = tables.find("Player", "player", player.level)["v"];
    for (int i = 0; i < std::ssize(kNames); ++i) {
        const int attribute = byLevel[i + 1].asInt() + player.trainValues.at(i) + affixes[kFirstAttributeAffix + i];
        battle[kNames[i]] = attribute * kPerAttributePoint[i] + mains[i] + affixes[i + 1];
    }
    return battle;
}

} // namespace server
