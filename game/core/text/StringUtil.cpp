/*
 * Searches, checks, parses and splits texts, working on bytes except where the e-mail check counts
 * characters. The number parsers hand their work to the engine's helpers.
 */
#include "game/core/text/StringUtil.h"

#include <algorithm>

#include "engine/base/Numbers.h"

namespace velmora::StringUtil {

constexpr auto npos = std::string_view::npos;

void replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search goes on behind the inserted text, so replacing "a" with "aa" does not meet its
    // own result.
    for (auto at = text.find(from); at != npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

int numChar(std::string_view text, std::string_view sub) {
    int count = 0;
    for (auto at = text.find(sub); at != npos; at = text.find(sub, at + 1)) ++count;
    return count;
}

int spaces(std::string_view text) {
    return numChar(text, " ");
}

EmailCheck emailCheck(std::string_view text) {
    constexpr std::size_t kShortest = 6;
    if (text.empty()) return EmailCheck::Empty;
    if (spaces(text) > 0) return EmailCheck::HasBlank;
    if (numChar(text, "@") != 1 || text.starts_with('@') || text.ends_with('@')) return EmailCheck::BadAtSign;
    // Characters, not bytes: a letter of another script is one.
    const auto characters =
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    return static_cast<std::size_t>(characters) < kShortest ? EmailCheck::TooShort : EmailCheck::Valid;
}

float parseReal(std::string_view text) {
    return engine::toFloat(engine::leadingReal(text));
}

int parseInt(std::string_view text) {
    return engine::saturate<int>(engine::leadingInteger(text));
}

std::vector<std::string> split(std::string_view text, std::string_view separators, int max) {
    if (text.empty()) return {""};
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != npos;) {
        // With a `max` of 2, "a,b,c,d" split at commas gives "a", "b" and "c,d".
        const auto end = max > 0 && std::ssize(pieces) == max ? npos : text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is npos, which makes this npos too and ends the loop. A text
        // of separators alone gives no pieces.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace velmora::StringUtil
