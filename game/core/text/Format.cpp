#include "game/core/text/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/base/Log.h"

namespace velmora {
namespace {

// A width or precision of four digits or taken from an argument could ask for gigabytes.
bool asksForHugeField(std::string_view format) {
    constexpr std::size_t kLongestNumber = 3;
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        std::size_t digits = 0;
        while (++at < format.size() &&
               std::string_view("0123456789+- #.$*").find(format[at]) != std::string_view::npos) {
            digits = format[at] >= '0' ? digits + 1 : 0;
            if (format[at] == '*' || digits > kLongestNumber) return true;
        }
    }
    return false;
}

} // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments)
        std::visit([&](auto value) { store.push_back(value); }, argument.value);
    try {
        if (asksForHugeField(format)) throw fmt::format_error("field too wide");
        return fmt::vsprintf(fmt::string_view(format), fmt::basic_format_args<fmt::printf_context>(store));
    } catch (const fmt::format_error& error) {
        engine::log::contentError("the text \"{}\" does not fit its arguments: {}", format, error.what());
        return std::string(format);
    }
}

} // namespace velmora
