// An XML document as plain values. Reading never touches the network and expands no entity of the document's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
    struct Attribute {
        std::string name, value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;
    std::string text; // the element's own character data
    int line = 0;

    bool has(std::string_view attribute) const;
    // Empty when absent.
    const std::string& attribute(std::string_view attribute) const;
    // The first child of that name, or null.
    const XmlElement* child(std::string_view childName) const;
};

struct XmlDocument {
    // Of a damaged document, what could be recovered.
    std::optional<XmlElement> root;
    // The first fault as "line 3: what is wrong"; empty for a sound document.
    std::string error;

    static XmlDocument parse(std::string_view text);
};

} // namespace engine
