// A piece of equipment, and how a new one is rolled.
#pragma once

#include "server/base/Archive.h"

namespace server {

class Random;
class TableFiles;

constexpr int kSlotCount = 8;

struct PieceAffix {
    int type = 0;
    int value = 0;
    int refineLevel = 0;
    bool locked = false;
    bool flag = false;

    void fields(Archive& a) { a("type", type)("value", value)("refine", refineLevel)("locked", locked)("flag", flag); }
};

struct Piece {
    int index = 0; ///< Given when it enters a bag.
    int templateId = 0;
    int mainValue = 0;
    std::vector<PieceAffix> affixes;
    bool worn = false;
    bool locked = false;
    int enhanceLevel = 0;
    int evolveLevel = 0;
    std::vector<int> gems{0}; ///< An item id a hole; 0 is empty.

    int quality() const { return templateId / 1000000 % 10; }
    int slot() const { return templateId / 10000 % 100; }
    int tier() const { return templateId / 100 % 100; }
    int mainType() const { return templateId / 10 % 10; }

    void fields(Archive& a);
};

/// Rolls the main value, the holes and the affixes. Refuses an unknown template.
Piece rollPiece(const TableFiles& tables, Random& random, int templateId);
PieceAffix rollAffix(Random& random, const Piece& piece);
/// A template of that quality and slot from the highest tier that `level` can wear, or else from the lowest.
int pickTemplate(const TableFiles& tables, Random& random, int quality, int slot, int level);
/// The same for a slot drawn among those that have pieces of that quality.
int pickTemplate(const TableFiles& tables, Random& random, int quality, int level);

} // namespace server
