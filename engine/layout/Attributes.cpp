/*
 * Turns the text of attributes into typed values. The readers get their entry through `take`,
 * which marks it, and then parse it: an absent one gives `nullopt`, a malformed one throws an
 * `Error` with file and line. `requireAllTaken` must come after the readers, as it rejects
 * whatever is still unmarked. Entries are views, so the text behind them must outlive this object.
 */
#include "engine/layout/Attributes.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/base/Numbers.h"
#include "engine/layout/Binder.h"

namespace engine::layout {

void Place::fail(std::string_view message) const {
    throw Error(fmt::format("{}: line {}: {}", file, line, message));
}

// The new entry starts untaken and brings its own place, so an error points at the value that won.
void Attributes::set(std::string_view name, std::string_view value, Place place) {
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.name == name; });
    mEntries.push_back({name, value, place});
}

void Attributes::requireAllTaken() const {
    for (const Entry& entry : mEntries)
        if (!entry.taken) entry.place.fail(fmt::format("unknown attribute \"{}\"", entry.name));
}

// An entry can be taken once; a second request for the name gets null, as if it were absent. The
// pointer holds until the next `set`.
const Attributes::Entry* Attributes::take(std::string_view name) {
    const auto found = std::ranges::find(mEntries, name, &Entry::name);
    return found == mEntries.end() || std::exchange(found->taken, true) ? nullptr : &*found;
}

void Attributes::reject(const Entry& entry) {
    entry.place.fail(fmt::format("bad value \"{}\" for \"{}\"", entry.value, entry.name));
}

// "1, 2.5,-3" gives 1, 2.5 and -3. Spaces may precede a number but not follow it, so "1 ,2" is
// rejected, as are an empty value, a trailing comma, "inf" and "nan".
std::vector<float> Attributes::parseNumbers(const Entry& entry) {
    std::vector<float> values;
    const char* end = entry.value.data() + entry.value.size();
    for (const char* next = entry.value.data();; ++next) {
        while (next != end && *next == ' ') ++next;
        const auto [rest, error] = std::from_chars(next, end, values.emplace_back());
        if (error != std::errc() || !std::isfinite(values.back()) || (rest != end && *rest != ',')) reject(entry);
        if (rest == end) return values;
        // Stops on the comma, which the loop's own `++next` then steps over.
        next = rest;
    }
}

// Needs exactly two numbers; unlike in `numbers`, a single one does not stand for both.
Vec2 Attributes::parsePoint(const Entry& entry) {
    const std::vector<float> values = parseNumbers(entry);
    if (values.size() != 2) reject(entry);
    return {values[0], values[1]};
}

std::optional<std::string> Attributes::string(std::string_view name) {
    const Entry* entry = take(name);
    return entry ? std::optional(std::string(entry->value)) : std::nullopt;
}

std::optional<std::string> Attributes::text(std::string_view name) {
    const auto key = string(name);
    return key ? std::optional(translate(*key)) : std::nullopt;
}

std::optional<std::vector<float>> Attributes::numbers(std::string_view name, std::size_t count) {
    const Entry* entry = take(name);
    if (!entry) return std::nullopt;
    const std::vector<float> values = parseNumbers(*entry);
    // With a count of 4, "5" gives 5, 5, 5, 5, while "1,2" is rejected.
    if (values.size() == 1) return std::vector(count, values[0]);
    if (values.size() != count) reject(*entry);
    return values;
}

std::optional<float> Attributes::number(std::string_view name) {
    const auto values = numbers(name, 1);
    return values ? std::optional(values->front()) : std::nullopt;
}

// Goes by way of a float, which holds every whole number exactly only up to 16,777,216.
std::optional<int> Attributes::integer(std::string_view name) {
    const auto value = number(name);
    return value ? std::optional(saturate<int>(*value)) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name) {
    return choice<bool>(name, {{"true", true}, {"false", false}});
}

std::optional<Vec2> Attributes::point(std::string_view name) {
    const Entry* entry = take(name);
    return entry ? std::optional(parsePoint(*entry)) : std::nullopt;
}

std::optional<Size> Attributes::size(std::string_view name) {
    const auto pair = point(name);
    return pair ? std::optional(Size{pair->x, pair->y}) : std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name) {
    const Entry* entry = take(name);
    if (!entry) return std::nullopt;
    const std::string_view text = entry->value;
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // The length is tested first, so that the indexing stays in range. `from_chars` stops at the
    // first character that is no hex digit, and so short of the end. "#FF8000" gives 255, 128, 0.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, rgb, 16).ptr != end) reject(*entry);
    return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                 static_cast<std::uint8_t>(rgb)};
}

std::optional<Vec2> Attributes::anchor(std::string_view name) {
    // In fractions of width and height, with y growing upwards: the top is 1.
    static constexpr std::pair<std::string_view, Vec2> kNamed[] = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    const Entry* entry = take(name);
    if (!entry) return std::nullopt;
    for (const auto& [word, point] : kNamed)
        if (word == entry->value) return point;
    // Anything but a known word must be a pair of numbers, which may lie outside the unit square.
    return parsePoint(*entry);
}

} // namespace engine::layout
