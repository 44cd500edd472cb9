/*
 * Draws the open screen on either side of a context loss, reads the pixels back both times and
 * turns what differs, along with the game's own errors, into fault texts.
 */
#include "host/drive/ContextSweep.h"

#include "host/drive/Sweep.h"

namespace host {

namespace {

constexpr int kBytesPerPixel = 4;

struct Difference {
    int pixels = 0, firstX = 0, firstY = 0;
};

Difference compare(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after, int width) {
    Difference difference;
    // Only the length both pictures share is compared, so a change of size is left for the caller
    // to catch.
    for (std::size_t at = 0; at + kBytesPerPixel <= std::min(before.size(), after.size()); at += kBytesPerPixel) {
        if (std::equal(before.begin() + at, before.begin() + at + kBytesPerPixel, after.begin() + at)) continue;
        // Later differences are counted but leave the first one's position alone.
        if (difference.pixels++ > 0) continue;
        const auto pixel = static_cast<int>(at / kBytesPerPixel);
        // At width 100, byte 1000 is pixel 250, hence column 50 of row 2.
        difference.firstX = pixel % width;
        difference.firstY = pixel / width;
    }
    return difference;
}

} // namespace

std::vector<std::string> contextFaults(Game& game, const std::string& name) {
    std::vector<std::string> faults = takeFaults(game);
    const GameSetup& setup = game.setup();
    const auto shot = [&](const char* when) {
        return setup.shots / fmt::format("{}-{}-{}x{}-{}.png", name, setup.device.language, setup.device.width,
                                         setup.device.height, when);
    };
    velmora_draw();
    const std::vector<std::uint8_t> before = game.surface().readPixels();
    if (!setup.shots.empty()) game.surface().savePng(shot("before"));

    game.loseContext();
    velmora_draw();
    const std::vector<std::uint8_t> after = game.surface().readPixels();
    // Taken after the redraw, so errors it raised are included; the exchange empties the game's
    // list, so a later call does not report them twice.
    for (std::string& error : std::exchange(game.contentErrors, {})) faults.push_back(std::move(error));
    const Difference difference = compare(before, after, game.surface().width());
    if (difference.pixels == 0 && before.size() == after.size()) return faults;
    faults.push_back(fmt::format("{} pixels differ once the context is made anew, the first at {},{} from the top left",
                                 difference.pixels, difference.firstX, difference.firstY));
    if (!setup.shots.empty()) game.surface().savePng(shot("after"));
    return faults;
}

} // namespace host
