// A value of a ".plist" file: a dictionary or a scalar. What is absent reads as empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement;

class Plist {
public:
    // The file's dictionary. A missing or malformed file is a content error.
    static std::optional<Plist> read(const std::string& file);
    // The path of a file that `file` names.
    static std::string besideFile(const std::string& file, const std::string& name);

    const Plist& operator[](std::string_view key) const;
    const std::vector<Plist>& entries() const { return mEntries; }
    const std::string& key() const { return mKey; }

    const std::string& text() const { return mText; }
    // Always finite, and small enough to calculate with.
    float number(float fallback = 0) const;
    bool isTrue() const { return mText == "true" || number() != 0; }

private:
    static Plist from(std::string key, const XmlElement& element);

    std::string mKey, mText;
    std::vector<Plist> mEntries;
};

} // namespace engine
