// Unguessable values and their hashes, from libsodium.
#pragma once

#include <string>
#include <string_view>

namespace server::secrets {

/// 128 random bits in hexadecimal.
std::string token();
/// A quick salted hash. It suits random tokens, which no dictionary holds, but not passwords.
std::string digest(std::string_view salt, std::string_view text);
/// Compares in constant time.
bool equal(std::string_view a, std::string_view b);

std::string hashPassword(std::string_view password);
bool isPassword(const std::string& hash, std::string_view password);

} // namespace server::secrets
