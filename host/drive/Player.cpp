/*
 * Turns a player's intentions into touches and frames: targets are looked up through game.ask,
 * pressed with velmora_touch, and released after at least one frame. Looking up a target comes
 * before any touch, so a target that isn't visible throws with no finger down. Waiting polls the
 * status frame by frame, and the way in from the login screen is a loop that looks at the top
 * screen and taps the button listed for it. Failures surface as CommandError with a description of
 * the screen, which the login loop catches and retries.
 */
#include "host/drive/Player.h"

#include <algorithm>

namespace host {

namespace {

constexpr int kDragFrames = 20, kRestFrames = 12;

// The way in: what to tap on each screen that may come up before the world map.
const std::map<std::string, const char*> kWayIn{
    {"LoginScene", "onBtnEnter"},     {"DlgNotice", "onBtnClose"},    {"LoginRewardDialog", "onBtnClose"},
    {"ActivityDialog", "onBtnClose"}, {"CaptionDialog", "onBtnSkip"}, {"GenderScene", "onBtnEnter"},
};
// What the login reward's claim opens over it, and how each is closed.
const std::map<std::string, const char*> kAfterLoginReward{
    {"AlertDialog", "onOkBtnClick"},
    {"AwardEquipDialog", "onCloseBtnClick"},
};
constexpr const char* kLoginReward = "LoginRewardDialog";
constexpr const char* kWorldMap = "BigMapScene";
constexpr const char *kNaming = "GenderScene", *kDrawName = "onBtnRand";
// `until -`: whatever the state, once no dialog is open.
constexpr std::string_view kNoDialog = "-";
// Together with the step limit below this gives the way in 80 x 0.5 = 40 seconds.
constexpr double kEnterStepSeconds = 0.5;
constexpr int kMostEnterSteps = 80;

void touch(VelmoraTouch phase, const Json& pixel) {
    velmora_touch(phase, pixel["x"].asFloat(), pixel["y"].asFloat());
}

// The frame before the release lets the game see the finger down, or at its last position, before
// it goes up. Every touch that isn't cancelled ends here.
void lift(Game& game, const Json& pixel) {
    game.runFrame();
    touch(VELMORA_TOUCH_ENDED, pixel);
    game.settle();
}

} // namespace

// The list of dialogs runs from bottom to top, so its last entry is the one that covers the
// others.
std::string topScreen(const Json& status) {
    const Json::Array& dialogs = status["dialogs"].elements();
    return (dialogs.empty() ? status["state"] : dialogs.back()).asString();
}

std::string describeScreens(const Game& game) {
    const Json status = game.ask("status");
    return fmt::format("the state is {}, the dialogs are {}{}", status["state"].toString(),
                       status["dialogs"].toString(), status["waiting"].asBool() ? ", a request is waiting" : "");
}

std::string describeView(const Game& game) {
    return fmt::format("{}, the texts are {}", describeScreens(game), game.ask("look")["texts"].toString());
}

// The target is taken by value because the index is written into it; the caller's copy stays as it
// was. An answer with a pixel is a match that can be touched.
Json find(const Game& game, Json target, int index) {
    const std::string wanted = target.has("name") ? target["name"].asString() : target["text"].toString();
    target.set("index", index);
    Json found = game.ask("aim", target);
    if (found.has("pixel")) return found;
    // Matches exist, but not at this index: asking for index 2 when the count is 2 reports "only
    // 2". A count of zero goes on to the longer message.
    if (const int count = found["count"].asInt()) throw CommandError("only {} of {} can be seen", count, wanted);

    std::set<std::string> names;
    const Json view = game.ask("look");
    for (const Json& button : view["buttons"].elements())
        names.insert({button["name"].asString(), button["action"].asString()});
    // A button lacking a name or an action adds an empty string, which would show as a gap in the
    // list.
    names.erase("");
    throw CommandError("{} is not visible; {}, the buttons are [{}]", wanted, describeView(game),
                       fmt::join(names, ", "));
}

// The touch is confirmed while the finger is still down. If that is refused, the touch is
// cancelled rather than ended, so no finger stays down for the next command, and the error is
// thrown on with the screens added.
void tapTarget(Game& game, const Json& target, int index) {
    const Json pixel = find(game, target, index)["pixel"];
    touch(VELMORA_TOUCH_BEGAN, pixel);
    try {
        game.ask("confirmTouch");
    } catch (const CommandError& miss) {
        touch(VELMORA_TOUCH_CANCELLED, pixel);
        throw CommandError("{}; {}", miss.what(), describeScreens(game));
    }
    lift(game, pixel);
}

// Presses a bare position, so there is no target to confirm.
void tapPixel(Game& game, const Json& pixel) {
    touch(VELMORA_TOUCH_BEGAN, pixel);
    lift(game, pixel);
}

void drag(Game& game, const Json& fromPixel, const Json& toPixel) {
    touch(VELMORA_TOUCH_BEGAN, fromPixel);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        const auto along = [&](const char* axis) {
            // Equal steps along a straight line: from 100 to 200, frame 5 of 20 is at 125, and
            // frame 20 is exactly at the end.
            return std::lerp(fromPixel[axis].asDouble(), toPixel[axis].asDouble(), 1.0 * frame / kDragFrames);
        };
        touch(VELMORA_TOUCH_MOVED, {{"x", along("x")}, {"y", along("y")}});
        game.runFrame();
    }
    // The finger rests before it lifts, so that a list stays where the script has put it.
    for (int frame = 0; frame < kRestFrames; ++frame) game.runFrame();
    lift(game, toPixel);
}

