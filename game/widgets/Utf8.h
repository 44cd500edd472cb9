// The byte rules of UTF-8 that the text widgets count and cut by.
#pragma once

#include <cstddef>

namespace velmora::utf8 {

inline bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The bytes of the character that this byte begins, by its high bits; 0 for a byte that begins none.
inline std::size_t leadLength(char byte) {
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

} // namespace velmora::utf8
