// The test controls that belong to no feature: the clock, what replies announce, and a player's belongings.
#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/player/Sync.h"

namespace server {
namespace {

// Pairs the names used in requests with the currencies, which are often called something else, as
// "pvpCoin" and Honour. The size is written out, so it has to grow with the list.
constexpr std::array<std::pair<const char*, Currency>, 9> kCurrencies{{{"coin", Currency::Coins},
                                                                       {"money", Currency::Gems},
                                                                       {"energy", Currency::Energy},
                                                                       {"power", Currency::Power},
                                                                       {"technologyPoint", Currency::TechPoints},
                                                                       {"wishPoint", Currency::WishPoints},
                                                                       {"lotteryFree", Currency::Tickets},
                                                                       {"pvpCoin", Currency::Honour},
                                                                       {"wbCoin", Currency::BossPoints}}};
constexpr std::array kStagedAsGiven{"update", "notice", "servers", "iplist"};

Json setClock(Context& c) {
    // Serves both "now" and "advance". "now" sets an absolute time and wins if both are posted;
    // "advance" is added to the time of this command.
    c.world.setNow(c.params.has("now") ? c.params.integer("now") : c.now.seconds + c.params.integer("advance"));
    return {{"now", c.world.now().seconds}};
}

Json stage(Context& c) {
    // Copies whichever of the keys are present, not only the one that caused the call. If several
    // are posted, running again stores the same values.
    for (const char* key : kStagedAsGiven)
        if (c.params.has(key)) c.world.staged[key] = c.params.json()[key];
    return {};
}

Json grantThings(Context& c) {
    const Params things = c.params.object("grant");
    // Counts the keys that are understood, each has() adding 0 or 1. The total must equal the size
    // of the object, so a misspelt key is refused instead of ignored: "coin" with "itmes" counts 1
    // of 2.
    std::size_t known = things.has("exp") + things.has("items") + things.has("pieces");
    for (const auto& [key, currency] : kCurrencies) {
        if (!things.has(key)) continue;
        grant(c, currency, things.integer(key));
        ++known;
    }
    require(known == things.json().size());
    if (things.has("exp")) grantExp(c, things.integer("exp"));
    for (const auto& [id, count] : things.pairs("items")) grantItem(c, id, count);
    for (const int templateId : things.integers("pieces")) grantPiece(c, templateId);
    return {};
}

/// Overwrites fields of the saved player.
Json setFields(Context& c) {
    const Params fields = c.params.object("set");
    // Works on the saved form, so fields go by their saved names.
    Json saved = toSaved(c.player);
    for (const auto& [key, value] : fields.json().members()) {
        // Only an existing field may be overwritten; a new name is refused before the player is
        // replaced.
        require(saved.has(key));
        // Energy and power are posted as plain numbers but saved as records. The new record holds
        // the points alone, so whatever else was saved in it is dropped.
        saved[key] = key == "energy" || key == "power" ? Json{{"points", fields.integer(key)}} : value;
    }
    c.player = fromSaved<Player>(saved);
    // Runs on the replaced player, so that energy and power are brought up to date from the new
    // values before the command goes on.
    regenerate(c);
    return {};
}

const Feature feature([](Rules& rules) {
    // The clock and the staged values are registered as plain controls, which need no player,
    // while "grant" and "set" work on one.
    rules.control("now", setClock);
    rules.control("advance", setClock);
    for (const char* key : kStagedAsGiven) rules.control(key, stage);
    rules.playerControl("grant", grantThings);
    rules.playerControl("set", setFields);
    // Registered as reading, so that looking at a player does not change what happens next. The
    // identity fields are merged in beside the balances.
    rules.readingControl("player", [](Context& c) -> Json {
        return {{"player", playerData(c)["player"]["info"].merge(baseJson(c.player))}};
    });
});

} // namespace
} // namespace server
