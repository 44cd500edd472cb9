// The store's side of the books, for tests: which of the named orders were credited, and to whom.
#include "server/base/Secrets.h"
#include "server/player/Rules.h"

namespace server {
namespace {

/// {"ledger": [ORDER…]} answers, for each order, the game id it was credited to, or null for none.
Json ledger(Context& c) {
    Json credited = Json::object();
    for (const Json& order : c.params.json()["ledger"].elements()) {
        const std::string& id = order.asText();
        credited[id] = c.store.get("receipt", secrets::digest("receipt", id));
    }
    return {{"credited", credited}};
}

const Feature feature([](Rules& rules) { rules.control("ledger", ledger); });

} // namespace
} // namespace server
