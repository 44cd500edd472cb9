// The client's readers of the server's replies: the first byte picks a command, the rest is the reply's data.
#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/StateManager.h"
#include "game/net/Replies.h"
#include "tests/fuzz/Fuzz.h"

namespace {

// The readers run without the screens: a reply that opens one finds none, as a screen that is not built.
struct NoScreens : velmora::StateManager {
    velmora::Ref<engine::Node> getState(const std::string&) override { return nullptr; }
    velmora::Ref<velmora::Dialog> getDialog(const std::string&) override { return nullptr; }
};

} // namespace

// Each input makes and ends the player's services afresh, and AddressSanitizer holds every freed block back for a
// while to catch a late use: with its default 256 MB held back, and the blocks of each size held apart, the process
// grew by a gigabyte in ten minutes. A use after free is still caught among the last 32 MB freed, some thousand inputs.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string_view> commands = velmora::net::registeredCommands();
    if (size == 0 || commands.empty()) return 0;
    const std::string_view command = commands[data[0] % commands.size()];
    const auto reply = engine::Json::parse(fuzz::text(data + 1, size - 1));
    if (!reply) return 0;
    // Each input meets a player of its own: what the last one put in the bag, the letters or the lists is gone, so
    // that the player's data does not grow from input to input, and an input that fails fails alone as well.
    engine::resetSingletons();
    velmora::Framework::shared().setStateManager(std::make_unique<NoScreens>());
    if (const velmora::net::ReplyParser parse = velmora::net::findReplyParser(command)) parse(*reply);
    return 0;
}
