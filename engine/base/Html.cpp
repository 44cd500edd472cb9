/*
 * Parses the page with libxml2 and walks its node tree depth first, appending to one string that
 * carries all the state. The helpers look at the end of that string to see whether a blank or line
 * feed is still due, so neighbouring nodes do not double them. Two paragraphs, One and Two, thus
 * come out with a single blank line between them.
 */
#include "engine/base/Html.h"

#include <libxml/HTMLparser.h>

namespace engine {

namespace {

// Tops up the line feeds at the end to `count` rather than adding that many: after one feed, a
// count of 2 adds one more. Empty text stays empty, so no page starts with blank lines.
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
        // Keeps the words of neighbouring cells apart; the break that ends the row drops the last
        // blank.
        if (name == "td" || name == "th") appendWords(text, " ");
        if (block != kBreaks.end()) breakLines(text, block->second);
    }
}

} // namespace

std::string pageText(std::string_view html) {
    constexpr int kOptions = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> page(
        htmlReadMemory(html.data(), static_cast<int>(html.size()), nullptr, "UTF-8", kOptions), xmlFreeDoc);
    std::string text;
    if (page) appendNodes(text, page->children);
    // For empty text npos + 1 wraps to 0, which erase accepts.
    text.erase(text.find_last_not_of(" \n") + 1);
    return text;
}

} // namespace engine
