// A bag of as many pieces as asked, of a few kinds and levels, in place of what the player holds.
#pragma once

#include <iterator>

#include "game/data/player/equip/EquipProxy.h"

namespace bench {

inline void fillBag(int pieces) {
    constexpr int kTemplates[] = {11000111, 12020101, 13020601, 14000611, 14070611, 12070611};
    velmora::EquipProxy& bag = velmora::EquipProxy::shared();
    bag.equips.clear();
    bag.maxCount = pieces;
    for (int id = 1; id <= pieces; ++id) {
        velmora::EquipInfo piece{.id = id,
                                 .templateId = kTemplates[id % std::size(kTemplates)],
                                 .mainValue = 100 + id,
                                 .enhanceLevel = id % 11};
        piece.loadBaseInfo();
        bag.equips.push_back(piece);
    }
}

} // namespace bench
