/*
 * Parses text with libxml2 and copies the tree into plain `XmlElement` values, so that nothing of
 * the library's outlives the call. `parse` installs an error callback, reads the text in recovery
 * mode, then lets `convert` walk the tree from the root down. A result may carry both a root and
 * an error, since recovery keeps what it can of a damaged document.
 */
#include "engine/base/Xml.h"

#include <algorithm>
#include <memory>

#include <fmt/core.h>
#include <libxml/parser.h>

#include "engine/base/Numbers.h"

namespace engine {
namespace {

// Null becomes "", because building or extending a `std::string` from a null pointer is undefined.
const char* chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// References to the document's own entities are nodes of another type, and so drop out.
std::string textOf(const xmlNode* first) {
    // Child elements are passed over too: for `a<b>c</b>d` the outer element's text is "ad".
    std::string text;
    for (const xmlNode* node = first; node; node = node->next)
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) text += chars(node->content);
    return text;
}

XmlElement convert(xmlNode* node) {
    XmlElement element{.name = chars(node->name), .text = textOf(node->children), .line = node->line};
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
        element.attributes.push_back({chars(attribute->name), textOf(attribute->children)});
    element.children.reserve(xmlChildElementCount(node));
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
        element.children.push_back(convert(child));
    return element;
}

// In recovery mode parsing goes on after an error, so this can run many times; a string already
// filled marks the first as kept. Warnings are passed over.
void keepFirstError(void* context, xmlErrorPtr error) {
    auto& first = *static_cast<std::string*>(static_cast<xmlParserCtxt*>(context)->_private);
    if (!first.empty() || error->level < XML_ERR_ERROR) return;
    const std::string_view message = error->message ? error->message : "malformed";
    // Keeps the first line of the message. Without a newline `find` gives `npos`, and `substr`
    // then keeps it whole.
    first = fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n')));
}

} // namespace

bool XmlElement::has(std::string_view attribute) const {
    return std::ranges::find(attributes, attribute, &Attribute::name) != attributes.end();
}

const std::string& XmlElement::attribute(std::string_view attribute) const {
    // Static, so that the reference returned for a missing attribute stays valid after the call.
    static const std::string absent;
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? absent : found->value;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlDocument XmlDocument::parse(std::string_view text) {
    constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT;
    XmlDocument result;
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    // The callback is given only the parser's context, so the string to fill travels in
    // `_private`; both must be set before the read.
    parser->_private = &result.error;
    parser->sax->serror = &keepFirstError;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(parser.get(), text.data(), saturate<int>(text.size()), nullptr, "UTF-8", kOptions),
        &xmlFreeDoc);
    // A failed read gives a null document and so a null root, the same as a document without
    // elements. The fallback message is used only when the parser reported nothing itself.
    if (xmlNode* root = xmlDocGetRootElement(document.get()))
        result.root = convert(root);
    else if (result.error.empty())
        result.error = "line 1: no root element";
    return result;
}

} // namespace engine
