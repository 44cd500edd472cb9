// The tables that client and server share, and the server's own, each read when it is first asked for.
// A row is a JSON object of its attributes, with numbers and lists already parsed:
//
//   tables.row("Global", "player")["energyMax"].asInt()
#pragma once

#include "server/base/Json.h"

#include <filesystem>
#include <unordered_map>
#include <vector>

namespace server {

class TableFiles {
public:
    explicit TableFiles(std::filesystem::path assets) : mAssets(std::move(assets)) {}

    /// A group's rows in document order. The group "" holds those that stand directly under the root.
    const Json::Array& rows(std::string_view file, std::string_view group) const;
    /// The last row of a group of settings.
    const Json& row(std::string_view file, std::string_view group) const;
    /// The row whose attribute `key` has that value, or null; of several, the last.
    const Json& find(std::string_view file, std::string_view group, const Json& value,
                     std::string_view key = "id") const;
    /// The rows whose attribute `key` holds that whole number, in document order. Each table is sorted by a key once,
    /// when first asked, so that a rule that looks up rows does not walk the whole table each time.
    const std::vector<const Json*>& rowsWhere(std::string_view file, std::string_view group, std::string_view key,
                                              Int value) const;

    /// From now on the table is this text, as a test's newer copy that the downloads serve. Of a damaged text, what
    /// can be recovered is the table, and a text that yields no document changes nothing, as in the game.
    void replace(std::string_view file, std::string_view xml);

    /// Where the table lies; empty when there is none.
    std::filesystem::path locate(std::string_view file) const;
    const std::filesystem::path& assets() const { return mAssets; }

private:
    using Index = std::unordered_map<Int, std::vector<const Json*>>;

    std::filesystem::path mAssets;
    mutable std::map<std::string, Json, std::less<>> mGroupsByFile;
    // By file, then group and key; a file's go with it when it is replaced.
    mutable std::map<std::string, std::map<std::string, Index, std::less<>>, std::less<>> mIndexesByFile;
};

/// Entry `index` of a price list; the last one holds from there on.
int priceAt(const Json& prices, int index);
/// Entry `index` of a list that holds no further than its end: 0 outside it, as the client reads a table's list.
int entryAt(const Json& list, int index);

} // namespace server
