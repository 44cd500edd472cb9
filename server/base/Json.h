// A JSON value whose readers never throw: what is missing, or of another type, reads as 0, "" or an empty list.
//
//   Json reply{{"coin", 5}, {"drop", Json::array({8000, 3})}};
//   reply["player"]["info"]["money"] = 20;
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

using Int = std::int64_t;

class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::map<std::string, Json, std::less<>>;

    Json();
    Json(bool value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(std::initializer_list<std::pair<const std::string, Json>> members);
    template <class T>
    requires std::integral<T> || std::is_enum_v<T> Json(T number) : Json() { setInt(static_cast<Int>(number)); }
    template <std::convertible_to<Json> T>
    Json(const std::vector<T>& elements) : Json(Array(elements.begin(), elements.end())) {}

    // Out of line, which keeps the variant's machinery out of every rule file.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    static Json array(std::initializer_list<Json> elements = {});
    static Json object();

    /// Strict JSON; none when the text is malformed or nested unreasonably deep.
    static std::optional<Json> parse(std::string_view text);
    std::string dump() const;

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;
    bool isText() const;
    bool isArray() const;
    bool isObject() const;

    Int asInt64() const;
    int asInt() const; ///< Saturates.
    double asDouble() const;
    bool asBool() const;
    const std::string& asText() const;
    std::vector<int> asInts() const;
    const Array& elements() const;
    const Object& members() const;

    std::size_t size() const;
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // The writers first turn a value of another type into an empty object or array.
    Json& operator[](std::string_view key);
    void push(Json element);
    void erase(std::string_view key);
    /// Adds the members of `other`; where both have an object under one key, those are merged in turn.
    Json& merge(const Json& other);

    bool operator==(const Json& other) const;

private:
    void setInt(Int number);

    std::variant<std::monostate, bool, Int, double, std::string, Array, Object> mValue;
};

} // namespace server
