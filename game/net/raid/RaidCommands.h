// Raids: the goblins that appear on stages of the world map, the list of those that can be fought, their damage
// rankings and the helpers who can be called in.
#pragma once

#include <vector>

#include "engine/base/Json.h"

namespace velmora {

// Sent by the global observer in the background when the raid list's countdown runs out.
void getGoblinList();
void getGoblinFightList();
// The goblin that the hero met on the map; its fields in the tower run describe it.
void goblinFightBoss(int type, int stage);
// A fighter of the raid list; the dialog stores its stage as the tower run's `stageId` first.
void goblinFightBossByIndex(int index, int type);
void getGoblinHurtList(int index);
void getGobelinHelperList(int index, int type);
void inviteGoblinHelper(int index, const std::vector<int>& helpers);
void getGoblinReward(int index);

namespace net {

// [_, [[stage, type], …]]: the goblins waiting on the map.
void _readGoblinList(const engine::Json& list);
// The raids that can be fought: the dead first, then the living, each in the server's order.
void _readGoblinFightList(const engine::Json& list);

} // namespace net
} // namespace velmora
