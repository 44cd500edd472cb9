// All that the server remembers: JSON documents by kind and key, in SQLite. A feature picks a kind of its own.
#pragma once

#include "server/base/Json.h"

#include <filesystem>
#include <functional>
#include <memory>

struct sqlite3;

namespace server {

class Store {
public:
    /// An empty folder keeps the documents in memory.
    explicit Store(const std::filesystem::path& folder);

    /// Null when there is none.
    Json get(std::string_view kind, std::string_view key);
    void put(std::string_view kind, std::string_view key, const Json& document);
    void erase(std::string_view kind, std::string_view key);
    std::vector<std::string> keys(std::string_view kind);
    /// Erases the documents of a kind keyed by numbers below that one, such as days or times gone by.
    void eraseBelow(std::string_view kind, std::int64_t number);
    /// The next number of a named sequence, from 1.
    int next(std::string_view sequence);

    /// Keeps all that `work` writes, or nothing when it throws.
    void transaction(const std::function<void()>& work);

private:
    /// Returns the first column of every row.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
};

} // namespace server
