#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace engine::disk {

namespace fs = std::filesystem;

namespace {

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

// A rename survives a power cut only once its folder has been flushed.
void flushFolder(const fs::path& folder) {
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

} // namespace

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool write(const fs::path& path, std::string_view bytes) {
    if (path.empty()) return false;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    const bool stored = writeAll(file, bytes) && fsync(file) == 0;
    if (close(file) != 0 || !stored || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    flushFolder(path.parent_path());
    return true;
}

bool setAside(const fs::path& path) {
    fs::path aside;
    for (int number = 1; aside.empty() || isFile(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    std::error_code error;
    fs::rename(path, aside, error);
    if (!error) log::warning("{} is unreadable, and is kept as {}", path.string(), aside.filename().string());
    return !error;
}

bool staysInside(const fs::path& name) {
    return !name.empty() && name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

fs::path programDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path defaultAssetsRoot() {
    return programDirectory().parent_path() / "assets";
}

} // namespace engine::disk
