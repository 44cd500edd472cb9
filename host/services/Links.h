// Addresses come from the server, so the hosts follow only those that cannot reach into this machine.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// http or https.
bool isWebAddress(std::string_view url);
// The file of a "file:///android_asset/" address, unless it lies outside the assets.
std::optional<std::filesystem::path> assetOfAddress(std::string_view url, const std::filesystem::path& assetsRoot);
// Hands a web address to the desktop's browser, and ignores any other.
void openInBrowser(const std::string& url);

// The text of the page at either kind of address. It blocks while a page is fetched.
std::optional<std::string> loadPageText(const std::string& url, const std::filesystem::path& assetsRoot);

} // namespace host
