/*
 * Keeps JSON documents as text in one SQLite table, whose primary key is the kind and key
 * together. Each statement goes through run(), which prepares, binds, steps and finalizes it, and
 * throws on a database error. transaction() uses the same connection, so all that its callback
 * writes through this store is committed or rolled back as one.
 */
#include "server/world/Store.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {

Store::Store(const std::filesystem::path& folder) : mDatabase(nullptr, sqlite3_close) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const std::string file = folder.empty() ? ":memory:" : std::filesystem::absolute(folder / "server.db").string();
    sqlite3* database = nullptr;
    const int status = sqlite3_open(file.c_str(), &database);
    // Taken over before the status is checked, because SQLite usually hands out a connection even
    // when opening fails, and that one must be closed too.
    mDatabase.reset(database);
    if (status != SQLITE_OK) throw std::runtime_error(fmt::format("cannot open {}: {}", file, sqlite3_errstr(status)));

    run("PRAGMA busy_timeout = 2000");
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (kind, key))");
}

Json Store::get(std::string_view kind, std::string_view key) {
    const auto rows = run("SELECT body FROM documents WHERE kind = ? AND key = ?", {kind, key});
    if (rows.empty()) return {};
    std::optional<Json> document = Json::parse(rows.front());
    // Thrown rather than returned as null, so that a damaged document is not taken for an absent
    // one and written over.
    if (!document) throw std::runtime_error(fmt::format("a stored {} is unreadable", kind));
    return std::move(*document);
}

void Store::put(std::string_view kind, std::string_view key, const Json& document) {
    run("REPLACE INTO documents VALUES (?, ?, ?)", {kind, key, document.dump()});
}

void Store::erase(std::string_view kind, std::string_view key) {
    run("DELETE FROM documents WHERE kind = ? AND key = ?", {kind, key});
}

void Store::eraseBelow(std::string_view kind, std::int64_t number) {
    // Compared as numbers, since as text "900" would come after "1000". The bound argument is text
    // as well, hence its own cast.
    run("DELETE FROM documents WHERE kind = ? AND CAST(key AS INTEGER) < CAST(? AS INTEGER)",
        {kind, std::to_string(number)});
}

std::vector<std::string> Store::keys(std::string_view kind) {
    return run("SELECT key FROM documents WHERE kind = ? ORDER BY key", {kind});
}

int Store::next(std::string_view sequence) {
    const int number = get("sequence", sequence).asInt() + 1;
    put("sequence", sequence, number);
    return number;
}

void Store::transaction(const std::function<void()>& work) {
    // Takes the write lock at the start. Calls cannot be nested, as SQLite refuses a BEGIN inside
    // a transaction.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then throw and hide
        // the first failure.
        if (!sqlite3_get_autocommit(mDatabase.get())) run("ROLLBACK");
        throw;
    }
}

std::vector<std::string> Store::run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* prepared = nullptr;
    int status = sqlite3_prepare_v2(mDatabase.get(), sql, -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    std::vector<std::string> rows;
    if (status == SQLITE_OK) {
        int position = 0;
        // SQLITE_STATIC binds without copying, so the callers' texts must live until run()
        // returns. An empty view may hold a null pointer, which would bind NULL instead of an
        // empty text.
        for (const std::string_view text : arguments)
            sqlite3_bind_text64(prepared, ++position, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
            rows.emplace_back(text ? text : "");
        }
    }
    // Catches a failed prepare as well as a failed step, since both leave their code in status.
    if (status != SQLITE_DONE) throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(mDatabase.get())));
    return rows;
}

} // namespace server
