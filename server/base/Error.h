// The protocol's error codes, from the list in assets/config/errors.tsv that the client answers by too.
#pragma once

namespace server {

enum class Error {
#define VELMORA_ERROR(name, code, hasText) name = (code),
#include "generated/ErrorList.h"
#undef VELMORA_ERROR
};

struct Refusal {
    Error code;
};

/// Ends the command with an error reply. All that it has changed is rolled back.
[[noreturn]] inline void refuse(Error code) {
    throw Refusal{code};
}

inline void require(bool condition, Error otherwise = Error::BadRequest) {
    if (!condition) refuse(otherwise);
}

} // namespace server
