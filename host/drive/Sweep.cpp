/*
 * Opens screens by name and gathers what is wrong with them. sweep brings the game to the world
 * map, opens a screen, lets it run for a moment, collects its faults and then holds the lesson
 * rules. An ordinary fault is noted under the screen's name and the sweep goes on, so that one
 * error at the end lists them together. A LessonTrap ends the sweep at once.
 */
#include "host/drive/Sweep.h"

#include "host/drive/Player.h"

namespace host {

namespace {

constexpr const char *kLogin = "LoginScene", *kWorldMap = "BigMapScene";
constexpr double kEntranceSeconds = 1; // long enough for a screen to have come to rest

void sweepScreen(Game& game, const std::string& name) {
    openScreen(game, name);
    game.run(kEntranceSeconds);
    const GameSetup& setup = game.setup();
    const Device& device = setup.device;
    if (!setup.shots.empty())
        saveShot(game,
                 setup.shots / fmt::format("{}-{}-{}x{}.png", name, device.language, device.width, device.height));
}

} // namespace

void openScreen(Game& game, const std::string& name) {
    for (const bool more : {false, true}) {
        // Asked first with more false, then with more true, and settled after each, before the
        // screen itself is opened.
        game.ask("prepare", {{"name", name}, {"more", more}});
        game.settle();
    }
    game.ask("open", {{"name", name}});
    game.settle();
}

void holdLessonRules(const Json& openings) {
    // Anything but a string counts as no fault. When both are reported, the trap is the one
    // thrown.
    for (const char* kind : {"trap", "shortcut"})
        if (const Json& fault = openings[kind]; fault.isString()) throw LessonTrap(kind, fault.asString());
}

void holdOpenings(Game& game) {
    holdLessonRules(game.ask("openings"));
}

void saveShot(Game& game, const std::filesystem::path& file) {
    const HeadlessSurface& surface = game.surface();
    velmora_draw();
    std::error_code error;
    // A failure here is not thrown: it shows when the picture cannot be written, and so ends as a
    // CommandError.
    create_directories(file.parent_path(), error);
    if (!surface.savePng(file)) throw CommandError("cannot write {}", file.string());
}

std::vector<std::string> takeFaults(Game& game) {
    game.surface();
    velmora_draw(); // some content errors show only when drawn
    const Json report = game.ask("check");
    // Taken after the draw and the check, so that errors they add are included. The exchange
    // empties the list, or the next screen would be blamed for them again.
    std::vector<std::string> faults = std::exchange(game.contentErrors, {});
    for (const Json& fault : report["faults"].elements()) faults.push_back(fault.asString());
    return faults;
}

std::vector<std::string> sweep(Game& game, std::vector<std::string> names, ScreenFaults faults) {
    const Json::Array built = game.ask("screens")["built"].elements();
    if (names.empty()) std::ranges::transform(built, std::back_inserter(names), &Json::asString);
    // The login screen logs in anew, so it comes last.
    std::stable_partition(names.begin(), names.end(), [](const std::string& name) { return name != kLogin; });
    // A build without both screens has no game to enter, so its screens are opened directly,
    // without the world map in between.
    const bool hasGame = std::ranges::count(built, Json(kLogin)) && std::ranges::count(built, Json(kWorldMap));
    if (hasGame && game.ask("status")["state"] == Json(kLogin)) enterGame(game);

    std::vector<std::string> found;
    for (const std::string& name : names) {
        try {
            game.ask("closeDialogs");
            // Starts from the world map again, whatever state the previous screen left behind.
            if (hasGame && game.ask("status")["state"] != Json(kWorldMap)) openScreen(game, kWorldMap);
            sweepScreen(game, name);
            for (const std::string& fault : faults ? faults(game, name) : takeFaults(game))
                found.push_back(fmt::format("{}: {}", name, fault));
            holdOpenings(game);
        } catch (const LessonTrap& trap) {
            // This handler must stay before the one for CommandError, the base class, which would
            // otherwise note the trap as an ordinary fault and go on.
            throw CommandError("{}: {}", name, trap.what()); // at once, on the screen that shows it
        } catch (const CommandError& error) {
            found.push_back(fmt::format("{}: {}", name, error.what()));
        }
    }
    if (!found.empty()) throw CommandError("{}", fmt::join(found, "\n"));
    return names;
}

} // namespace host
