// Lenient readers for tables and replies: what is absent reads as 0, empty or false.
#pragma once

#include "engine/base/Json.h"
#include "engine/base/Xml.h"
#include "game/core/Engine.h"
#include "game/core/text/StringUtil.h"

namespace velmora {

inline bool hasAttr(const XmlElement& element, std::string_view name) {
    return element.has(name);
}

inline const std::string& attrToChar(const XmlElement& element, std::string_view name) {
    return element.attribute(name);
}

inline int attrToInt(const XmlElement& element, std::string_view name) {
    return StringUtil::parseInt(element.attribute(name));
}

inline float attrToFloat(const XmlElement& element, std::string_view name) {
    return StringUtil::parseReal(element.attribute(name));
}

inline bool attrToBool(const XmlElement& element, std::string_view name) {
    const std::string& text = element.attribute(name);
    return text == "true" || text == "1";
}

// The server sends numbers both as numbers and as texts.
inline int readJsonInt(const Json& value) {
    return value.asInt();
}

} // namespace velmora
