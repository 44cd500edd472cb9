// Reads a table file: `Group` elements chosen by name, rows under them, values in attributes and lists as JSON.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "game/core/Readers.h"
#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

// One row element. What is absent or unreadable is 0 or empty.
struct Row {
    const XmlElement& element;

    int operator[](std::string_view name) const { return attrToInt(element, name); }
    bool has(std::string_view name) const { return hasAttr(element, name); }
    const std::string& text(std::string_view name) const { return attrToChar(element, name); }
    Json json(std::string_view name) const { return Json::parse(text(name)).value_or(Json()); }
    std::vector<int> ints(std::string_view name) const { return json(name).asInts(); }
    // A list of [item id, count].
    std::vector<ObjectCount> items(std::string_view name) const;
    // A list of lists of whole numbers, each padded with zeros to `width`, read straight from the text: a floor's
    // blocks are thousands of them, which `json` would build as values first. Anything else reads as empty.
    std::vector<std::vector<int>> intRows(std::string_view name, std::size_t width) const;
};

using RowReader = std::function<void(Row)>;

struct TableGroup {
    std::string_view name, element;
    RowReader read;
    // Called when the group is met, before its rows.
    std::function<void()> begin;
};

// The root of the shipped or the downloaded copy; of a damaged one, what could be recovered. Faults are logged, but
// a download that is absent is none.
std::optional<XmlElement> openTable(const std::string& file, bool shipped);

// The bytes of each file, of the shipped copies or of the downloaded ones; none for a download that is absent.
std::vector<std::optional<std::string>> tableBytes(std::initializer_list<std::string_view> files, bool shipped);

void readRows(const XmlElement& parent, std::string_view element, const RowReader& read);
void readTable(const std::string& file, bool shipped, std::initializer_list<TableGroup> groups);

// Stores the record that `make` builds of each row under its id.
template <class Record, class Make>
RowReader into(std::map<int, Record>& rows, Make make) {
    return [&rows, make](Row row) { rows[row["id"]] = make(row); };
}

// The same for a record that is just these whole-number attributes, in the order of its fields.
template <class Record, class... Names>
RowReader numbersInto(std::map<int, Record>& rows, Names... names) {
    return into(rows, [=](Row row) { return Record{row[names]...}; });
}

// Stores a row whose list holds something. A row whose list is empty is no row: it takes away the one that an
// earlier copy stored under its key.
template <class Key, class Record, class List>
void storeUnlessEmpty(std::map<Key, Record>& rows, const Key& key, const Record& record, const List& list) {
    if (list.empty())
        rows.erase(key);
    else
        rows[key] = record;
}

} // namespace velmora
