#include "host/services/Links.h"

#include <libxml/HTMLparser.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/Log.h"
#include "engine/http/Transfer.h"
#include "engine/storage/Disk.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kAssetPrefix = "file:///android_asset/";
constexpr engine::HttpTimeouts kPageTimeouts{.connectSeconds = 5, .readSeconds = 5};

void breakLines(std::string& text, std::size_t count) {
    if (text.empty()) return;
    if (text.back() == ' ') text.pop_back();
    const std::size_t present = text.size() - 1 - text.find_last_not_of('\n');
    if (present < count) text.append(count - present, '\n');
}

void appendWords(std::string& text, std::string_view words) {
    for (const char byte : words) {
        const bool isBlank = byte == ' ' || byte == '\n' || byte == '\t' || byte == '\r';
        if (!isBlank)
            text += byte;
        else if (!text.empty() && text.back() != ' ' && text.back() != '\n')
            text += ' ';
    }
}

void appendNodes(std::string& text, const xmlNode* node) {
    static const std::set<std::string_view> kUnseen{"head", "script", "style"};
    static const std::map<std::string_view, int> kBreaks{{"p", 2},  {"h1", 2}, {"h2", 2},  {"h3", 2}, {"ul", 2},
                                                         {"ol", 2}, {"li", 1}, {"div", 1}, {"br", 1}, {"tr", 1}};
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE) appendWords(text, reinterpret_cast<const char*>(node->content));
        if (node->type != XML_ELEMENT_NODE) continue;
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        if (kUnseen.contains(name)) continue;
        const auto block = kBreaks.find(name);
        if (block != kBreaks.end()) breakLines(text, block->second);
        if (name == "li") text += "• ";
        appendNodes(text, node->children);
        if (name == "td" || name == "th") appendWords(text, " ");
        if (block != kBreaks.end()) breakLines(text, block->second);
    }
}

} // namespace

bool isWebAddress(std::string_view url) {
    const auto isControl = [](unsigned char byte) { return byte <= ' '; };
    return (url.starts_with("http://") || url.starts_with("https://")) && std::ranges::none_of(url, isControl);
}

std::optional<fs::path> assetOfAddress(std::string_view url, const fs::path& assetsRoot) {
    if (!url.starts_with(kAssetPrefix)) return std::nullopt;
    url.remove_prefix(kAssetPrefix.size());
    const fs::path name = url.substr(0, url.find_first_of("?#"));
    return engine::disk::staysInside(name) ? std::optional(assetsRoot / name) : std::nullopt;
}

void openInBrowser(const std::string& url) {
    if (!isWebAddress(url)) return engine::log::warning("a link that is neither http nor https was not opened");
    const char* arguments[] = {"xdg-open", url.c_str(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
        return engine::log::warning("cannot run xdg-open to show {}", url);
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::optional<std::string> loadPageText(const std::string& url, const fs::path& assetsRoot) {
    std::optional<std::string> html;
    if (const auto file = assetOfAddress(url, assetsRoot)) {
        html = engine::disk::read(*file);
    } else if (isWebAddress(url)) {
        if (auto response = engine::transfer({.url = url}, kPageTimeouts); response.isOk()) html = response.body;
    }
    return html ? std::optional(pageText(*html)) : std::nullopt;
}

std::string pageText(std::string_view html) {
    constexpr int kOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> page(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", kOptions), xmlFreeDoc);
    std::string text;
    if (page) appendNodes(text, page->children);
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

} // namespace host
