/*
 * Reads the user's directories, locale and time zone from the process environment and the C
 * library.
 */
#include "host/desktop/Environment.h"

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace host {
namespace {

// An unset variable and an empty one both come back as an empty string.
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::filesystem::path userDataDirectory() {
    // By the XDG rules, a relative path counts as none.
    if (const std::filesystem::path data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "velmora";
    const std::filesystem::path home = variable("HOME");
    if (home.empty()) throw std::runtime_error("there is no home directory to keep the game's files in: use --data");
    return home / ".local/share/velmora";
}

std::string userLocale() {
    // In the order of precedence that POSIX gives them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string locale = variable(name); !locale.empty()) return locale;
    return {};
}

TimeZone userTimeZone() {
    // localtime_r need not read TZ by itself. The offset it gives includes any summer time in
    // force now.
    tzset();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {"UTC", 0};
    return {local.tm_zone, static_cast<int>(local.tm_gmtoff)};
}

} // namespace host
