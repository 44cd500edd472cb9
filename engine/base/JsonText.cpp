// Reading and writing JSON text: the only place that sees jsoncpp.
#include <json/json.h>

#include <algorithm>

#include "engine/base/Json.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 100;
// JSON has no infinity: what the library writes for one makes the whole text unreadable.
constexpr double kLargestReal = 1e308;

Json fromLibrary(const ::Json::Value& value) {
    if (value.isArray()) {
        Json::Array elements;
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(fromLibrary(element));
        return Json::array(std::move(elements));
    }
    if (value.isObject()) {
        Json object = Json::object();
        for (auto member = value.begin(); member != value.end(); ++member)
            object.set(member.name(), fromLibrary(*member));
        return object;
    }
    if (value.isString()) return value.asString();
    if (value.isBool()) return value.asBool();
    if (value.type() != ::Json::realValue && value.isInt64()) return value.asInt64();
    if (value.isNumeric()) return value.asDouble();
    return {};
}

::Json::Value toLibrary(const Json& json) {
    if (json.isString()) return json.asString();
    if (json.isBool()) return json.asBool();
    if (json.isInteger()) return json.asInt64();
    if (json.isNumber()) return std::clamp(json.asDouble(), -kLargestReal, kLargestReal);
    if (json.isNull()) return {};
    ::Json::Value value(json.isArray() ? ::Json::arrayValue : ::Json::objectValue);
    for (const Json& element : json.elements()) value.append(toLibrary(element));
    for (const auto& [key, member] : json.members()) value[key] = toLibrary(member);
    return value;
}

::Json::CharReader& reader() {
    thread_local const std::unique_ptr<::Json::CharReader> instance = [] {
        ::Json::CharReaderBuilder builder;
        builder["collectComments"] = false;
        builder["failIfExtra"] = true;
        builder["stackLimit"] = kDeepestNesting;
        return std::unique_ptr<::Json::CharReader>(builder.newCharReader());
    }();
    return *instance;
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    ::Json::Value value;
    try {
        if (text.empty() || !reader().parse(text.data(), text.data() + text.size(), &value, nullptr))
            return std::nullopt;
    } catch (const ::Json::Exception&) { // nested too deeply
        return std::nullopt;
    }
    return fromLibrary(value);
}

std::string Json::toString() const {
    ::Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15;
    return ::Json::writeString(builder, toLibrary(*this));
}

} // namespace engine
