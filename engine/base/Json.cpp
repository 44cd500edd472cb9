/*
 * Holds one value in a variant and converts it on reading. The number readers build on one
 * another: asInt narrows asInt64, which falls back on asDouble, as asBool and asFloat do. Lookups
 * go through elements() and members(), which give a shared empty container for other types, so a
 * chain such as json["a"]["b"] ends in null when a step is missing. set and append instead replace
 * a value of the wrong type, dropping what it held.
 */
#include "engine/base/Json.h"

#include "engine/base/Numbers.h"

namespace engine {
namespace {

template <class T>
const T& emptyOne() {
    static const T empty;
    return empty;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : mValue(value) {}
Json::Json(std::int64_t value) : mValue(value) {}
Json::Json(double value) : mValue(value) {}
Json::Json(std::string value) : mValue(std::move(value)) {}
Json::Json(std::initializer_list<Member> members) : mValue(Object(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The argument is a separate value, so a Json can be replaced by a copy of one of its own members.
Json& Json::operator=(Json other) noexcept {
    mValue = std::move(other.mValue);
    return *this;
}

// The types must match too: integer 1 and real 1.0 differ.
bool Json::operator==(const Json& other) const {
    return mValue == other.mValue;
}

Json Json::object() {
    Json json;
    json.mValue.emplace<Object>();
    return json;
}

Json Json::array(Array elements) {
    Json json;
    json.mValue.emplace<Array>(std::move(elements));
    return json;
}

// Text is true when it is "true" or begins with a number other than 0: "2" is true, "yes" is
// false.
bool Json::asBool() const {
    const auto* text = std::get_if<std::string>(&mValue);
    return (text && *text == "true") || asDouble() != 0;
}

int Json::asInt() const {
    return saturate<int>(asInt64());
}

// Integers bypass double, which is exact only up to 2^53. Text is read as an integer as well, so
// "1e3" gives 1 here but 1000 from asDouble.
std::int64_t Json::asInt64() const {
    if (const auto* integer = std::get_if<std::int64_t>(&mValue)) return *integer;
    if (const auto* text = std::get_if<std::string>(&mValue)) return leadingInteger(*text);
    return saturate<std::int64_t>(asDouble());
}

double Json::asDouble() const {
    if (const auto* real = std::get_if<double>(&mValue)) return *real;
    if (const auto* integer = std::get_if<std::int64_t>(&mValue)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&mValue)) return *flag;
    if (const auto* text = std::get_if<std::string>(&mValue)) return leadingReal(*text);
    return 0;
}

float Json::asFloat() const {
    return toFloat(asDouble());
}

std::string Json::asString() const {
    if (const auto* text = std::get_if<std::string>(&mValue)) return *text;
    return isNumber() || isBool() ? toString() : std::string();
}

std::vector<int> Json::asInts() const {
    std::vector<int> numbers;
    numbers.reserve(elements().size());
    for (const Json& element : elements()) numbers.push_back(element.asInt());
    return numbers;
}

const Json::Array& Json::elements() const {
    return isArray() ? std::get<Array>(mValue) : emptyOne<Array>();
}

const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(mValue) : emptyOne<Object>();
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return found == members().end() ? emptyOne<Json>() : found->second;
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < std::ssize(elements()) ? elements()[index] : emptyOne<Json>();
}

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) mValue.emplace<Object>();
    return std::get<Object>(mValue)[std::string(key)] = std::move(value);
}

// The returned reference holds only until the next append, which may move the elements.
Json& Json::append(Json value) {
    if (!isArray()) mValue.emplace<Array>();
    return std::get<Array>(mValue).emplace_back(std::move(value));
}

void Json::remove(std::string_view key) {
    if (isObject()) std::get<Object>(mValue).erase(std::string(key));
}

} // namespace engine
