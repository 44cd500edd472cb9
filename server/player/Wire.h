// The forms that many replies share.
#pragma once

#include "server/player/Context.h"

namespace server {

Json pieceJson(const Piece& piece);
Json piecesJson(const std::vector<Piece>& pieces);
Json affixesJson(const std::vector<PieceAffix>& affixes);

/// The whole item bag: {"id": count}.
Json bagJson(const Player& player);
/// [[id, count]], as amounts gained travel.
Json itemsJson(const std::map<int, int>& items);
/// [[id, count now held]] for the items that a command changed; 0 removes one.
Json itemChangesJson(const Player& player, const std::vector<int>& ids);

/// Level, experience, every currency, energy and power, under their usual names; with `more` merged in.
Json balances(const Context& c, const Json& more = {});
/// The same as {"player": {"info": ...}}.
Json playerInfo(const Context& c, const Json& more = {});
/// "gid", "fid", "name", "sex" and "avata".
Json baseJson(const Player& player);

} // namespace server
