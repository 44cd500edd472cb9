// A JSON value whose accessors cannot fail: what is missing or of the wrong type reads as null, 0, false or empty.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;
    using Member = std::pair<const std::string, Json>;

    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(double value);
    Json(std::string value);
    Json(const char* value) : Json(std::string(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    // An object: `{{"type", 1}, {"count", count}}`.
    Json(std::initializer_list<Member> members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json object();
    static Json array(Array elements = {});
    template <class Range>
    static Json arrayOf(const Range& range) {
        return array(Array(range.begin(), range.end()));
    }

    // None when the text is no JSON.
    static std::optional<Json> parse(std::string_view text);
    // Compact UTF-8, members in byte order, without a final line feed.
    std::string toString() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(mValue); }
    bool isBool() const { return std::holds_alternative<bool>(mValue); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(mValue); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(mValue); }
    bool isString() const { return std::holds_alternative<std::string>(mValue); }
    bool isArray() const { return std::holds_alternative<Array>(mValue); }
    bool isObject() const { return std::holds_alternative<Object>(mValue); }

    // Numbers, booleans and texts convert into one another; integers saturate.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const;
    std::string asString() const;
    std::vector<int> asInts() const;

    // Empty for a value of another type.
    const Array& elements() const;
    const Object& members() const;
    int size() const { return static_cast<int>(elements().size() + members().size()); }

    bool has(std::string_view key) const { return members().contains(key); }
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;

    // These turn a value of another type into an object or an array first, and return the stored value.
    Json& set(std::string_view key, Json value);
    Json& append(Json value);
    void remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> mValue;
};

} // namespace engine
