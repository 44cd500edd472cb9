// Reads back what the server client put on the wire: "params=" and the percent-encoded envelope.
#pragma once

#include <charconv>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace velmora {

inline std::string decodedEnvelopeText(std::string_view body) {
    std::string text;
    for (std::size_t at = body.find('=') + 1; at < body.size(); ++at) {
        if (body[at] != '%' || at + 2 >= body.size()) {
            text += body[at];
            continue;
        }
        unsigned char byte = 0;
        std::from_chars(body.data() + at + 1, body.data() + at + 3, byte, 16);
        text += static_cast<char>(byte);
        at += 2;
    }
    return text;
}

inline engine::Json envelopeOfBody(std::string_view body) {
    return engine::Json::parse(decodedEnvelopeText(body)).value_or(engine::Json());
}

} // namespace velmora
