// Mop-up: replaying cleared stages at once, and buying more mop-ups.
#pragma once

namespace velmora {

// `sellBlue`, `sellYellow` and `boxType` are the dialog's settings as the player left them; `times` is 1 or 10.
void dungeonCleanOutByTimes(int stage, int sellBlue, int sellYellow, int boxType, int times);
// 1 or 10.
void buyDungeonCleanOutTimes(int num);

} // namespace velmora
