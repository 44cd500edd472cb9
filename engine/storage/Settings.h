// The key-value store. It is read from the writable directory on first use, and written whole by `flush`.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace engine {

class Settings : public Singleton<Settings> {
public:
    static constexpr std::string_view kFileName = "Settings.json";

    Settings();

    bool has(std::string_view key) const { return mValues.has(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setDouble(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, value); }
    void remove(std::string_view key);

    // False when the changes could not be stored; the next flush tries again.
    bool flush();

private:
    void set(std::string_view key, Json value);

    Json mValues = Json::object();
    bool mChanged = false;
    bool mFileIsDamaged = false;
};

} // namespace engine
