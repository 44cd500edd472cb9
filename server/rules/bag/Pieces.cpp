/*
 * Checks the pieces a command names, refusing through require without changing any.
 */
#include "server/rules/bag/Pieces.h"

#include <algorithm>

namespace server {

std::vector<int> distinctIndexes(const std::vector<int>& indexes) {
    require(!indexes.empty());
    std::vector<int> sorted = indexes;
    std::ranges::sort(sorted);
    // Sorting the copy puts equal indexes side by side and the smallest in front.
    require(std::ranges::adjacent_find(sorted) == sorted.end() && sorted.front() > 0);
    return indexes;
}

void requireFree(const Piece& piece) {
    require(!piece.locked, Error::PieceLocked);
    require(!piece.worn && std::ranges::all_of(piece.gems, [](int gem) { return gem == 0; }), Error::PieceInUse);
}

} // namespace server
