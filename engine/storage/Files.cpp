/*
 * Resolves the names of shipped files to paths, and keeps the game's own files in one writable
 * directory. `read` and `exists` rely on `find`, which remembers hits and misses until the root or
 * the search paths change or the cache is purged. The writable calls go through `writablePath`;
 * its empty path for a refused name makes them fail or do nothing.
 */
#include "engine/storage/Files.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/Disk.h"

namespace engine {

namespace fs = std::filesystem;

Files::Files() : mAssetsRoot(disk::defaultAssetsRoot()) {}

void Files::setAssetsRoot(Path root) {
    mAssetsRoot = std::move(root);
    purgeCache();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    mSearchPaths = std::move(folders);
    purgeCache();
}

std::optional<fs::path> Files::find(std::string_view name) const {
    // Absolute names are tested on disk each time and not remembered.
    if (name.starts_with('/')) return disk::isFile(name) ? std::optional<Path>(name) : std::nullopt;
    if (const auto known = mFound.find(name); known != mFound.end()) return known->second;

    // A reference to a new entry that holds none, so each return below also records its result. A
    // miss stays a miss until `purgeCache`, even if the file appears meanwhile.
    std::optional<Path>& found = mFound[std::string(name)];
    if (!disk::staysInside(name)) return found;
    for (const std::string& folder : mSearchPaths)
        if (Path path = mAssetsRoot / folder / name; disk::isFile(path)) return found = std::move(path);
    if (disk::isFile(mAssetsRoot / name)) found = mAssetsRoot / name;
    return found;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto path = find(name);
    return path ? disk::read(*path) : std::nullopt;
}

void Files::setWritableDirectory(const Path& directory) {
    std::error_code error;
    // Made absolute so that a later change of the working directory does not move it.
    mWritableDirectory = fs::absolute(directory, error);
    fs::create_directories(mWritableDirectory, error);
    if (error) log::warning("cannot create {}: {}", directory.string(), error.message());
    // A write under way in this directory would lose its temporary file here, so set the directory
    // before writing starts.
    disk::removeLeftovers(mWritableDirectory);
}

fs::path Files::writablePath(std::string_view name) const {
    return !mWritableDirectory.empty() && disk::staysInside(name) ? mWritableDirectory / name : Path();
}

bool Files::existsWritable(std::string_view name) const {
    return disk::isFile(writablePath(name));
}

std::optional<std::string> Files::readWritable(std::string_view name) const {
    return disk::read(writablePath(name));
}

bool Files::write(std::string_view name, std::string_view bytes) const {
    if (disk::write(writablePath(name), bytes)) {
        // Forgotten on success, so that a new failure of this name is logged again.
        if (const auto failing = mFailing.find(name); failing != mFailing.end()) mFailing.erase(failing);
        return true;
    }
    // Saved first, as the steps below may change errno.
    const int reason = errno;
    ++mFailedWrites;
    // Without a directory the failure is counted but not logged.
    if (!mWritableDirectory.empty() && mFailing.emplace(name).second)
        log::warning("cannot write {} in {}: {}", name, mWritableDirectory.string(), std::strerror(reason));
    return false;
}

void Files::removeWritable(std::string_view name) const {
    std::error_code error;
    fs::remove(writablePath(name), error);
}

bool Files::setAside(std::string_view name) const {
    return disk::setAside(writablePath(name));
}

} // namespace engine
