/*
 * Adds each line of a file to the refused names; an unreadable file adds nothing.
 */
#include "game/core/text/Filter.h"

#include <sstream>

#include "engine/storage/Files.h"

namespace velmora {

void Filter::load(const std::string& path) {
    std::istringstream lines(Files::shared().read(path).value_or(""));
    for (std::string name; std::getline(lines, name);) mNames.insert(name);
}

} // namespace velmora
