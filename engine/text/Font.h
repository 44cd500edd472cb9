// A typeface, with the fallback behind it for the characters that it lacks. Measures are in ems.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Typeface;

inline constexpr const char* kDefaultFont = "Linux Libertine.ttf";

struct Glyph {
    const Typeface* typeface = nullptr; // null when no font has the character, which is then drawn as a box
    unsigned index = 0;
    float advance = 0;
    bool blank = false;
};

class Font {
public:
    // The file "fonts/<name>", or the default font when there is none. It lives as long as the engine's services.
    static Font& named(const std::string& name = kDefaultFont);
    explicit Font(const Typeface* typeface) : mTypeface(typeface) {}

    const Glyph& glyph(char32_t character);
    float ascent() const;
    float lineHeight() const;

    // The characters of a text that would be drawn as boxes, each once. Labels never complain of them, because players
    // may type anything; shipped texts are checked with this.
    std::string missingCharacters(std::string_view text);

private:
    Glyph lookUp(char32_t character) const;

    const Typeface* mTypeface;
    std::unordered_map<char32_t, Glyph> mGlyphs;
};

// Bytes that are no UTF-8 become replacement characters.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
