// All that is fetched by GET: versioned files, the speed test, the status notice and the maintenance pages.
#pragma once

#include "server/gateway/Http.h"
#include "server/world/World.h"

namespace server {

/// The path is only ever compared with known addresses; no part of it reaches the file system.
Response download(World& world, std::string_view path);
/// The base of "<language>/maintain.html" and "<language>/update.html".
std::string pagesUrl(const World& world);

} // namespace server
