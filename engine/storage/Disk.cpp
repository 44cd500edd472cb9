/*
 * Reads whole files, and replaces them by filling a temporary file beside the target, flushing it
 * and renaming it over the target. Failures come back as return values, and `write` leaves the
 * cause in errno. The probe and the simulated error are shared by all writes. `removeLeftovers`
 * recognises temporary files by the same mark that `write` puts in their names.
 */
#include "engine/storage/Disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/base/Log.h"

namespace engine::disk {

namespace fs = std::filesystem;

namespace {

// A write's temporary file is the file's name, this, and six characters of mkostemp's.
constexpr std::string_view kTemporaryMark = ".tmp-";
// Must equal the number of X's in the pattern in `write`, or leftovers would no longer be
// recognised.
constexpr std::size_t kTemporaryTail = 6;

WriteProbe gsProbe;
int gsSimulatedError = 0;

void probe(const fs::path& path, WriteStep step) {
    if (gsProbe) gsProbe(path, step);
}

bool writeAll(int file, std::string_view bytes) {
    if (gsSimulatedError != 0) {
        errno = gsSimulatedError;
        return false;
    }
    // The system may take only part of the bytes: of 10, 4 may go now and the other 6 in the next
    // round. An interrupted call took none and is repeated.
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
    // The rename has already happened, so a folder that cannot be flushed does not make the write
    // count as failed.
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

} // namespace

bool isFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A file that shrinks after it was measured gives none; one that grows is cut at the measured
// size. An empty file gives an empty string, not none.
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
    if (path.empty()) {
        errno = EINVAL;
        return false;
    }
    std::error_code error;
    // The error is dropped, since a folder that is still missing makes `mkostemp` fail, and that
    // sets errno.
    fs::create_directories(path.parent_path(), error);
    std::string temporary = fmt::format("{}{}XXXXXX", path.string(), kTemporaryMark);
    const int file = mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    probe(path, WriteStep::Opened);
    // Flushed before the rename, or a power cut could leave the file's name on content that never
    // reached the disk.
    const bool stored = writeAll(file, bytes) && fsync(file) == 0;
    // Kept because `close` and `unlink` may set errno anew.
    const int failure = errno;
    if (close(file) != 0 || !stored) {
        unlink(temporary.c_str());
        errno = stored ? errno : failure;
        return false;
    }
    probe(path, WriteStep::Written);
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int renameFailure = errno;
        unlink(temporary.c_str());
        errno = renameFailure;
        return false;
    }
    flushFolder(path.parent_path());
    probe(path, WriteStep::Renamed);
    return true;
}

void setWriteProbe(WriteProbe probe) {
    gsProbe = std::move(probe);
}

void simulateWriteError(int error) {
    gsSimulatedError = error;
}

void removeLeftovers(const fs::path& folder) {
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t mark = name.rfind(kTemporaryMark);
        // "a.json.tmp-Ab12Cd" has its mark at 6, and 6 + 5 + 6 is its length of 17. A mark at 0
        // has no file name before it, so such a file stays.
        if (mark == std::string::npos || mark == 0 || name.size() != mark + kTemporaryMark.size() + kTemporaryTail ||
            !entry->is_regular_file(error))
            continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);
    }
}

bool setAside(const fs::path& path) {
    // A file found unreadable again and again must not fill the storage: the last copy is the newest one.
    constexpr int kMostCopies = 5;
    fs::path aside;
    // `number` runs one ahead of the name being tested. With copies 1 and 2 present the loop stops
    // at 3; with all five present it stops at 5, and the rename replaces that copy.
    for (int number = 1; aside.empty() || (isFile(aside) && number <= kMostCopies); ++number)
        aside = fmt::format("{}.damaged-{}", path.string(), number);
    std::error_code error;
    fs::rename(path, aside, error);
    if (!error) log::warning("{} is unreadable, and is kept as {}", path.string(), aside.filename().string());
    return !error;
}

bool staysInside(const fs::path& name) {
    // A zero byte is refused because system calls would read the name only up to it. Any ".." is
    // refused, even in "a/../b".
    return !name.empty() && name.is_relative() && name.native().find('\0') == std::string::npos &&
           std::none_of(name.begin(), name.end(), [](const fs::path& part) { return part == ".."; });
}

fs::path programDirectory() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path defaultAssetsRoot() {
    // A program at /x/bin/game gives /x/assets.
    return programDirectory().parent_path() / "assets";
}

} // namespace engine::disk
