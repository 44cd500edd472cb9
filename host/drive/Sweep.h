// Opens screens by name and checks them.
#pragma once

#include "host/drive/Game.h"

namespace host {

// With the sample arguments that its feature has registered.
void openScreen(Game& game, const std::string& name);
void saveShot(Game& game, const std::filesystem::path& file);
// The lessons' rules, held after each screen that a command opens as after each command: throws a LessonTrap.
void holdOpenings(Game& game);
// Throws a LessonTrap for what the library's `openings` reports: a trap, or a shortcut past a step's action.
void holdLessonRules(const Json& openings);
// Draws the present screen, and returns its faults with the content errors so far.
std::vector<std::string> takeFaults(Game& game);
// Returns the faults of the screen that is open, which has come to rest.
using ScreenFaults = std::vector<std::string> (*)(Game& game, const std::string& name);
// Enters the game, and opens and checks each screen; without names, all that are built. Returns those names.
std::vector<std::string> sweep(Game& game, std::vector<std::string> names, ScreenFaults faults = nullptr);

} // namespace host
