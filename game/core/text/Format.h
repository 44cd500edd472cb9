// The one printf for texts that come from files. A format can never read a wrong argument: one that does not fit its
// arguments is a content error and is shown as it stands. Surplus arguments are allowed.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

struct FormatArgument {
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) FormatArgument(T number) : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& text) : value(std::string_view(text)) {}

    std::variant<long long, double, std::string_view> value;
};

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// `formatText("i%d.png", id)`
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatList(format, {FormatArgument(args)...});
}

} // namespace velmora
