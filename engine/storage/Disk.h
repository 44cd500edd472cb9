// Reading and writing whole files by path.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::disk {

bool isFile(const std::filesystem::path& path);
std::optional<std::string> read(const std::filesystem::path& path);
// Through a temporary file, so that a crash leaves the old content or the new. The mode is 0600. On failure errno says
// why, and the old content is untouched.
bool write(const std::filesystem::path& path, std::string_view bytes);

// The steps of a write, for tests that end the process in the middle of one.
enum class WriteStep { Opened, Written, Renamed };
using WriteProbe = std::function<void(const std::filesystem::path& path, WriteStep step)>;
// Called at every step of every write from now on; none for no probe.
void setWriteProbe(WriteProbe probe);
// From now on every write fails after its temporary file is opened, with that errno (ENOSPC for a full disk); 0 ends
// it.
void simulateWriteError(int error);
// Removes what writes that a crash cut short left in the folder: their temporary files, never the files themselves.
void removeLeftovers(const std::filesystem::path& folder);
// Renames an unreadable file to "<name>.damaged-<n>": the first four are kept, and the fifth is the newest.
bool setAside(const std::filesystem::path& path);

// Whether a relative name, taken from any folder, stays below that folder.
bool staysInside(const std::filesystem::path& name);
std::filesystem::path programDirectory();
// Where the build puts the assets: beside the folder of the programs.
std::filesystem::path defaultAssetsRoot();

} // namespace engine::disk
