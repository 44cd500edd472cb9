/*
 * Turns player state into the JSON that replies carry. Pieces become objects with numbered keys,
 * affixes and items become positional arrays, and playerInfo() wraps balances() in the nesting
 * that replies use.
 */
#include "server/player/Wire.h"

namespace server {

Json affixesJson(const std::vector<PieceAffix>& affixes) {
    Json list = Json::array();
    for (const PieceAffix& affix : affixes)
        list.push(Json::array({affix.type, affix.value, affix.refineLevel, int{affix.locked}, int{affix.flag}}));
    return list;
}

Json pieceJson(const Piece& piece) {
    // The keys are fixed names, not a sequence: 7, 8 and 11 are not used. "5" repeats the length
    // of the gem list in "6".
    return {{"0", piece.index},         {"1", piece.templateId},
            {"2", piece.evolveLevel},   {"3", int{piece.locked}},
            {"4", piece.mainValue},     {"5", piece.gems.size()},
            {"6", piece.gems},          {"9", int{piece.worn}},
            {"10", piece.enhanceLevel}, {"12", affixesJson(piece.affixes)}};
}

Json piecesJson(const std::vector<Piece>& pieces) {
    Json list = Json::array();
    for (const Piece& piece : pieces) list.push(pieceJson(piece));
    return list;
}

Json bagJson(const Player& player) {
    // This is also the saved form, so a change to how items are saved changes the reply.
    return toSaved(player.items);
}

Json itemsJson(const std::map<int, int>& items) {
    Json list = Json::array();
    for (const auto& [id, count] : items) list.push(Json::array({id, count}));
    return list;
}

Json itemChangesJson(const Player& player, const std::vector<int>& ids) {
    // The map lists an id once even if `ids` repeats it, in ascending order. The counts are totals
    // read now, so call this after the items have changed.
    std::map<int, int> held;
    for (const int id : ids) held[id] = player.itemCount(id);
    return itemsJson(held);
}

Json balances(const Context& c, const Json& more) {
    const Player& player = c.player;
    Json info{{"level", player.level},
              {"exp", player.exp},
              {"coin", player.coin},
              {"money", player.money},
              {"pay", player.pay},
              {"technologyPoint", player.technologyPoint},
              {"wishPoint", player.wishPoint},
              {"lotteryFree", player.lotteryFree},
              {"pvpCoin", player.pvpCoin},
              {"wbCoin", player.wbCoin},
              {"energyCur", player.energy.points},
              {"energyTime", c.now.until(player.energy.nextAt)},
              {"powerCur", player.power.points},
              {"powerTime", c.now.until(player.power.nextAt)}};
    return info.merge(more);
}

Json playerInfo(const Context& c, const Json& more) {
    return {{"player", {{"info", balances(c, more)}}}};
}

Json baseJson(const Player& player) {
    return {
        {"gid", player.gid}, {"fid", player.fid}, {"name", player.name}, {"sex", player.sex}, {"avata", player.avatar}};
}

} // namespace server
