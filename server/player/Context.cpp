/*
 * Frames a command: `enter` loads the character and brings it up to date, the rules then change
 * it, and `save` writes it back if it differs.
 */
#include "server/player/Context.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"

namespace server {

int gidOf(int uid) {
    constexpr int kFirstRealGid = 10000; // Simulated players lie below.
    return kFirstRealGid + uid;
}

Context::Context(World& shared, Params given, int accountId)
    : world(shared), tables(shared.tables), store(shared.store), params(std::move(given)), now(shared.now()),
      random(shared.settings.seed, shared.store.get("sequence", "dice").asInt()), uid(accountId) {}

void Context::enter() {
    mSaved = store.get("player", std::to_string(gidOf(uid)));
    const Json& saved = mSaved;
    player = fromSaved<Player>(saved);
    const bool newDay = player.day < now.day();
    if (newDay) {
        player.day = now.day();
        player.daily = {};
    }
    if (saved.isNull()) {
        // Set before the stocks run, since they work on this character; `save` also skips a player
        // whose gid is 0.
        player.gid = gidOf(uid);
        player.createTime = now.seconds;
        for (const auto& [preset, stock] : rules().stocks)
            if (preset <= world.settings.preset) stock(*this);
    }
    // Follows the stocks, because energy refill depends on the character's battle values.
    regenerate(*this);
    if (newDay) rules().newDay(*this);
    rules().catchUp(*this);
}

void Context::save() {
    if (player.gid == 0) return;
    // Most commands only read: a character that is as it was loaded is not written again.
    if (Json now = toSaved(player); now != mSaved) store.put("player", std::to_string(player.gid), now);
    // Moves on the sequence that seeds the dice in the constructor, even when the character is
    // unchanged.
    store.next("dice");
}

void Context::report(Deed deed, int count, int subject) {
    rules().deeds(*this, {deed, count, subject});
}

} // namespace server
