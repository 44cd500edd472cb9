#include "host/drive/PlayThrough.h"

#include <regex>

namespace host {

namespace {

// A climb that clears no stage in so many looks is stuck.
constexpr int kMostStepsPerClear = 600;
constexpr double kStepSeconds = 0.5;
constexpr int kLayoutWidth = 640, kLayoutHeight = 960;
// Below this the next stage may not be affordable; the player waits until the energy is full again.
constexpr int kLeastEnergy = 8;
constexpr double kSecondsPerEnergy = 5 * 60;

// How each dialog is left on the way up, by the first of its buttons that can be tapped. None: it closes itself.
const std::map<std::string_view, std::vector<const char*>> kDialogWays{
    {"DlgFightMonster", {}},
    {"DlgFight", {"onBtnSkip", "onBtnClose"}},
    {"DlgTowerSuccess", {"onBtnNext", "onBtnClose"}}, // the last stage of all has no next one
    {"DlgTowerFailed", {"onBtnCancel"}},
    {"OpenDialog", {"onBtnCopper"}},
    {"DlgDungeonBox", {"onBtnClose"}},
    {"DlgDungeonHP", {"onBtnUse"}},
    {"DlgDungeonItem", {"onBtnClose"}},
    {"DlgMonsterInfo", {"onBtnClose"}},
    {"GodDialog", {"onBtnCopper"}},
    {"AddHelperDialog", {"onBtnCancel"}},
    {"CaptionDialog", {"onBtnSkip"}},
    {"LevelUpDialog", {"onBtnClose"}},
    {"AwardEquipDialog", {"onCloseBtnClick"}},
    {"LoginRewardDialog", {"onBtnClose"}},
    {"DlgNotice", {"onBtnClose"}},
    {"ActivityDialog", {"onBtnClose"}},
};
// Alerts whose OK the player follows: they lead to a lesson.
constexpr const char* kFollowedAlerts[] = {"IntensifyGuidTip", "ChangeGuide"};
// The buttons that leave a screen that no rule knows.
const std::regex kWayOut("close|cancel|skip|back|no\\b", std::regex::icase);

bool costsGems(const std::string& cmd, const Json& params) {
    if (cmd.find("Guide") != cmd.npos) return false;
    if (cmd.starts_with("Buy") || cmd.find("ByMoney") != cmd.npos || cmd == "DungeonBuyLifeByPos") return true;
    constexpr int kGold = 2;
    return (cmd == "DungeonOpenBox" || cmd == "DungeonUseChance") && params["type"].asInt() == kGold;
}

std::string topOf(const Json& view) {
    const Json::Array& dialogs = view["dialogs"].elements();
    return (dialogs.empty() ? view["state"] : dialogs.back()).asString();
}

std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

} // namespace

std::pair<int, int> firstFraction(const Json& view) {
    static const std::regex kFraction(R"(^(\d+)/(\d+)$)");
    for (const Json& text : view["texts"].elements()) {
        std::smatch match;
        const std::string shown = text.asString();
        if (std::regex_match(shown, match, kFraction)) return {std::stoi(match[1]), std::stoi(match[2])};
    }
    return {0, 0};
}

PlayResult playThrough(GameProcess& game, const PlayGoal& goal) {
    return Climber(game, goal).play();
}

Json describe(const PlayResult& result, double wallSeconds) {
    Json sent = Json::object();
    for (const auto& [name, count] : result.sent) sent.set(name, count);
    return {{"ok", result.fault.empty()},
            {"cleared", static_cast<int>(result.cleared.size())},
            {"stages", Json::arrayOf(result.cleared)},
            {"failed", Json::arrayOf(result.failed)},
            {"reasons", Json::arrayOf(result.reasons)},
            {"lost", result.lost},
            {"game_seconds", std::lround(result.seconds)},
            {"wall_seconds", std::lround(wallSeconds)},
            {"paid", Json::arrayOf(result.paidFor)},
            {"unknown", Json::arrayOf(result.unknown)},
            {"sent", sent},
            {"error", result.fault}};
}

PlayResult Climber::play() {
    try {
        must("enter");
        if (mGoal.firstStage > 0) prepareStage(mNextStage = mGoal.firstStage);
        while (mResult.fault.empty() && !mDone) {
            try {
                if (!step()) break;
                takeRequests();
                if (++mStepsSinceClear > kMostStepsPerClear)
                    throw CommandError("no stage was cleared in {} steps; the last look: {}", kMostStepsPerClear,
                                       run("look").toString());
            } catch (const LessonTrap&) {
                throw; // fails every run at once
            } catch (const CommandError& error) {
                // A run over the stages notes the stage and plays the next, after a crash too.
                if (mGoal.firstStage == 0) throw;
                moveOn(error.what());
            }
        }
        takeRequests();
    } catch (const LessonTrap& trap) {
        fail(trap.what());
        mResult.trapped = true;
    } catch (const CommandError& error) {
        fail(error.what()); // the game crashed or ended
    }
    if (mResult.fault.empty() && !mResult.paidFor.empty())
        fail(fmt::format("play paid for {}", fmt::join(mResult.paidFor, ", ")));
    return std::move(mResult);
}

Json Climber::run(const std::string& line) {
    mResult.script.push_back(line);
    Json answer = mGame.run(line);
    if (mGoal.traces && line != "look" && line != "sent" && line != "guide")
        fmt::print(stderr, "{} {}\n", answer["ok"].asBool() ? "  " : "✗ ", line);
    if (mGame.hasErrors())
        fail(fmt::format("a content error after {}: {}", line, mGame.run("check")["error"].asString()));
    return answer;
}

void Climber::must(const std::string& line) {
    const Json answer = run(line);
    if (!answer["ok"].asBool()) throw CommandError("{}: {}", line, answer["error"].asString());
}

void Climber::wait(double seconds) {
    run(fmt::format("wait {}", seconds));
    mResult.seconds += seconds;
}

void Climber::fail(std::string fault) {
    if (mResult.fault.empty()) mResult.fault = std::move(fault);
}

bool Climber::hasButton(const Json& view, std::string_view action) const {
    return std::ranges::any_of(view["buttons"].elements(), [&](const Json& button) {
        return (button["action"].asString() == action || button["name"].asString() == action) &&
               button["enabled"].asBool();
    });
}

// Taps the first of those buttons that takes the touch: one under the top dialog refuses it.
bool Climber::tapFirst(const Json& view, std::initializer_list<const char*> actions) {
    for (const char* action : actions)
        if (hasButton(view, action) && tryTo(fmt::format("tap {}", action))) return true;
    return false;
}

void Climber::takeRequests() {
    const Json sent = run("sent");
    for (const Json& request : sent["requests"].elements()) {
        const std::string cmd = request["cmd"].asString();
        ++mResult.sent[cmd];
        if (costsGems(cmd, request["params"])) mResult.paidFor.push_back(cmd);
    }
}

bool Climber::step() {
    const Json view = run("look");
    if (mGoal.traces) fmt::print(stderr, "[{}] {}\n", view["state"].asString(), view["dialogs"].toString());
    if (mDone) return false;
    if (!followGuide(view)) onScreen(view);
    mLastState = view["state"].asString();
    return !mDone;
}

// The guide leaves open what the lesson wants touched next: its Next button, or a hole over the target.
bool Climber::followGuide(const Json& view) {
    const Json guide = run("guide");
    if (!guide["shown"].asBool()) return false;
    if (hasButton(view, "onBtnNext") && tryTo("tap onBtnNext")) {
        wait(kStepSeconds);
        return true;
    }
    const Json::Array& holes = guide["holes"].elements();
    if (holes.empty()) return false;
    // A button inside the hole, else the middle of the part of the hole on the layout: a hole may reach past its edge.
    const Json& hole = holes.front();
    const int left = hole[0].asInt(), bottom = hole[1].asInt(), right = left + hole[2].asInt(),
              top = bottom + hole[3].asInt();
    const auto inside = [&](int x, int y) { return x >= left && x <= right && y >= bottom && y <= top; };
    int x = (std::max(left, 0) + std::min(right, kLayoutWidth)) / 2;
    int y = (std::max(bottom, 0) + std::min(top, kLayoutHeight)) / 2;
    for (const Json& button : view["buttons"].elements()) {
        const Json& rect = button["rect"];
        const int cx = rect[0].asInt() + rect[2].asInt() / 2, cy = rect[1].asInt() + rect[3].asInt() / 2;
        if (inside(cx, cy)) {
            x = cx, y = cy;
            break;
        }
    }
    const bool tapped = tryTo(fmt::format("tap {} {}", x, y));
    wait(1);
    return tapped;
}

void Climber::onScreen(const Json& view) {
    if (!view["dialogs"].elements().empty()) return onDialog(topOf(view), view);
    const std::string state = view["state"].asString();
    if (state == "BigMapScene") return onWorldMap(view);
    if (state == "StateSelectScene") return onStageList(view);
    if (state == "TowerScene") return onTower(view);
    leaveOtherScreen(view);
}

void Climber::onDialog(const std::string& name, const Json& view) {
    if (name == "AlertDialog") return onAlert(view);
    if (name == "GenderScene") {
        // A name that the server has taken keeps the screen open: the player draws another.
        if (mNamingTries++ % 2 == 1) tapFirst(view, {"onBtnRand"});
        tapFirst(view, {"onBtnEnter"});
        return wait(1);
    }
    if (name == "DlgConversation") {
        tryTo("tap DlgConversation");
        return wait(kStepSeconds);
    }
    if (name == "DlgTowerFailed") {
        ++mResult.lost;
        mFoes.clear();
        if (mGoal.firstStage > 0) return moveOn("a fight was lost");
    }
    const auto way = kDialogWays.find(name);
    if (way != kDialogWays.end()) {
        bool tapped = false;
        for (const char* action : way->second)
            if (!tapped && hasButton(view, action)) tapped = tryTo(fmt::format("tap {}", action));
        if (tapped && name == "DlgTowerSuccess") {
            mResult.cleared.push_back(mStage);
            mStepsSinceClear = 0;
            if (mGoal.firstStage > 0) {
                reportStage(mNextStage, "");
                return prepareStage(mNextStage = nextStage(mNextStage));
            }
        }
        return wait(tapped ? kStepSeconds : 1);
    }
    // A screen that no rule knows: its way out, else the back key.
    if (std::ranges::count(mResult.unknown, name) == 0) mResult.unknown.push_back(name);
    for (const Json& button : view["buttons"].elements()) {
        const std::string action = button["action"].asString();
        if (std::regex_search(action, kWayOut) && button["enabled"].asBool() && tryTo("tap " + action))
            return wait(kStepSeconds);
    }
    run("back");
    wait(kStepSeconds);
}

// An alert is answered no, unless it leads to a lesson or has no other answer: a question may cost gems.
void Climber::onAlert(const Json& view) {
    const bool follows = std::ranges::any_of(
        kFollowedAlerts, [&](const char* key) { return tryTo(fmt::format("expect {}", inQuotes(key))); });
    if (follows || !tapFirst(view, {"onCancelBtnClick", "onBtnClose"})) tapFirst(view, {"onOkBtnClick"});
    wait(kStepSeconds);
}

// The newest map is the one with the highest number.
void Climber::onWorldMap(const Json& view) {
    static const std::regex kMapName(R"(^(\d+)\. .+)");
    int newest = 0;
    std::string name;
    for (const Json& text : view["texts"].elements()) {
        std::smatch match;
        const std::string shown = text.asString();
        if (std::regex_match(shown, match, kMapName) && std::stoi(match[1]) > newest)
            newest = std::stoi(match[1]), name = shown;
    }
    if (mGoal.firstStage == 0 && newest > mGoal.lastMap) {
        mDone = true;
        return;
    }
    if (newest > 0 && !tryTo("tap " + inQuotes(name))) {
        // Something of the header lies over its name: the player taps its tower, the nearest button to the name
        // that does the same.
        const auto centre = [](const Json& button) {
            const Json& rect = button["rect"];
            return std::pair{rect[0].asInt() + rect[2].asInt() / 2, rect[1].asInt() + rect[3].asInt() / 2};
        };
        const auto& buttons = view["buttons"].elements();
        const auto label =
            std::ranges::find(buttons, name, [](const Json& button) { return button["text"].asString(); });
        std::optional<std::pair<int, int>> nearest;
        int nearestDistance = 0;
        for (const Json& button : buttons) {
            if (label == buttons.end() || &button == &*label || button["action"] != (*label)["action"]) continue;
            const auto [x, y] = centre(button);
            const auto [lx, ly] = centre(*label);
            const int distance = (x - lx) * (x - lx) + (y - ly) * (y - ly);
            if (!nearest || distance < nearestDistance) nearest = {x, y}, nearestDistance = distance;
        }
        if (nearest) run(fmt::format("tap {} {}", nearest->first, nearest->second));
    }
    wait(kStepSeconds);
}

// The companion who lends the most, then the newest stage, which heads the list.
void Climber::onStageList(const Json& view) {
    if (tryTo(R"(expect "WishPointTitle")")) {
        must(R"(tap "WishPointTitle" 1)");
        return wait(1);
    }
    if (const auto [energy, full] = firstFraction(view); energy < kLeastEnergy) {
        // Energy comes back with time: the player comes back later.
        const double seconds = (full - energy) * kSecondsPerEnergy;
        run(fmt::format("skip {}", seconds));
        mResult.seconds += seconds;
        return;
    }
    if (!tryTo("tap row 1")) tapFirst(view, {"onBtnBack"});
    wait(kStepSeconds);
}

// Whatever else the lessons have led to: back towards the world map.
void Climber::leaveOtherScreen(const Json& view) {
    if (!tapFirst(view, {"mBtnPve", "onBtnBack", "onBtnClose"})) run("back");
    wait(1);
}

} // namespace host
