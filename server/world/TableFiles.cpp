/*
 * Turns XML tables into JSON rows and answers lookups from two caches. rows() loads a file when it
 * is first asked for and keeps its groups, and the other lookups go through it. rowsWhere() adds
 * indexes that point into those kept rows, so the rows must stay in place as long as an index
 * does. replace() therefore swaps a file's groups and drops its indexes together.
 */
#include "server/world/TableFiles.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>

namespace server {
namespace {

const char* chars(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

Json readRow(const xmlNode& element) {
    Json row = Json::object();
    for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
        // libxml2 keeps an attribute's value in a child node, and an empty attribute has none.
        const std::string_view text = chars(attribute->children ? attribute->children->content : nullptr);
        // Text that parses as JSON is stored as its value, so "12" becomes the number 12; other
        // text stays as it is.
        row[chars(attribute->name)] = Json::parse(text).value_or(text);
    }
    return row;
}

// A Group element gives its name to the rows inside it and is no row itself. Nested groups are
// filed flat under their own names, and groups of the same name join into one list in document
// order.
void readRows(xmlNode* parent, const std::string& group, Json& groups) {
    for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
        Json row = readRow(*child);
        if (std::string_view(chars(child->name)) == "Group")
            readRows(child, row["name"].asText(), groups);
        else
            groups[group].push(std::move(row));
    }
}

using Document = std::unique_ptr<xmlDoc, void (*)(xmlDoc*)>;

Json groupsOf(xmlDoc& document) {
    Json groups;
    readRows(xmlDocGetRootElement(&document), "", groups);
    return groups;
}

} // namespace

// The order of the folders decides: a table present in several is taken from the first.
std::filesystem::path TableFiles::locate(std::string_view file) const {
    for (const char* folder : {"config", "remote", "server"}) {
        std::filesystem::path path = mAssets / folder / fmt::format("{}.xml", file);
        if (exists(path)) return path;
    }
    return {};
}

void TableFiles::replace(std::string_view file, std::string_view xml) {
    // Read as the client reads a download: what can be recovered of a damaged text counts.
    constexpr int kAsTheClient = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const Document document(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "utf-8", kAsTheClient),
                            xmlFreeDoc);
    if (!document) return;
    mGroupsByFile.insert_or_assign(std::string(file), groupsOf(*document));
    // The indexes point into the rows just destroyed. References handed out earlier for this file
    // end with them too.
    if (const auto indexes = mIndexesByFile.find(file); indexes != mIndexesByFile.end()) mIndexesByFile.erase(indexes);
}

const Json::Array& TableFiles::rows(std::string_view file, std::string_view group) const {
    auto found = mGroupsByFile.find(file);
    if (found == mGroupsByFile.end()) {
        const std::filesystem::path path = locate(file);
        // Without the recovery that replace() allows: a file that is not well formed is refused
        // and the lookup throws.
        const Document document(path.empty() ? nullptr : xmlReadFile(path.c_str(), "utf-8", XML_PARSE_NONET),
                                xmlFreeDoc);
        if (!document) throw std::runtime_error(fmt::format("cannot read the table {}.xml", file));
        found = mGroupsByFile.emplace(file, groupsOf(*document)).first;
    }
    // Read through const access, so asking for an unknown group cannot add it to the cached table.
    return std::as_const(found->second)[group].elements();
}

const Json& TableFiles::row(std::string_view file, std::string_view group) const {
    const Json::Array& all = rows(file, group);
    if (all.empty()) throw std::runtime_error(fmt::format("{}.xml has no group {}", file, group));
    return all.back();
}

const Json& TableFiles::find(std::string_view file, std::string_view group, const Json& value,
                             std::string_view key) const {
    static const Json none;
    // Whole numbers use the index; other values are searched from the back. Both ways give the
    // last match: of the ids 5, 7, 5 the third row answers to 5.
    if (value.isInt()) {
        const std::vector<const Json*>& matching = rowsWhere(file, group, key, value.asInt64());
        return matching.empty() ? none : *matching.back();
    }
    const Json::Array& all = rows(file, group);
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const Json& row) { return row[key] == value; });
    return found == all.rend() ? none : *found;
}

const std::vector<const Json*>& TableFiles::rowsWhere(std::string_view file, std::string_view group,
                                                      std::string_view key, Int value) const {
    static const std::vector<const Json*> none;
    // Asked for first even when the index exists: it loads the table if need be, and throws if
    // there is none.
    const Json::Array& all = rows(file, group);
    auto byFile = mIndexesByFile.find(file);
    if (byFile == mIndexesByFile.end())
        byFile = mIndexesByFile.emplace(file, std::map<std::string, Index, std::less<>>()).first;
    // The line break keeps the pairs apart; without it, group "ab" with key "c" and group "a" with
    // key "bc" would share one index.
    const std::string name = fmt::format("{}\n{}", group, key);
    auto index = byFile->second.find(name);
    if (index == byFile->second.end()) {
        index = byFile->second.emplace(name, Index()).first;
        // Rows whose attribute is missing or not a whole number are left out. Walking in document
        // order keeps each list in that order, on which find() relies when it takes the last.
        for (const Json& row : all)
            if (const Json& attribute = row[key]; attribute.isInt()) index->second[attribute.asInt64()].push_back(&row);
    }
    const auto found = index->second.find(value);
    return found == index->second.end() ? none : found->second;
}

// With three prices, index 1 reads the second and index 5 is held to 2, the last.
int priceAt(const Json& prices, int index) {
    return prices[std::min<std::size_t>(index, prices.size() - 1)].asInt();
}

int entryAt(const Json& list, int index) {
    // A negative index is caught before the cast, which would make it a huge one.
    return index < 0 ? 0 : list[static_cast<std::size_t>(index)].asInt();
}

} // namespace server
