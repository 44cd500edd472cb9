// The parameters of a request, read by type. One that is missing, mistyped or out of range refuses with code 1.
#pragma once

#include "server/base/Json.h"

#include <limits>

namespace server {

class Params {
public:
    explicit Params(Json values);

    bool has(std::string_view key) const { return !mValues[key].isNull(); }
    int integer(std::string_view key, int low = 0, int high = std::numeric_limits<int>::max()) const;
    int oneOf(std::string_view key, std::initializer_list<int> allowed) const;
    /// Takes true, false, 0 and 1.
    bool flag(std::string_view key) const;
    const std::string& text(std::string_view key, std::size_t maxBytes = 256) const;
    /// A missing or null list is empty.
    std::vector<int> integers(std::string_view key) const;
    /// A list of [x, y] or [id, count].
    std::vector<std::pair<int, int>> pairs(std::string_view key) const;
    Params object(std::string_view key) const { return Params(mValues[key]); }
    const Json& json() const { return mValues; }

private:
    Json mValues;
};

} // namespace server
