// The log. A content error is a fault in what was shipped (a missing picture, member or handler): the game goes on,
// but a test that does not expect it fails.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine::log {

enum class Level { Info, Warning, ContentError };

using Sink = std::function<void(Level, std::string_view)>;

// Without a sink, all but Info goes to standard error.
void setSink(Sink sink);
void write(Level level, const std::string& message);

// The distinct content errors since the last call.
std::vector<std::string> takeContentErrors();

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void contentError(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::ContentError, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace engine::log
