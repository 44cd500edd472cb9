/*
 * Runs the peer engine through the shell and reads its frame times back from a pipe, answering
 * nothing when the peer is not found, cannot be started or prints no line that matches the
 * request.
 */
#include "tests/bench/PeerSprites.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace bench {
namespace {

bool peerInstalled() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && std::filesystem::exists(std::filesystem::path(folder) / "love")) return true;
    return false;
}

} // namespace

std::optional<FrameTimes> peerSpriteFrame(int count, const SpriteRace& race) {
    // Looked up once per process, so a PATH changed later goes unnoticed.
    static const bool installed = peerInstalled();
    if (!installed) return {};
    // Its own GLES context on the same software rasteriser, with no window on screen and no sound device.
    const std::string way = race.name();
    const std::string command = "SDL_VIDEODRIVER=offscreen LOVE_GRAPHICS_USE_OPENGLES=1 love '" VELMORA_PEER_SPRITES
                                "' " +
                                std::to_string(count) + " " + way + " 2>/dev/null";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    if (!output) return {};
    int seen = 0;
    char said[32];
    FrameTimes times{};
    std::optional<FrameTimes> frame;
    // Scanning stops at the first line that lacks one of the four fields; of the lines that echo
    // both the count and the way asked for, the last wins.
    while (std::fscanf(output.get(), "sprites %d %31s %lf %lf\n", &seen, said, &times.ms, &times.cpuMs) == 4)
        if (seen == count && std::string_view(said) == way) frame = times;
    return frame;
}

} // namespace bench
