#include "game/data/tables/TableFile.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace velmora {

std::vector<ObjectCount> Row::items(std::string_view name) const {
    std::vector<ObjectCount> items;
    const Json pairs = json(name);
    for (const Json& pair : pairs.elements()) items.push_back({pair[0].asInt(), pair[1].asInt()});
    return items;
}

std::optional<XmlElement> openTable(const std::string& file, bool shipped) {
    Files& files = Files::shared();
    if (!shipped && !files.existsWritable(file)) return std::nullopt;
    const auto bytes = shipped ? files.read(file) : files.readWritable(file);
    XmlDocument document = XmlDocument::parse(bytes.value_or(""));
    if (!document.root)
        log::warning("xml [{}] parse failed!", file);
    else if (!document.error.empty())
        log::warning("xml [{}] is damaged: {}", file, document.error);
    return std::move(document.root);
}

void readRows(const XmlElement& parent, std::string_view element, const RowReader& read) {
    for (const XmlElement& child : parent.children)
        if (child.name == element) read({child});
}

void readTable(const std::string& file, bool shipped, std::initializer_list<TableGroup> groups) {
    const auto root = openTable(file, shipped);
    if (!root) return;
    readRows(*root, "Group", [&](Row found) {
        const auto group = std::ranges::find(groups, found.text("name"), &TableGroup::name);
        if (group == groups.end()) return;
        if (group->begin) group->begin();
        readRows(found.element, group->element, group->read);
    });
}

} // namespace velmora
