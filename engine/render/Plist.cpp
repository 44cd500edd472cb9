/*
 * Turns the XML of a property list into a tree of values, each with its key, text and entries, and
 * looks them up leniently. Only reading the file reports errors; later lookups fall back to an
 * empty value or a given number.
 */
#include "engine/render/Plist.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Xml.h"
#include "engine/storage/Files.h"

namespace engine {

std::optional<Plist> Plist::read(const std::string& file) {
    const auto text = Files::shared().read(file);
    if (!text) {
        log::contentError("\"{}\" is missing", file);
        return std::nullopt;
    }
    const XmlDocument document = XmlDocument::parse(*text);
    const XmlElement* dictionary = document.root ? document.root->child("dict") : nullptr;
    if (dictionary && document.error.empty()) return from("", *dictionary);
    log::contentError("\"{}\" is malformed: {}", file, document.error.empty() ? "no dictionary" : document.error);
    return std::nullopt;
}

std::string Plist::besideFile(const std::string& file, const std::string& name) {
    // Without a slash, rfind's npos plus 1 wraps to 0 and the name stands alone.
    return file.substr(0, file.rfind('/') + 1) + name;
}

Plist Plist::from(std::string key, const XmlElement& element) {
    Plist value;
    value.mKey = std::move(key);
    const auto& children = element.children;
    if (children.empty()) value.mText = element.name == "true" ? element.name : element.text;
    // Pairs each key with the element after it; a key that comes last is dropped.
    for (std::size_t i = 0; i + 1 < children.size(); ++i)
        if (children[i].name == "key") value.mEntries.push_back(from(children[i].text, children[i + 1]));
    return value;
}

const Plist& Plist::operator[](std::string_view key) const {
    // Being a static, it can be returned by reference and looked into again, so chained lookups
    // need no checks.
    static const Plist absent;
    const auto found = std::ranges::find(mEntries, key, &Plist::mKey);
    return found == mEntries.end() ? absent : *found;
}

float Plist::number(float fallback) const {
    constexpr double kLargest = 1e6;
    const double value = leadingReal(mText);
    // NaN is tested for because a clamp would let it through.
    return mText.empty() || std::isnan(value) ? fallback : static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

} // namespace engine
