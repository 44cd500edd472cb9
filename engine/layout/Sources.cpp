/*
 * Parses layout and style files on demand, and merges the attributes for each node. `attributesOf`
 * layers the default style, the file's root and the placing element in that order, each with its
 * named styles first. The style index and the keys of the merged sets point into the parsed files,
 * so all three have to be purged together.
 */
#include "engine/layout/Sources.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/storage/Files.h"

namespace engine::layout {
namespace {

constexpr const char* kStylesFile = "styles.xml";
constexpr int kDeepestStyle = 16;

} // namespace

const Source* Sources::find(const std::string& file) {
    auto found = mSources.find(file);
    if (found == mSources.end()) {
        std::optional<Source> source;
        if (const auto text = Files::shared().read(file)) {
            XmlDocument document = XmlDocument::parse(*text);
            if (!document.error.empty()) throw Error(fmt::format("{}: {}", file, document.error));
            source = Source{file, std::move(*document.root)};
        }
        // A missing file is remembered as an empty entry and not looked for again until a purge. A
        // malformed one throws before this, so the next call parses it again.
        found = mSources.emplace(file, std::move(source)).first;
    }
    return found->second ? &*found->second : nullptr;
}

const Attributes& Sources::attributesOf(std::string_view kind, const Source* file, const Element* element) {
    const XmlElement* root = file ? &file->root : nullptr;
    const XmlElement* placed = element ? &element->xml : nullptr;
    if (const auto found = mMerged.find(std::tuple(root, placed, kind)); found != mMerged.end()) return found->second;
    Attributes given;
    addDefaults(given, kind);
    if (file) addAttributes(given, kind, {*file, file->root});
    if (element) addAttributes(given, kind, *element);
    // Stored only when complete: an unknown style throws earlier and leaves no partial set behind.
    return mMerged.emplace(std::tuple(root, placed, std::string(kind)), std::move(given)).first->second;
}

void Sources::addDefaults(Attributes& attributes, std::string_view kind) {
    // The result is ignored, as a kind needs no default style.
    addStyle(attributes, kind, "default", 0);
}

void Sources::addAttributes(Attributes& attributes, std::string_view kind, Element element) {
    // Styles come before the element's own attributes, wherever `style` stands among them.
    addNamedStyles(attributes, kind, element, 0);
    const bool isInclude = element.xml.name == "Include";
    for (const auto& [name, value] : element.xml.attributes)
        if (name != "style" && !(isInclude && name == "layout")) attributes.set(name, value, element.place());
}

void Sources::addNamedStyles(Attributes& attributes, std::string_view kind, Element element, int depth) {
    if (!element.xml.has("style")) return;
    // An element starts at 0 and each style below it adds 1, so two styles that name each other
    // fail at 17.
    if (depth > kDeepestStyle) element.place().fail("a style builds on itself");
    std::istringstream names(element.xml.attribute("style"));
    for (std::string name; names >> name;)
        if (!addStyle(attributes, kind, name, depth))
            element.place().fail(fmt::format("unknown {} style \"{}\"", kind, name));
}

const Sources::Styles& Sources::styles() {
    if (!mStyles) {
        Styles styles{find(kStylesFile), {}};
        // Without a styles file the index stays empty, and every named style is unknown.
        if (styles.file)
            for (const XmlElement& xml : styles.file->root.children)
                styles.byKind[xml.name].try_emplace(xml.attribute("name"), &xml);
        mStyles = std::move(styles);
    }
    return *mStyles;
}

bool Sources::addStyle(Attributes& attributes, std::string_view kind, std::string_view name, int depth) {
    const Styles& known = styles();
    const auto ofKind = known.byKind.find(kind);
    if (ofKind == known.byKind.end()) return false;
    const auto found = ofKind->second.find(name);
    if (found == ofKind->second.end()) return false;
    const XmlElement& xml = *found->second;
    const Element style{*known.file, xml};
    // The styles that this one builds on go first, then its own attributes.
    addNamedStyles(attributes, kind, style, depth + 1);
    for (const auto& [key, value] : xml.attributes)
        if (key != "name" && key != "style") attributes.set(key, value, style.place());
    return true;
}

} // namespace engine::layout
