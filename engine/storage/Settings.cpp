/*
 * Holds the settings as one JSON object in memory, with unflushed changes recorded beside it.
 * Getters reach it through `values`, which loads the file when the writable directory differs from
 * the one last read. `set` updates both the object and the record; `flush` writes the object
 * whole.
 */
#include "engine/storage/Settings.h"

#include "engine/storage/Files.h"

namespace engine {

const Json& Settings::values() const {
    const Files& files = Files::shared();
    // Before the first read `mReadFrom` is none, which differs even from an empty path, so the
    // first call always gets past this.
    if (mReadFrom == files.getWritableDirectory()) return mValues;
    mReadFrom = files.getWritableDirectory();
    mValues = Json::object();
    // Turns true only when a damaged file could not be moved away; `flush` then tries that again
    // before writing.
    mFileIsDamaged = false;
    if (files.existsWritable(kFileName)) {
        auto stored = Json::parse(files.readWritable(kFileName).value_or(""));
        if (stored && stored->isObject())
            mValues = std::move(*stored);
        else
            mFileIsDamaged = !files.setAside(kFileName);
    }
    for (const auto& [key, value] : mChanges) value ? void(mValues.set(key, *value)) : mValues.remove(key);
    return mValues;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return has(key) ? values()[key].asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return has(key) ? values()[key].asInt() : fallback;
}

double Settings::getDouble(std::string_view key, double fallback) const {
    return has(key) ? values()[key].asDouble() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return has(key) ? values()[key].asString() : std::string(fallback);
}

void Settings::set(std::string_view key, std::optional<Json> value) {
    // Without a directory, nothing is known of what is stored, so every change counts.
    const bool same = value ? has(key) && values()[key] == *value : !has(key);
    if (same && !Files::shared().getWritableDirectory().empty()) return;
    // `has` above has already run `values`, so this changes the object of the current directory.
    value ? void(mValues.set(key, *value)) : mValues.remove(key);
    mChanges.insert_or_assign(std::string(key), std::move(value));
}

void Settings::remove(std::string_view key) {
    set(key, std::nullopt);
}

bool Settings::flush() {
    if (mChanges.empty()) return true;
    // Without this, a directory set since the last read would receive the values of the previous
    // one.
    values();
    const Files& files = Files::shared();
    if (files.getWritableDirectory().empty()) return false;
    if (mFileIsDamaged && !files.setAside(kFileName)) return false;
    mFileIsDamaged = false;
    if (!files.write(kFileName, mValues.toString() + '\n')) return false;
    // Cleared only after a successful write, so a failed flush loses no change.
    mChanges.clear();
    return true;
}

} // namespace engine
