/*
 * Keeps a value as one alternative of a variant and converts it when read. Readers that find
 * another type, or no such member, return a reference to a shared empty value, so chained lookups
 * need no checks between them. Writers replace a value of the wrong type instead, which loses what
 * it held.
 */
#include "server/base/Json.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

// Each T has one static empty value, which lets the readers return references that do not dangle
// when the type differs.
template <class T, class Variant>
const T& orEmpty(const Variant& value) {
    static const T empty;
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

const Json& null() {
    static const Json value;
    return value;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : mValue(value) {}
Json::Json(double value) : mValue(value) {}
Json::Json(const char* text) : mValue(std::string(text)) {}
Json::Json(std::string_view text) : mValue(std::string(text)) {}
Json::Json(std::string text) : mValue(std::move(text)) {}
Json::Json(Array elements) : mValue(std::move(elements)) {}
Json::Json(Object members) : mValue(std::move(members)) {}
Json::Json(std::initializer_list<std::pair<const std::string, Json>> members) : mValue(Object(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The parameter is a copy of its own, so a value can be assigned from its own member, as in reply
// = reply["player"], although that member is destroyed on the way.
Json& Json::operator=(Json other) noexcept {
    mValue = std::move(other.mValue);
    return *this;
}

Json Json::array(std::initializer_list<Json> elements) {
    return Json(Array(elements));
}

Json Json::object() {
    return Json(Object());
}

void Json::setInt(Int number) {
    mValue = number;
}

// clang-format off
bool Json::isNull() const { return std::holds_alternative<std::monostate>(mValue); }
bool Json::isBool() const { return std::holds_alternative<bool>(mValue); }
bool Json::isInt() const { return std::holds_alternative<Int>(mValue); }
bool Json::isText() const { return std::holds_alternative<std::string>(mValue); }
bool Json::isArray() const { return std::holds_alternative<Array>(mValue); }
bool Json::isObject() const { return std::holds_alternative<Object>(mValue); }

const std::string& Json::asText() const { return orEmpty<std::string>(mValue); }
const Json::Array& Json::elements() const { return orEmpty<Array>(mValue); }
const Json::Object& Json::members() const { return orEmpty<Object>(mValue); }
// clang-format on

Int Json::asInt64() const {
    // Just under the largest Int, about 9.22e18, so the clamped number fits the cast: 1e300 reads
    // as 9000000000000000000. Integers return before this and stay exact.
    constexpr double largest = 9e18;
    if (const Int* number = std::get_if<Int>(&mValue)) return *number;
    if (const bool* flag = std::get_if<bool>(&mValue)) return *flag;
    return static_cast<Int>(std::clamp(asDouble(), -largest, largest));
}

int Json::asInt() const {
    using Limits = std::numeric_limits<int>;
    // 5000000000 reads as 2147483647. Params compares the two readings to find numbers that do not
    // fit.
    return static_cast<int>(std::clamp<Int>(asInt64(), Limits::min(), Limits::max()));
}

double Json::asDouble() const {
    if (const double* number = std::get_if<double>(&mValue)) return *number;
    return isInt() ? static_cast<double>(std::get<Int>(mValue)) : 0;
}

// Goes by the whole number, so 0.5 reads as false, and so does any text, even "true".
bool Json::asBool() const {
    return asInt64() != 0;
}

std::vector<int> Json::asInts() const {
    std::vector<int> numbers;
    for (const Json& element : elements()) numbers.push_back(element.asInt());
    return numbers;
}

// At most one of the two lists has anything in it, so the sum is the count of either; numbers and
// texts have size 0.
std::size_t Json::size() const {
    return elements().size() + members().size();
}

bool Json::has(std::string_view key) const {
    return members().contains(key);
}

const Json& Json::operator[](std::string_view key) const {
    const auto found = members().find(key);
    return found == members().end() ? null() : found->second;
}

const Json& Json::operator[](std::size_t index) const {
    return index < elements().size() ? elements()[index] : null();
}

// A missing key is added with a null value, and has() is true for it from then on. The const
// overload adds nothing.
Json& Json::operator[](std::string_view key) {
    if (!isObject()) mValue = Object();
    return std::get<Object>(mValue)[std::string(key)];
}

void Json::push(Json element) {
    if (!isArray()) mValue = Array();
    std::get<Array>(mValue).push_back(std::move(element));
}

// Unlike the other writers, this leaves a value that is no object as it is.
void Json::erase(std::string_view key) {
    if (isObject()) std::get<Object>(mValue).erase(std::string(key));
}

// {"a": {"x": 1}} merged with {"a": {"y": 2}, "b": 3} gives {"a": {"x": 1, "y": 2}, "b": 3}.
// Arrays are replaced whole, and a null in the other value overwrites instead of erasing.
Json& Json::merge(const Json& other) {
    for (const auto& [key, value] : other.members()) {
        Json& own = (*this)[key];
        if (own.isObject() && value.isObject())
            own.merge(value);
        else
            own = value;
    }
    return *this;
}

// The type counts too: the integer 1 and the double 1.0 are not equal.
bool Json::operator==(const Json& other) const {
    return mValue == other.mValue;
}

} // namespace server
