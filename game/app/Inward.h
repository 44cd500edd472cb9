// The calls that the host makes into the game: JSON objects, told apart by their member "function".
#pragma once

#include <string_view>

namespace velmora {

// What is no JSON, or names no known function, is ignored.
void dispatchHostCall(std::string_view text);

} // namespace velmora
