// What the bag's and the forge's rules ask of the pieces that a command names.
#pragma once

#include "server/player/Context.h"

namespace server {

/// The indexes, each at most once and all positive; refuses an empty list.
std::vector<int> distinctIndexes(const std::vector<int>& indexes);
/// Refuses a piece that is worn, locked or holds a gem: it may be neither sold, broken down nor merged.
void requireFree(const Piece& piece);

} // namespace server
