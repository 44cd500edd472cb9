/*
 * Maps each command to the functions that read its reply, and each data section to its extra
 * readers. The feature files fill both maps through the registering functions while static objects
 * are being built, and the client looks its replies up here afterwards. A command without a route
 * gives null, and a section without readers does nothing.
 */
#include "game/net/Replies.h"

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace velmora::net {

namespace {

// Made on first use, since the feature files register while static objects are being built.
std::map<std::string, ReplyRoute, std::less<>>& table() {
    static std::map<std::string, ReplyRoute, std::less<>> routes;
    return routes;
}

// The pointer stays valid, since map nodes do not move and no route is ever removed.
const ReplyRoute* find(std::string_view cmd) {
    auto found = table().find(cmd);
    return found == table().end() ? nullptr : &found->second;
}

std::vector<ReplyParser>& readers(DataSection section) {
    static std::map<DataSection, std::vector<ReplyParser>> sections;
    return sections[section];
}

} // namespace

bool registerDataReader(DataSection section, ReplyParser reader) {
    readers(section).push_back(reader);
    return true;
}

void readDataSection(DataSection section, const Json& data) {
    for (const ReplyParser reader : readers(section)) reader(data);
}

bool registerReplies(std::initializer_list<ReplyRoute> routes) {
    for (const ReplyRoute& route : routes) {
        // Halves come in pairs, or not at all.
        if (static_cast<bool>(route.read) != static_cast<bool>(route.take))
            engine::log::warning("the reply of {} has one half of a reading ahead; it is read by its parser",
                                 route.cmd);
        // The key is a copy, but the route keeps a view of `cmd`, so that text must outlive the
        // table.
        const ReplyRoute kept = route.read && route.take ? route : ReplyRoute{route.cmd, route.parse};
        if (!table().emplace(std::string(route.cmd), kept).second)
            engine::log::warning("the reply of {} has two parsers", route.cmd);
    }
    // The result is always true; it exists so that `NET_REPLIES` can run this as a static's
    // initialiser.
    return true;
}

ReplyParser findReplyParser(std::string_view cmd) {
    const ReplyRoute* route = find(cmd);
    return route ? route->parse : nullptr;
}

ReplyReader findReplyReader(std::string_view cmd) {
    const ReplyRoute* route = find(cmd);
    return route ? route->read : nullptr;
}

ReplyTaker findReplyTaker(std::string_view cmd) {
    const ReplyRoute* route = find(cmd);
    return route ? route->take : nullptr;
}

std::vector<std::string_view> registeredCommands() {
    std::vector<std::string_view> names;
    for (const auto& [name, parse] : table()) names.push_back(name);
    return names;
}

} // namespace velmora::net
