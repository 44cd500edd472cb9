// So many of one item: an entry of the bag, of a reward or of a price.
#pragma once

#include <string>

namespace velmora {

struct ObjectCount {
    int id = 0;
    int count = 0;

    std::string getName() const;
    bool operator==(const ObjectCount&) const = default;
};

using PropInfo = ObjectCount;
using xmlPropCount = ObjectCount;

} // namespace velmora
