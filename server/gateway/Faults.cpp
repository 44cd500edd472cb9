/*
 * Keeps a queue of ordered failures in `world.staged` and hands them out as commands arrive. The
 * gateway calls `takeFault` first, then `faultInsteadOfCommand` to learn whether to skip the
 * command, and passes the finished reply through `withFault`.
 */
#include "server/gateway/Faults.h"

#include "server/player/Rules.h"

namespace server {
namespace {

constexpr int kLongestDelayMs = 30000;

Response dropped() {
    return {.status = kUnavailable, .body = "dropped", .cutOff = true};
}

Json order(Context& c) {
    // The checks come before the push, so a refused order leaves the queue as it was.
    const Params& p = c.params;
    if (p.has("drop")) require(p.text("drop") == "request" || p.text("drop") == "reply");
    if (p.has("http")) p.integer("http", kBadRequest, 599);
    if (p.has("delay")) p.integer("delay", 0, kLongestDelayMs);
    c.world.staged["faults"].push(Json(p.json()).merge({{"times", p.has("times") ? p.integer("times", 1) : 1}}));
    return {};
}

Json cancel(Context& c) {
    c.world.staged.erase("faults");
    return {};
}

const Feature feature([](Rules& rules) {
    for (const char* key : {"drop", "http", "cut", "error", "delay"}) rules.control(key, order);
    rules.control("heal", cancel);
});

} // namespace

Json takeFault(World& world, const std::string& command) {
    Json taken;
    Json waiting;
    // Works on copies and rebuilds the queue, which keeps the order of those that still wait.
    for (Json fault : world.staged["faults"].elements()) {
        // Only the first match is taken, and a fault without "cmd" fits any command.
        if (taken.isNull() && (!fault.has("cmd") || fault["cmd"] == command)) {
            fault["times"] = fault["times"].asInt() - 1;
            taken = fault;
        }
        // A fault ordered for 2 times stays with 1 left, and the next match removes it.
        if (fault["times"].asInt() > 0) waiting.push(fault);
    }
    world.staged["faults"] = waiting;
    return taken;
}

std::optional<Response> faultInsteadOfCommand(const Json& fault) {
    if (fault["drop"] == "request") return dropped();
    if (fault.has("http")) return Response{fault["http"].asInt()};
    return std::nullopt;
}

Response withFault(const Json& fault, Response response) {
    // The command has already run by now, so its effects remain and only the reply is lost.
    if (fault["drop"] == "reply") return dropped();
    response.cutOff = fault["cut"].asBool();
    response.delayMs = fault["delay"].asInt();
    return response;
}

} // namespace server
