/*
 * Collects what features plug in: each Feature object hands the one registry to its function while
 * it is constructed, and rules() then gives read-only access.
 */
#include "server/player/Rules.h"

namespace server {
namespace {

Rules& registry() {
    // Built on first use, since Feature objects in different source files are constructed in no
    // fixed order.
    static Rules all;
    return all;
}

template <class Entry>
void addOnce(std::map<std::string, Entry>& entries, const std::string& name, Entry entry) {
    // emplace() leaves an existing entry alone and reports false. The three kinds of control share
    // one map, so a key can belong to only one of them.
    if (!entries.emplace(name, entry).second) throw std::logic_error("two features define " + name);
}

} // namespace

void Rules::command(const std::string& name, Handler run, CommandKind kind) {
    addOnce(commands, name, {run, kind});
}

void Rules::control(const std::string& key, Handler run) {
    addOnce(controls, key, {run, false});
}

void Rules::playerControl(const std::string& key, Handler run) {
    addOnce(controls, key, {run, true});
}

void Rules::readingControl(const std::string& key, Handler run) {
    addOnce(controls, key, {run, true, true});
}

void Rules::stock(Preset preset, void (*give)(Context&)) {
    stocks.emplace(preset, give);
}

void Rules::baseStock(Preset preset, void (*give)(Context&)) {
    // The hint puts the entry ahead of those with an equal preset, where stock() adds behind them.
    stocks.emplace_hint(stocks.lower_bound(preset), preset, give);
}

const Rules& rules() {
    return registry();
}

Feature::Feature(void (*plugIn)(Rules&)) {
    plugIn(registry());
}

} // namespace server
