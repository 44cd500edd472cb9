// The server's gateway, as a phone's request reaches it: the first byte picks the address, the rest is the body.
#include "server/gateway/Gateway.h"
#include "tests/fuzz/Fuzz.h"

namespace {

constexpr std::string_view kPaths[] = {"/ZRACenter/www/json/gateway.php", "/s1/www/json/gateway.php", "/control", "/"};

server::Gateway& gateway() {
    static server::Gateway gateway({.assets = fuzz::assets(), .seed = 1, .startTime = 1767607200, .controls = false});
    return gateway;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view path = kPaths[data[0] % std::size(kPaths)];
    gateway().post(path, fuzz::text(data + 1, size - 1));
    return 0;
}
