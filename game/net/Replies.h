// The dispatch table of server replies. Each feature's command file registers the parsers of its own commands once:
// `NET_REPLIES(Dungeon, {{"DungeonStart", &parseDungeonStart}, {"DungeonFinish", &parseDungeonFinish}});`
#pragma once

#include <any>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace velmora::net {

using engine::Json;

// Reads a success's "data" into the player state, then posts the command's name.
using ReplyParser = void (*)(const Json& data);

// A reply whose reading grows with a list it carries may also be read in two halves. `read` makes values of the
// "data" and runs on the HTTP client's worker, so it touches no state (no proxy, no table, no notification); `take`
// puts them into the player state on the game thread and leaves in `read` what they replaced, which the worker then
// frees with the answer. `parse` stays for an answer that was not read ahead, and is best written as the two halves.
using ReplyReader = std::any (*)(const Json& data);
using ReplyTaker = void (*)(const Json& data, std::any& read);

struct ReplyRoute {
    std::string_view cmd;
    ReplyParser parse;
    ReplyReader read = nullptr;
    ReplyTaker take = nullptr;
};

// The parser of a reply read in halves, for an answer that was not read ahead: its taker reads it all.
template <ReplyTaker take>
void parseWhole(const Json& data) {
    std::any none;
    take(data, none);
}

// A command registered twice is a programming error, reported in the log; the first parser stays.
bool registerReplies(std::initializer_list<ReplyRoute> routes);

// Null for a command that no feature parses.
ReplyParser findReplyParser(std::string_view cmd);
// The halves of a command read ahead; null for one that is read only by its parser.
ReplyReader findReplyReader(std::string_view cmd);
ReplyTaker findReplyTaker(std::string_view cmd);
// Every command that a feature parses, in byte order.
std::vector<std::string_view> registeredCommands();

// Members of the whole player data ("GameLoad", "GetSelfInfo") or of the "Async" reply that a feature reads itself.
// They run after the shared members are read, in no fixed order among themselves.
enum class DataSection { PlayerData, Async };

bool registerDataReader(DataSection section, ReplyParser reader);
void readDataSection(DataSection section, const Json& data);

} // namespace velmora::net

#define NET_DATA_READER(Feature, section, reader)                                                                      \
    [[maybe_unused]] static const bool kDataReader##Feature =                                                          \
        ::velmora::net::registerDataReader(::velmora::net::DataSection::section, reader)

#define NET_REPLIES(Feature, ...)                                                                                      \
    [[maybe_unused]] static const bool kReplies##Feature = ::velmora::net::registerReplies(__VA_ARGS__)
