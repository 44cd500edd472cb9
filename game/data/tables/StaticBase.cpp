/*
 * Runs all the static tables through one reading, either of the shipped files or of the downloaded
 * ones. A reading of the downloads belongs after one of the shipped files, because it replaces
 * only what its files contain.
 */
#include "game/data/tables/StaticBase.h"

#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticConversation.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticRole.h"
#include "game/data/tables/StaticShop.h"

namespace velmora {

void parseStaticTables(bool shipped) {
    StaticGlobal& global = StaticGlobal::shared();
    StaticDungeon::shared().parse(shipped);
    global.parse(shipped);
    StaticItem::shared().parse(shipped);
    StaticShop::shared().parse(shipped);
    StaticRole::shared().parse(shipped);
    StaticConversation::shared().parse(shipped);
    StaticChallenge::shared().parse(shipped);
    // Broadcasts and events have no part in the shipped pass, so below this line `shipped` is
    // always false.
    if (shipped) return;
    global.parseBroadcastForAll(shipped);
    global.parseBroadcast(shipped);
    global.parseEventForAll(shipped);
    global.parseEvent(shipped);
}

} // namespace velmora
