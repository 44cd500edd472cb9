/*
 * Reads request values strictly, on top of a Json that forgives everything. Each reader checks the
 * type before it trusts the lenient result, and a failed check throws a Refusal through require(),
 * so callers get a usable value or none.
 */
#include "server/base/Params.h"

#include "server/base/Error.h"

#include <algorithm>

namespace server {
namespace {

int checkedInt(const Json& value) {
    // asInt() saturates, so the readings differ for a number outside int: 5000000000 against
    // 2147483647. A double such as 3.0, a bool and a missing value are refused by isInt().
    require(value.isInt() && value.asInt64() == value.asInt());
    return value.asInt();
}

const Json::Array& checkedList(const Json& value) {
    require(value.isNull() || value.isArray());
    return value.elements();
}

} // namespace

Params::Params(Json values) : mValues(std::move(values)) {
    // Null passes, so object() on a missing key gives empty parameters, and a refusal comes only
    // when a required one is read.
    require(mValues.isNull() || mValues.isObject());
}

int Params::integer(std::string_view key, int low, int high) const {
    const int value = checkedInt(mValues[key]);
    require(low <= value && value <= high);
    return value;
}

int Params::oneOf(std::string_view key, std::initializer_list<int> allowed) const {
    const int value = checkedInt(mValues[key]);
    require(std::ranges::count(allowed, value) > 0);
    return value;
}

bool Params::flag(std::string_view key) const {
    return mValues[key].isBool() ? mValues[key].asBool() : integer(key, 0, 1) == 1;
}

const std::string& Params::text(std::string_view key, std::size_t maxBytes) const {
    const std::string& value = mValues[key].asText();
    // The type needs its own test, because asText() gives "" for a number too. The reference
    // returned points into mValues and lives no longer than it.
    require(mValues[key].isText() && value.size() <= maxBytes && value.find('\0') == std::string::npos);
    return value;
}

std::vector<int> Params::integers(std::string_view key) const {
    std::vector<int> values;
    for (const Json& element : checkedList(mValues[key])) values.push_back(checkedInt(element));
    return values;
}

std::vector<std::pair<int, int>> Params::pairs(std::string_view key) const {
    std::vector<std::pair<int, int>> values;
    for (const Json& pair : checkedList(mValues[key])) {
        // An object with two members also has size 2, but its pair[0] reads as null and checkedInt
        // refuses that.
        require(pair.size() == 2);
        values.emplace_back(checkedInt(pair[0]), checkedInt(pair[1]));
    }
    return values;
}

} // namespace server
