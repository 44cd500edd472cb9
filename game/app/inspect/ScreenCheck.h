// Finds the faults of the present screen that a player would see: raw text keys, overflowing texts, dead buttons.
#pragma once

#include <set>

#include "game/app/inspect/Sight.h"

namespace velmora::inspect {

class ScreenCheck : public Singleton<ScreenCheck>, public Lifetime {
public:
    // From here on it notes the keys that had no text.
    ScreenCheck();

    std::vector<std::string> findFaults() const;

private:
    bool isRawKey(const std::string& text) const;
    std::optional<std::string> textFault(const Seen& seen) const;

    std::set<std::string, std::less<>> mMissingKeys;
};

} // namespace velmora::inspect
