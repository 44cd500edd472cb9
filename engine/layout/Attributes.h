// An element's attributes, its styles' included. Reading one takes it: what nobody takes is an error in the layout,
// and so is a value of the wrong form.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine::layout {

// Ends the load. It never leaves the reader.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Place {
    std::string_view file;
    int line = 0;

    [[noreturn]] void fail(std::string_view message) const;
};

class Attributes {
public:
    std::optional<std::string> string(std::string_view name);
    // The value is a text key; the result is its translation.
    std::optional<std::string> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Vec2> point(std::string_view name);
    std::optional<Size> size(std::string_view name);
    std::optional<Color> color(std::string_view name);
    // `count` numbers parted by commas, or one that stands for them all.
    std::optional<std::vector<float>> numbers(std::string_view name, std::size_t count);
    // A point in a unit square: "x,y", "center", "top-left", ...
    std::optional<Vec2> anchor(std::string_view name);

    template <class T>
    std::optional<T> choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options) {
        const Entry* entry = take(name);
        if (!entry) return std::nullopt;
        for (const auto& [word, value] : options)
            if (word == entry->value) return value;
        reject(*entry);
    }

    // The reader's side. A later value replaces an earlier one.
    void set(std::string_view name, std::string_view value, Place place);
    void requireAllTaken() const;

private:
    struct Entry {
        std::string_view name, value;
        Place place;
        bool taken = false;
    };

    const Entry* take(std::string_view name);
    static std::vector<float> parseNumbers(const Entry& entry);
    static Vec2 parsePoint(const Entry& entry);
    [[noreturn]] static void reject(const Entry& entry);

    std::vector<Entry> mEntries;
};

} // namespace engine::layout
