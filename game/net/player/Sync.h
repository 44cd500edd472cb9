// Readers of the player data and of the smaller replies that refresh it.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/Json.h"

namespace velmora {

// The downloadable tables and texts, in the order in which they are versioned.
extern const std::array<std::string_view, 38> kConfigFiles;
// The last four of them: the broadcasts and events, versioned also by "Async".
extern const std::array<std::string_view, 4> kEventFiles;

// The whole player data of "GameLoad" and "GetSelfInfo".
void _parseSelfInfo(const engine::Json& data);
// What any reply but a login's may carry: "asyncTaskInfo".
void _readSynch(const engine::Json& data);
void _readXMLVersion(const engine::Json& ftime);
void _readGuide(const engine::Json& guide);
void _readBroadcast(const engine::Json& notices);
void _readCampaign(const engine::Json& campaign);
// Asks the store for the prices of the gem packs that the player may still buy.
void getPurchaseItemList();

} // namespace velmora
