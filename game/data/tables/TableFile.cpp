/*
 * Turns table files into calls of row readers. The bytes come from the shipped or the downloaded
 * copy, are parsed into an XML tree, and then each known group passes its rows to its reader. The
 * tree lives only while the table is read, and a Row merely refers to an element in it, so readers
 * must copy what they keep. Row's list helpers decode attributes, with a small parser of its own
 * for long lists of numbers.
 */
#include "game/data/tables/TableFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace velmora {

std::vector<ObjectCount> Row::items(std::string_view name) const {
    std::vector<ObjectCount> items;
    const Json pairs = json(name);
    for (const Json& pair : pairs.elements()) items.push_back({pair[0].asInt(), pair[1].asInt()});
    return items;
}

namespace {

// Reads `[[1,2],[3]]` from the front of the text; false on anything else.
class IntRowsReader {
public:
    explicit IntRowsReader(std::string_view text) : mText(text) {}

    // On failure the rows read so far stay in the output, so the caller must drop them.
    bool read(std::vector<std::vector<int>>& rows) {
        if (!take('[')) return false;
        if (take(']')) return atEnd();
        do {
            if (!take('[')) return false;
            std::vector<int>& row = rows.emplace_back();
            // In a do-while, continue jumps to the condition, so an empty row still looks for the
            // comma that leads to the next one.
            if (take(']')) continue;
            do {
                int value = 0;
                if (!number(value)) return false;
                row.push_back(value);
            } while (take(','));
            if (!take(']')) return false;
        } while (take(','));
        return take(']') && atEnd();
    }

private:
    void skipSpace() {
        while (mAt < mText.size() && std::isspace(static_cast<unsigned char>(mText[mAt]))) ++mAt;
    }
    // On a mismatch only spaces are skipped, so the caller can go on to try another character at
    // the same place.
    bool take(char wanted) {
        skipSpace();
        if (mAt >= mText.size() || mText[mAt] != wanted) return false;
        ++mAt;
        return true;
    }
    bool number(int& value) {
        skipSpace();
        const char* end = mText.data() + mText.size();
        const auto [next, error] = std::from_chars(mText.data() + mAt, end, value);
        // A number too large for int is an error. For 1.5, from_chars stops at the dot with the
        // value 1, so the next character is checked to refuse fractions and exponents.
        if (error != std::errc() || (next != end && (*next == '.' || *next == 'e' || *next == 'E'))) return false;
        mAt = static_cast<std::size_t>(next - mText.data());
        return true;
    }
    bool atEnd() {
        skipSpace();
        return mAt == mText.size();
    }

    std::string_view mText;
    std::size_t mAt = 0;
};

} // namespace

std::vector<std::vector<int>> Row::intRows(std::string_view name, std::size_t width) const {
    std::vector<std::vector<int>> rows;
    // One fault empties the whole list: [[1,2],[3 yields nothing, not the first row.
    if (!IntRowsReader(text(name)).read(rows)) return {};
    // Pads but never cuts: with width 3, [1,2] becomes [1,2,0] and [1,2,3,4] stays as it is.
    for (std::vector<int>& row : rows)
        if (row.size() < width) row.resize(width);
    return rows;
}

namespace {

// The bytes of the shipped copy, or of the downloaded one; none for a download that is absent.
std::optional<std::string> tableText(std::string_view file, bool shipped) {
    Files& files = Files::shared();
    // Keeps an absent download apart from an unreadable file, which becomes empty text below and
    // so goes on to the parser.
    if (!shipped && !files.existsWritable(file)) return std::nullopt;
    return (shipped ? files.read(file) : files.readWritable(file)).value_or("");
}

} // namespace

std::optional<XmlElement> openTable(const std::string& file, bool shipped) {
    const auto bytes = tableText(file, shipped);
    if (!bytes) return std::nullopt;
    XmlDocument document = XmlDocument::parse(*bytes);
    if (!document.root)
        log::warning("xml [{}] parse failed!", file);
    else if (!document.error.empty())
        log::warning("xml [{}] is damaged: {}", file, document.error);
    // A damaged document can still have a root, which is returned after the warning. The move
    // avoids copying the tree, as a member of a local is not moved by itself.
    return std::move(document.root);
}

// Each file gets an entry, even an absent one, so the result matches the files by position.
std::vector<std::optional<std::string>> tableBytes(std::initializer_list<std::string_view> files, bool shipped) {
    std::vector<std::optional<std::string>> bytes;
    for (const std::string_view file : files) bytes.push_back(tableText(file, shipped));
    return bytes;
}

// Looks at direct children only, in document order, so a later row with the same id is read last.
void readRows(const XmlElement& parent, std::string_view element, const RowReader& read) {
    for (const XmlElement& child : parent.children)
        if (child.name == element) read({child});
}

void readTable(const std::string& file, bool shipped, std::initializer_list<TableGroup> groups) {
    const auto root = openTable(file, shipped);
    if (!root) return;
    readRows(*root, "Group", [&](Row found) {
        const auto group = std::ranges::find(groups, found.text("name"), &TableGroup::name);
        // Groups that the caller did not list are skipped. If a name occurs twice in the file,
        // begin runs again before the second group's rows.
        if (group == groups.end()) return;
        if (group->begin) group->begin();
        readRows(found.element, group->element, group->read);
    });
}

} // namespace velmora
