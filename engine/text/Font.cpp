/*
 * Finds fonts by name and, for each character, a glyph from the font's own typeface or else from
 * the fallback. `FontLibrary` owns the typefaces, which fonts and glyphs only point to, so it must
 * outlive their use. Each `Font` caches its lookups. `decodeUtf8` turns text into the characters
 * that these lookups take.
 */
#include "engine/text/Font.h"

#include <map>

#include <utf8.h>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/storage/Files.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr const char* kFallbackFont = "fallback.ttc";
constexpr float kBoxAdvance = 0.7f;
// For when not even the default font can be opened.
constexpr float kPlainAscent = 0.9f, kPlainLineHeight = 1.15f;

class FontLibrary : public Singleton<FontLibrary> {
public:
    Font& font(const std::string& name) {
        if (const auto known = mFonts.find(name); known != mFonts.end()) return known->second;
        // The default font is left to the required call below. Opened here as optional, its
        // failure would be remembered without being logged.
        const Typeface* own = name == kDefaultFont ? nullptr : typeface(name, false);
        // A font that cannot be opened is stored under its own name with the default typeface. Map
        // entries do not move, so the returned reference stays valid as fonts are added.
        return mFonts.emplace(name, own ? own : typeface(kDefaultFont, true)).first->second;
    }

    const Typeface* typeface(const std::string& name, bool required) {
        // A failed opening leaves a null entry, so the file is not read again and the error is
        // logged once.
        const auto [entry, isNew] = mTypefaces.try_emplace(name);
        if (isNew) {
            entry->second = Typeface::open(Files::shared().read("fonts/" + name).value_or(""));
            if (required && !entry->second) log::contentError("font \"{}\" is missing or unreadable", name);
        }
        return entry->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Typeface>> mTypefaces;
    std::map<std::string, Font> mFonts;
};

// Controls, zero-width marks, line separators and variation selectors.
bool takesNoRoom(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0) || c == 0xad || (c >= 0x200b && c <= 0x200f) ||
           (c >= 0x2028 && c <= 0x202e) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

} // namespace

Font& Font::named(const std::string& name) {
    return FontLibrary::shared().font(name);
}

const Glyph& Font::glyph(char32_t character) {
    const auto [entry, isNew] = mGlyphs.try_emplace(character);
    if (isNew) entry->second = lookUp(character);
    return entry->second;
}

Glyph Font::lookUp(char32_t character) const {
    // Must come before `takesNoRoom`, which counts a tab as a control and would give it no width.
    if (character == U'\t') return lookUp(U' ');
    if (takesNoRoom(character)) return {.blank = true};

    const bool blank = character == U' ' || character == U'\u3000';
    const Typeface* typeface = mTypeface;
    // The fallback is opened only when a character first needs it.
    if (!typeface || !typeface->indexOf(character)) typeface = FontLibrary::shared().typeface(kFallbackFont, true);
    const unsigned index = typeface ? typeface->indexOf(character) : 0;
    // Index 0 means that no typeface has the character. It still gets an advance, so the text
    // after it does not overlap.
    if (index == 0) return {.advance = kBoxAdvance, .blank = blank};
    return {typeface, index, typeface->advance(index), blank};
}

float Font::ascent() const {
    return mTypeface ? mTypeface->ascent() : kPlainAscent;
}

float Font::lineHeight() const {
    return mTypeface ? mTypeface->ascent() + mTypeface->descent() : kPlainLineHeight;
}

std::string Font::missingCharacters(std::string_view text) {
    std::u32string missing;
    for (const char32_t character : decodeUtf8(text)) {
        const Glyph& found = glyph(character);
        // Blanks draw nothing, so they do not count as missing. Each character is listed once, in
        // order of first appearance.
        if (!found.typeface && !found.blank && missing.find(character) == missing.npos) missing += character;
    }
    return utf8::utf32to8(missing);
}

std::u32string decodeUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xfffd;
    std::u32string characters;
    for (auto at = text.begin(); at != text.end();) {
        const auto invalid = utf8::find_invalid(at, text.end());
        // The unchecked conversion is enough here, as `find_invalid` has just checked this
        // stretch.
        utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
        if (invalid == text.end()) break;
        characters += kReplacement;
        // Skips one byte per replacement, so every round moves on: "a", 0xff, 0xfe, "b" gives a,
        // two replacements and b.
        at = invalid + 1;
    }
    return characters;
}

} // namespace engine
