/*
 * Seals a secret with libsodium's secretbox under a key kept in its own file, and opens it again.
 * protect makes a key when there is none, while reveal only reads it, since a fresh key could not
 * open an older box. Losing or replacing the key file therefore makes sealed values read as empty.
 */
#include "game/core/Secrets.h"

#include <optional>
#include <vector>

#include <sodium.h>

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

namespace velmora::Secrets {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::string_view kKeyFile = "Secrets.key";
// After the mark come a nonce and the sealed secret, in hexadecimal.
constexpr std::string_view kMark = "sealed1:";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES, kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

std::optional<Bytes> storedKey() {
    const auto key = engine::Files::shared().readWritable(kKeyFile);
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return Bytes(key->begin(), key->end());
}

std::optional<Bytes> storedOrNewKey() {
    if (auto key = storedKey()) return key;
    const engine::Files& files = engine::Files::shared();
    // A file that is there but holds no usable key must be set aside before a new one is written.
    // If that fails, no key is returned and nothing is written over it.
    if (files.existsWritable(kKeyFile) && !files.setAside(kKeyFile)) return std::nullopt;
    Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    if (!files.write(kKeyFile, std::string(key.begin(), key.end()))) return std::nullopt;
    return key;
}

} // namespace

std::string protect(const std::string& secret) {
    if (secret.empty()) return {};
    // sodium_init returns 1 when it has already run, so only a negative result is a failure.
    const auto key = sodium_init() < 0 ? std::nullopt : storedOrNewKey();
    if (!key) {
        engine::log::warning("the key file {} cannot be kept, so the login is not remembered", kKeyFile);
        return {};
    }
    const Bytes plain(secret.begin(), secret.end());
    // The box holds the nonce, then the tag and the ciphertext. With a 24-byte nonce and a 16-byte
    // tag, a secret of 10 bytes takes 50 bytes, which is 100 hexadecimal digits after the mark.
    Bytes box(kOverhead + plain.size());
    // A nonce must not repeat under one key, so each call draws a new one. The same secret thus
    // gives a different text each time.
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(box.data() + kNonceSize, plain.data(), plain.size(), box.data(), key->data());
    std::vector<char> hex(box.size() * 2 + 1);
    return std::string(kMark) + sodium_bin2hex(hex.data(), hex.size(), box.data(), box.size());
}

std::string reveal(const std::string& stored) {
    if (!stored.starts_with(kMark)) return stored;
    const std::string_view hex = std::string_view(stored).substr(kMark.size());
    const auto key = sodium_init() < 0 ? std::nullopt : storedKey();
    Bytes box(hex.size() / 2);
    // protect never seals an empty secret, so a real box is longer than the overhead. The check
    // also keeps the unsigned subtraction below from wrapping round.
    if (!key || box.size() <= kOverhead) return {};
    // With no end pointer given, the call fails on a character that is not a hexadecimal digit
    // instead of stopping there.
    if (sodium_hex2bin(box.data(), box.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr) != 0) return {};
    Bytes plain(box.size() - kOverhead);
    // The tag is verified on opening, so a different key or an altered box gives an empty text,
    // not a garbled one.
    if (crypto_secretbox_open_easy(plain.data(), box.data() + kNonceSize, box.size() - kNonceSize, box.data(),
                                   key->data()) != 0)
        return {};
    return {plain.begin(), plain.end()};
}

} // namespace velmora::Secrets
