/*
 * Keeps the server's clock as elapsed() plus an offset, which setNow() picks so that now() gives
 * the wanted second at once.
 */
#include "server/world/World.h"

#include <ctime>

namespace server {

World::World(Settings given) : settings(std::move(given)), tables(settings.assets), store(settings.data) {
    if (settings.startTime) setNow(*settings.startTime);
}

Time World::now() const {
    return {elapsed() + mOffset};
}

void World::setNow(Int seconds) {
    mOffset = seconds - elapsed();
}

Int World::elapsed() const {
    return settings.controls && settings.startTime ? 0 : std::time(nullptr);
}

} // namespace server