// The screen is checked before a frame runs and before the deadline is tested, so a screen that is
// already there returns at once, and zero seconds still means one look. Time is the game's own
// clock.
void waitForScreen(Game& game, const std::string& name, double seconds) {
    for (const double end = game.now() + seconds;; game.runFrame()) {
        const Json status = game.ask("status");
        const bool reached = name == kNoDialog ? status["dialogs"].elements().empty() : topScreen(status) == name;
        // A screen that is up while a request is pending doesn't count yet.
        if (reached && !game.isWaiting(status)) return;
        if (game.now() >= end) throw CommandError("no {} after {} s; {}", name, seconds, describeView(game));
    }
}

// Whether the top dialog lies right over the login reward.
bool isOverLoginReward(const Json& status) {
    // The reward has to be second from the top. Without this check an alert of some other origin
    // would be accepted too.
    const Json::Array& dialogs = status["dialogs"].elements();
    return dialogs.size() >= 2 && dialogs[dialogs.size() - 2].asString() == kLoginReward;
}

void enterGame(Game& game) {
    // Until the world map is built, the way in ends where the loader hands over to it.
    const Json built = game.ask("screens")["built"];
    const bool hasWorldMap =
        std::ranges::any_of(built.elements(), [](const Json& name) { return name.asString() == kWorldMap; });
    std::string lastMiss;
    int namingTries = 0;
    for (int step = 0; step < kMostEnterSteps; ++step) {
        game.run(kEnterStepSeconds);
        const Json status = game.ask("status");
        // Waiting uses up a step as well, so a request that never ends can't hold the loop
        // forever.
        if (game.isWaiting(status)) continue;
        if (topScreen(status) == kWorldMap) return;
        if (!hasWorldMap && status["entered"].asBool() && status["dialogs"].elements().empty()) return;
        const auto way = kWayIn.find(topScreen(status));
        const auto afterClaim = kAfterLoginReward.find(topScreen(status));
        // The counter moves only on the name screen: tries 0, 2 and 4 press enter, tries 1 and 3
        // draw a name. A screen that neither table knows is left alone and looked at again in the
        // next step.
        try {
            // A name that the server has taken stays on the name screen: the player draws another.
            if (topScreen(status) == kNaming && namingTries++ % 2 == 1)
                tapTarget(game, {{"name", kDrawName}});
            else if (way != kWayIn.end())
                tapTarget(game, {{"name", way->second}});
            else if (afterClaim != kAfterLoginReward.end() && isOverLoginReward(status))
                tapTarget(game, {{"name", afterClaim->second}});
        } catch (const CommandError& miss) {
            // Only the latest miss is kept, for the final message.
            lastMiss = fmt::format(" (the last tap that failed: {})", miss.what()); // the screen may not be ready yet
        }
    }
    throw CommandError("the world map was not reached; {}{}", describeView(game), lastMiss);
}

} // namespace host
