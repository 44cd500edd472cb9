// The tables that client and server share, and the server's own, each read when it is first asked for.
// A row is a JSON object of its attributes, with numbers and lists already parsed:
//
//   tables.row("Global", "player")["energyMax"].asInt()
#pragma once

#include "server/base/Json.h"

#include <filesystem>

namespace server {

class TableFiles {
public:
    explicit TableFiles(std::filesystem::path assets) : mAssets(std::move(assets)) {}

    /// A group's rows in document order. The group "" holds those that stand directly under the root.
    const Json::Array& rows(std::string_view file, std::string_view group) const;
    /// The last row of a group of settings.
    const Json& row(std::string_view file, std::string_view group) const;
    /// The row whose attribute `key` has that value, or null.
    const Json& find(std::string_view file, std::string_view group, const Json& value,
                     std::string_view key = "id") const;

    /// From now on the table is this text, as a test's newer copy that the downloads serve. Of a damaged text, what
    /// can be recovered is the table, and a text that yields no document changes nothing, as in the game.
    void replace(std::string_view file, std::string_view xml);

    /// Where the table lies; empty when there is none.
    std::filesystem::path locate(std::string_view file) const;
    const std::filesystem::path& assets() const { return mAssets; }

private:
    std::filesystem::path mAssets;
    mutable std::map<std::string, Json, std::less<>> mGroupsByFile;
};

/// Entry `index` of a price list; the last one holds from there on.
int priceAt(const Json& prices, int index);
/// Entry `index` of a list that holds no further than its end: 0 outside it, as the client reads a table's list.
int entryAt(const Json& list, int index);

} // namespace server
