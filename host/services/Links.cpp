/*
 * Sorts addresses into web pages and bundled assets, and refuses the rest. openInBrowser hands the
 * first kind to the desktop, and loadPageText reads either kind and reduces its HTML to text.
 */
#include "host/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Html.h"
#include "engine/base/Log.h"
#include "engine/http/Transfer.h"
#include "engine/storage/Disk.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAssetPrefix = "file:///android_asset/";
constexpr engine::HttpTimeouts kPageTimeouts{.connectSeconds = 5, .readSeconds = 5};

} // namespace

bool isWebAddress(std::string_view url) {
    // Refuses blanks and control bytes. As unsigned values, the bytes of UTF-8 letters lie above
    // the blank and pass.
    const auto isControl = [](unsigned char byte) { return byte <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isControl);
}

std::optional<fs::path> assetOfAddress(std::string_view url, const fs::path& assetsRoot) {
    if (!url.starts_with(kAssetPrefix)) return std::nullopt;
    url.remove_prefix(kAssetPrefix.size());
    // Drops the query and the fragment: help/a.html?x=1#top names the file help/a.html.
    const fs::path name = url.substr(0, url.find_first_of("?#"));
    // Checked before joining, because an absolute name would replace assetsRoot in the result.
    return engine::disk::staysInside(name) ? std::optional(assetsRoot / name) : std::nullopt;
}

void openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return engine::log::warning("a link that is neither http nor https was not opened");
    // No shell is involved, so the address arrives as one argument, whatever characters it has.
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        return engine::log::warning("cannot run xdg-open to show {}", url);
    // Waiting collects the finished child, which would otherwise remain as a zombie, and the
    // thread spares the caller the wait.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::optional<std::string> loadPageText(const std::string& url, const fs::path& assetsRoot) {
    std::optional<std::string> html;
    if (const auto file = assetOfAddress(url, assetsRoot)) {
        html = engine::disk::read(*file);
    } else if (isWebAddress(url)) {
        if (auto response = engine::transfer({.url = url}, kPageTimeouts); response.isOk()) html = response.body;
    }
    return html ? std::optional(engine::pageText(*html)) : std::nullopt;
}

} // namespace host
