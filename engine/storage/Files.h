// Shipped files, found by name through ordered search paths, and the directory in which the game may write.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Singleton.h"

namespace engine {

class Files : public Singleton<Files> {
public:
    using Path = std::filesystem::path;

    // The assets root starts as ../assets from the running program.
    Files();

    const Path& getAssetsRoot() const { return mAssetsRoot; }
    void setAssetsRoot(Path root);
    // Folders under the assets root, searched in this order and before the root itself.
    const std::vector<std::string>& getSearchPaths() const { return mSearchPaths; }
    void setSearchPaths(std::vector<std::string> folders);

    // An absolute name stands for itself. None when there is no such file.
    std::optional<Path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    std::optional<std::string> read(std::string_view name) const;
    // Forgets where shipped files were found, or that they were not.
    void purgeCache() { mFound.clear(); }

    // Until a directory is set, nothing can be read from it or written to it.
    const Path& getWritableDirectory() const { return mWritableDirectory; }
    void setWritableDirectory(const Path& directory);
    // Empty for a name that would lead out of the directory.
    Path writablePath(std::string_view name) const;
    bool existsWritable(std::string_view name) const;
    std::optional<std::string> readWritable(std::string_view name) const;
    // Replaces the file whole or not at all. Only its owner may read it.
    bool write(std::string_view name, std::string_view bytes) const;
    // How many writes have failed so far, for telling the player that the storage is full.
    int getFailedWrites() const { return mFailedWrites; }
    void removeWritable(std::string_view name) const;
    // Moves an unreadable file to a name of its own, "<name>.damaged-<n>", so that it is not overwritten; but the
    // fifth copy is always the newest, so that a file found unreadable at every start cannot fill the storage.
    bool setAside(std::string_view name) const;

private:
    Path mAssetsRoot, mWritableDirectory;
    std::vector<std::string> mSearchPaths;
    mutable std::map<std::string, std::optional<Path>, std::less<>> mFound;
    mutable int mFailedWrites = 0;
    // The names whose last write failed: a failure that goes on is logged once.
    mutable std::set<std::string, std::less<>> mFailing;
};

} // namespace engine
