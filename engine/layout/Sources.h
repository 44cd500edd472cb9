// The layout files and the styles, each parsed once.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/base/Singleton.h"
#include "engine/base/Xml.h"
#include "engine/layout/Attributes.h"

namespace engine::layout {

struct Source {
    std::string file;
    XmlElement root;
};

// An element, and the file that it stands in.
struct Element {
    const Source& source;
    const XmlElement& xml;

    Place place() const { return {source.file, xml.line}; }
};

class Sources : public Singleton<Sources> {
public:
    // Null when there is no such layout. A malformed one throws Error.
    const Source* findLayout(std::string_view name) { return find(std::string(name) + ".layout"); }
    void purge() {
        mMerged.clear();
        mStyles.reset();
        mSources.clear();
    }

    // What a node of a kind is given: the kind's default style, then the root's styles and own attributes (a file that
    // it is made from), then the element's (that places it), each that is given. Merged once for each: every row of a
    // list is built from the same elements.
    const Attributes& attributesOf(std::string_view kind, const Source* file, const Element* element);

private:
    const Source* find(const std::string& file);
    void addDefaults(Attributes& attributes, std::string_view kind);
    void addAttributes(Attributes& attributes, std::string_view kind, Element element);
    bool addStyle(Attributes& attributes, std::string_view kind, std::string_view name, int depth);
    void addNamedStyles(Attributes& attributes, std::string_view kind, Element element, int depth);

    // The styles by kind and name, the first of each, found once: every element of every layout asks for its own.
    struct Styles {
        const Source* file = nullptr;
        std::map<std::string, std::map<std::string, const XmlElement*, std::less<>>, std::less<>> byKind;
    };
    const Styles& styles();

    std::map<std::string, std::optional<Source>> mSources;
    std::optional<Styles> mStyles;
    std::map<std::tuple<const XmlElement*, const XmlElement*, std::string>, Attributes, std::less<>> mMerged;
};

} // namespace engine::layout
