/*
 * Draws random tokens, digests salted text and hashes passwords through libsodium. The functions
 * that draw or hash call `start` themselves, so a caller has nothing to set up.
 */
#include "server/base/Secrets.h"

#include <fmt/ranges.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server::secrets {
namespace {

using Bits = std::array<unsigned char, 16>;

// Repeated calls are fine: sodium_init returns 1 once the library is ready, and only a negative
// result is a failure.
void start() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

// Two digits for each byte keep the length at 32: a byte of 10 becomes "0a".
std::string hex(const Bits& bits) {
    return fmt::format("{:02x}", fmt::join(bits, ""));
}

} // namespace

std::string token() {
    start();
    Bits bits;
    randombytes_buf(bits.data(), bits.size());
    return hex(bits);
}

std::string digest(std::string_view salt, std::string_view text) {
    start();
    const std::string input = fmt::format("{}:{}", salt, text);
    Bits bits;
    crypto_generichash(bits.data(), bits.size(), reinterpret_cast<const unsigned char*>(input.data()), input.size(),
                       nullptr, 0);
    return hex(bits);
}

bool equal(std::string_view a, std::string_view b) {
    // Lengths go first, because sodium_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(std::string_view password) {
    start();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing");
    // The text ends at its zero byte and carries its own salt and cost, so `isPassword` needs
    // nothing else.
    return hash.data();
}

bool isPassword(const std::string& hash, std::string_view password) {
    start();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server::secrets
