// The key-value store. It is read from the writable directory on first use, and written whole by `flush`.
// Changes made before that directory is known are kept, and laid over the stored file once it is.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace engine {

class Settings : public Singleton<Settings> {
public:
    static constexpr std::string_view kFileName = "Settings.json";

    bool has(std::string_view key) const { return values().has(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, value); }
    void remove(std::string_view key);

    // False when the changes could not be stored, also while there is no writable directory; the next flush tries
    // again.
    bool flush();

private:
    void set(std::string_view key, std::optional<Json> value);
    // The stored values of the current writable directory, read once per directory, with the changes on top.
    const Json& values() const;

    mutable Json mValues = Json::object();
    mutable std::optional<std::filesystem::path> mReadFrom;
    mutable bool mFileIsDamaged = false;
    // Not yet flushed: a value, or none for a removed key.
    std::map<std::string, std::optional<Json>, std::less<>> mChanges;
};

} // namespace engine
