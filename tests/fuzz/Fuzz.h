// What the fuzz targets share. Each defines LLVMFuzzerTestOneInput; under libFuzzer it searches, and in the normal
// build FixtureMain.cpp plays the inputs of its fixtures folder, the small cases that once showed a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The generated assets: those that VELMORA_ASSETS names, or else found from the program's own folder as the programs
// find them.
inline std::filesystem::path assets() {
    if (const char* given = std::getenv("VELMORA_ASSETS")) return given;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets";
}

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
