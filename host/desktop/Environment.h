// What the user's session says about where files go, the language and the time zone.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// $XDG_DATA_HOME/velmora. Throws when the user has no home.
std::filesystem::path userDataDirectory();
// Such as "zh_CN.UTF-8"; empty when none is set.
std::string userLocale();

struct TimeZone {
    std::string name;
    int offset; // seconds east of UTC
};
TimeZone userTimeZone();

} // namespace host
