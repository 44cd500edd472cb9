// What a player does: touches, and waiting for screens. Each throws a CommandError that says what it found instead.
#pragma once

#include "host/drive/Game.h"

namespace host {

// The top dialog, or else the state.
std::string topScreen(const Json& status);
// For messages: the state and the dialogs, and then also the texts.
std::string describeScreens(const Game& game);
std::string describeView(const Game& game);

// The library's description of the match at that index, which later queries then refer to.
Json find(const Game& game, Json target, int index = 0);
void tapTarget(Game& game, const Json& target, int index = 0);
void tapPixel(Game& game, const Json& pixel);
void drag(Game& game, const Json& fromPixel, const Json& toPixel);

void waitForScreen(Game& game, const std::string& name, double seconds);
// From the login screen to the world map.
void enterGame(Game& game);

} // namespace host
