// Json to and from text, by way of jsoncpp.
#include "server/base/Json.h"

#include <json/json.h>

#include <memory>

namespace server {
namespace {

constexpr int kDeepestNesting = 32;

Json fromLibrary(const ::Json::Value& value) {
    if (value.isBool()) return value.asBool();
    // jsoncpp also calls 2.0 an Int64, so the type is tested to keep it a double. An integer
    // beyond the signed 64-bit range falls through to the next line and becomes a double.
    if (value.isInt64() && value.type() != ::Json::realValue) return value.asInt64();
    if (value.isNumeric()) return value.asDouble();
    if (value.isString()) return value.asString();
    if (value.isNull()) return {};

    Json result = value.isArray() ? Json::array() : Json::object();
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (value.isArray())
            result.push(fromLibrary(*member));
        else
            result[member.name()] = fromLibrary(*member);
    }
    return result;
}

::Json::Value toLibrary(const Json& value) {
    if (value.isNull()) return {};
    if (value.isBool()) return value.asBool();
    if (value.isInt()) return ::Json::Int64{value.asInt64()};
    if (value.isText()) return value.asText();
    // Only a double can be left here, as the other scalars have returned.
    if (!value.isArray() && !value.isObject()) return value.asDouble();

    ::Json::Value result(value.isArray() ? ::Json::arrayValue : ::Json::objectValue);
    // One of these two loops has nothing to do, since elements() is empty for an object and
    // members() for an array.
    for (const Json& element : value.elements()) result.append(toLibrary(element));
    for (const auto& [key, member] : value.members()) result[key] = toLibrary(member);
    return result;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    // A reader holds state while it parses, so each thread builds its own, once.
    thread_local const std::unique_ptr<::Json::CharReader> reader = [] {
        ::Json::CharReaderBuilder builder;
        ::Json::CharReaderBuilder::strictMode(&builder.settings_);
        // Strict mode demands an object or array at the root; this lets a bare value such as 5
        // through as well.
        builder["strictRoot"] = false;
        // Beyond this depth jsoncpp throws instead of returning false, which is why parse() needs
        // the catch below.
        builder["stackLimit"] = kDeepestNesting;
        return std::unique_ptr<::Json::CharReader>(builder.newCharReader());
    }();

    try {
        ::Json::Value value;
        if (!reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return std::nullopt;
        return fromLibrary(value);
    } catch (const ::Json::Exception&) {
        return std::nullopt; // Nested too deep.
    }
}

std::string Json::dump() const {
    static const ::Json::StreamWriterBuilder builder = [] {
        ::Json::StreamWriterBuilder compact;
        // An empty indentation puts the whole text on one line.
        compact["indentation"] = "";
        compact["emitUTF8"] = true;
        return compact;
    }();
    return ::Json::writeString(builder, toLibrary(*this));
}

} // namespace server
