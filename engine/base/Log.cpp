/*
 * Passes messages to the sink, or to standard error without one, and keeps the content errors both
 * to drop repeats and to hand them over later.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine::log {
namespace {

Sink gsSink;
std::vector<std::string> gsContentErrors;

} // namespace

void setSink(Sink sink) {
    gsSink = std::move(sink);
}

void write(Level level, const std::string& message) {
    if (level == Level::ContentError) {
        // The same fault met on every frame is told once.
        if (std::ranges::find(gsContentErrors, message) != gsContentErrors.end()) return;
        gsContentErrors.push_back(message);
    }
    if (gsSink) return gsSink(level, message);
    if (level == Level::Info) return;
    std::fprintf(stderr, "%s: %s\n", level == Level::Warning ? "warning" : "content error", message.c_str());
}

// Emptying the list also lets an error that was already told be told again.
std::vector<std::string> takeContentErrors() {
    return std::exchange(gsContentErrors, {});
}

} // namespace engine::log
