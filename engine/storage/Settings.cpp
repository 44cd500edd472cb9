#include "engine/storage/Settings.h"

#include "engine/storage/Files.h"

namespace engine {

Settings::Settings() {
    const Files& files = Files::shared();
    if (!files.existsWritable(kFileName)) return;
    auto stored = Json::parse(files.readWritable(kFileName).value_or(""));
    if (stored && stored->isObject())
        mValues = std::move(*stored);
    else
        mFileIsDamaged = !files.setAside(kFileName);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return has(key) ? mValues[key].asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return has(key) ? mValues[key].asInt() : fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return has(key) ? mValues[key].asDouble() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return has(key) ? mValues[key].asString() : std::string(fallback);
}

void Settings::set(std::string_view key, Json value) {
    if (mValues[key] == value) return;
    mValues.set(key, std::move(value));
    mChanged = true;
}

void Settings::remove(std::string_view key) {
    mChanged |= has(key);
    mValues.remove(key);
}

bool Settings::flush() {
    if (!mChanged) return true;
    const Files& files = Files::shared();
    if (mFileIsDamaged && !files.setAside(kFileName)) return false;
    mFileIsDamaged = false;
    mChanged = !files.write(kFileName, mValues.toString() + '\n');
    return !mChanged;
}

} // namespace engine
