// Every text that the player reads, by key, in the device's language.
#pragma once

#include <map>

#include "game/core/Engine.h"
#include "game/core/text/Format.h"

namespace velmora {

class LocalString : public Singleton<LocalString> {
public:
    // Reads the shipped files, or else the downloaded "LocalString.xml" over the texts already loaded.
    void parse(bool shipped);

    // A missing text shows its key.
    std::string getLocalizationString(std::string_view id) const;
    const std::map<std::string, std::string, std::less<>>& texts() const { return mTexts; }

    // Told of every key that has no text, so that a test can fail on it.
    Callback<std::string_view> onMissing;

private:
    void _parseFile(const std::string& path);

    std::map<std::string, std::string, std::less<>> mTexts;
};

// The text of a key: `tr("OK")`.
inline std::string tr(std::string_view key) {
    return LocalString::shared().getLocalizationString(key);
}

// The text of a key, filled in: `tr("NeedLevel", 12)`.
template <class First, class... Rest>
std::string tr(std::string_view key, const First& first, const Rest&... rest) {
    return formatText(tr(key), first, rest...);
}

// The text of a key that is built from ids: `trId("e%08d", templateId)`.
template <class... Ids>
std::string trId(std::string_view keyFormat, const Ids&... ids) {
    return tr(formatText(keyFormat, ids...));
}

} // namespace velmora
