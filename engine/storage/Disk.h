// Reading and writing whole files by path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::disk {

bool isFile(const std::filesystem::path& path);
std::optional<std::string> read(const std::filesystem::path& path);
// Through a temporary file, so that a crash leaves the old content or the new. The mode is 0600.
bool write(const std::filesystem::path& path, std::string_view bytes);
// Renames an unreadable file to "<name>.damaged-<n>".
bool setAside(const std::filesystem::path& path);

// Whether a relative name, taken from any folder, stays below that folder.
bool staysInside(const std::filesystem::path& name);
std::filesystem::path programDirectory();
// Where the build puts the assets: beside the folder of the programs.
std::filesystem::path defaultAssetsRoot();

} // namespace engine::disk
