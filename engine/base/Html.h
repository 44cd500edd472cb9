// What a reader sees of an HTML page: its text, a line a block.
#pragma once

#include <string>
#include <string_view>

namespace engine {

std::string pageText(std::string_view html);

} // namespace engine
