// The names that no player may take.
#pragma once

#include <set>
#include <string>

#include "game/core/Engine.h"

namespace velmora {

class Filter : public Singleton<Filter> {
public:
    // One name a line.
    void load(const std::string& path);
    // Whole texts only, byte for byte.
    bool filter(std::string_view text) const { return mNames.contains(text); }

private:
    std::set<std::string, std::less<>> mNames;
};

} // namespace velmora
