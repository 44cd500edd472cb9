// Protects a secret that is stored in the settings, with a key that only this installation has.
#pragma once

#include <string>

namespace velmora::Secrets {

// Encrypted and marked as such. Empty for an empty secret, and when no key can be kept: never the secret in the clear.
std::string protect(const std::string& secret);

// A value without the mark was stored in the clear and is returned as it is. One that fails to decrypt is empty.
std::string reveal(const std::string& stored);

} // namespace velmora::Secrets
