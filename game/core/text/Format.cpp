/*
 * Fills printf-style texts whose formats come from data. Every call ends in `print`, which checks
 * the field sizes, hands the typed arguments to fmt and, on an error, logs it and returns the
 * unfilled text. Grouping happens before that: plain integers are turned into finished strings and
 * their conversions rewritten to "%s".
 */
#include "game/core/text/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include <span>
#include <vector>

#include "engine/base/Log.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/NumberText.h"

namespace velmora {
namespace {

// A width or precision of four digits or taken from an argument could ask for gigabytes.
bool asksForHugeField(std::string_view format) {
    constexpr std::size_t kLongestNumber = 3;
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        std::size_t digits = 0;
        while (++at < format.size() &&
               std::string_view("0123456789+- #.$*").find(format[at]) != std::string_view::npos) {
            // The other accepted characters sort below '0' and start a new count, so "%999.999f"
            // passes with two counts of three while "%1000d" reaches four and is refused.
            digits = format[at] >= '0' ? digits + 1 : 0;
            if (format[at] == '*' || digits > kLongestNumber) return true;
        }
    }
    return false;
}

// `shown` names the text in a content error: the format as its file has it.
std::string print(std::string_view format, std::span<const FormatArgument> arguments, std::string_view shown) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments)
        std::visit([&](auto value) { store.push_back(value); }, argument.value);
    try {
        if (asksForHugeField(format)) throw fmt::format_error("field too wide");
        return fmt::vsprintf(fmt::string_view(format), fmt::basic_format_args<fmt::printf_context>(store));
    } catch (const fmt::format_error& error) {
        engine::log::contentError("the text \"{}\" does not fit its arguments: {}", shown, error.what());
        return std::string(shown);
    }
}

} // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return print(format, arguments, format);
}

std::string formatGrouped(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    // A positional argument ("%1$d") counts otherwise: such a text is printed as it stands.
    if (format.find('$') != std::string_view::npos) return formatList(format, arguments);
    std::vector<FormatArgument> given(arguments);
    std::vector<std::string> grouped; // what the grouped arguments point at
    // The arguments hold views into these strings. Without the reserve, growth would move the
    // strings and leave earlier views dangling.
    grouped.reserve(given.size());
    std::string plain;
    std::size_t next = 0, from = 0;
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        if (at + 1 < format.size() && format[at + 1] == '%') {
            // "%%" prints a percent sign and takes no argument, so it must not advance the index.
            ++at;
            continue;
        }
        auto end = at + 1;
        while (end < format.size() && format[end] == 'l') ++end;
        const bool isPlainInteger =
            end < format.size() && std::string_view("diu").find(format[end]) != std::string_view::npos;
        // Every conversion counts, even one left alone, to keep step with the arguments: in "%s:
        // %d" the number is argument 1.
        const std::size_t index = next++;
        if (!isPlainInteger || index >= given.size()) continue;
        if (const auto* number = std::get_if<long long>(&given[index].value)) {
            // "Won %d gold" with 12200 becomes "Won %s gold" with "12,200".
            plain.append(format.substr(from, at - from)).append("%s");
            from = end + 1;
            given[index] = FormatArgument(grouped.emplace_back(gTQCommaPrint(*number)));
        }
    }
    plain.append(format.substr(from));
    // The original format goes along so that an error shows that text, not the rewritten one.
    return print(plain, given, format);
}

std::string groupedRatio(std::int64_t value, std::int64_t maximum) {
    return gTQCommaPrint(value) + "/" + gTQCommaPrint(maximum);
}

} // namespace velmora
