#include "host/drive/Faults.h"

#include <fstream>
#include <map>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>

#include "host/drive/Runner.h"

namespace host {

namespace {

// The refusal that the error fault answers with: a code that has a text of its own and no dialog.
constexpr int kErrorCode = 0x20000015;
constexpr std::string_view kErrorText = "NCError20000015", kRetryText = "NetSignalError";
// How far back from the touch that sent the command a second try may start, to reopen what the first closed.
constexpr std::size_t kMostLinesBack = 8;
// How much of the journey after the fault plays on, to see that the game goes on as it does without it.
constexpr std::size_t kMostLinesAfter = 25;
// The driver's own limit of an `until`, and the slices in which the case watches a wait.
constexpr double kUntilSeconds = 30, kSlice = 0.25;

struct Fault {
    std::string name;
    Json control;
    bool runsNothing; // the server never ran the command, so it changed nothing
};

const std::vector<Fault>& faults() {
    static const std::vector<Fault> all{
        {"request", {{"drop", "request"}}, true}, {"reply", {{"drop", "reply"}}, false},
        {"http500", {{"http", 500}}, true},       {"cut", {{"cut", true}}, false},
        {"error", {{"error", kErrorCode}}, true},
    };
    return all;
}

// What the server keeps of the player that a command may pay or grant; the countdowns move with the clock.
const char* const kRecordFields[] = {
    "level",   "exp",    "coin",      "money",    "pay",      "technologyPoint", "wishPoint",  "lotteryFree",
    "pvpCoin", "wbCoin", "energyCur", "powerCur", "propList", "equipageList",    "dungeonMax", "title"};

// Lines that only look or check: a case skips them, since it checks what it needs itself.
const std::set<std::string, std::less<>> kChecks{
    "expect",      "expect-no",      "expect-text", "expect-enabled", "expect-disabled",
    "expect-sent", "expect-no-sent", "expect-call", "expect-no-call", "expect-downloads",
    "check",       "sent",           "calls",       "look",           "shot",
    "stats",       "screens"};
// Lines that a player can do again to send the command a second time.
const std::set<std::string, std::less<>> kInputs{"tap",  "tile", "drag",  "type",       "erase",     "back",
                                                 "wait", "skip", "until", "foreground", "background"};

// The login screen sends its login, and a new account's load, by itself; after a refusal its Enter tries again.
constexpr std::string_view kLoginState = "LoginScene", kLoginAgain = "tap onBtnEnter";

// Where a second try may start: a trip to the background too, since the return asks for the player again.
const std::set<std::string, std::less<>> kTouches{"tap", "tile", "drag", "back", "type", "hold", "background"};

// A list that the game asks for by itself, as its screen opens or as a countdown runs out, is asked for again when
// the player next opens that screen: the player closes what the touches opened by its own way out, or leaves the
// world map for the arena and comes back by the menu.
const std::regex kWayOut("close|back", std::regex::icase);
constexpr std::string_view kMap = "BigMapScene", kToMap = "tap mBtnPve", kAway = "ChallengeScene",
                           kToAway = "tap mBtnPvp";
constexpr int kMostClosings = 4;

std::string firstWord(const std::string& line) {
    return line.substr(0, line.find(' '));
}

struct Journey {
    std::filesystem::path file;
    std::vector<std::string> options, lines;
    bool listsSends = false; // made by opening a screen: what follows the opening only lists what it sent
};

std::vector<Journey> readJourneys(const std::filesystem::path& folder) {
    std::vector<Journey> journeys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".journey") continue;
        Journey journey{.file = entry.path()};
        std::ifstream in(entry.path());
        for (std::string text; std::getline(in, text);) {
            if (text.starts_with("# options:")) {
                std::istringstream words(text.substr(10));
                for (std::string word; words >> word;) journey.options.push_back(word);
            }
            if (std::string line = stripComment(text); !line.empty()) journey.lines.push_back(std::move(line));
        }
        journeys.push_back(std::move(journey));
    }
    std::ranges::sort(journeys, {}, &Journey::file);
    return journeys;
}

// The journey that sends the command soonest, among those that order no network trouble of their own before it and
// do not expect it while the answers are held (the fault's own answer would wait with them).
const Journey* journeyFor(const std::string& cmd, const std::vector<Journey>& journeys, std::size_t& sentBy) {
    const std::regex sends("^expect-sent " + cmd + "( |$)");
    const std::regex trouble("^control .*\"(drop|http|cut|error|delay|heal)\"");
    const Journey* best = nullptr;
    for (const Journey& journey : journeys) {
        bool held = false;
        for (std::size_t line = 0; line < journey.lines.size(); ++line) {
            const std::string& text = journey.lines[line];
            if (std::regex_search(text, trouble)) break;
            if (text == "hold")
                held = true;
            else if (text == "release" || firstWord(text) == "relaunch") // a new process waits for nothing
                held = false;
            if (!std::regex_search(text, sends)) continue;
            if (held) break;
            if (!best || line < sentBy || (line == sentBy && journey.lines.size() < best->lines.size()))
                best = &journey, sentBy = line;
            break;
        }
    }
    return best;
}

// One command under one fault.
class Case {
public:
    Case(GameProcess& game, const Journey& journey, std::string cmd, const Fault& fault)
        : mGame(game), mRunner(game, false), mJourney(journey), mCmd(std::move(cmd)), mFault(fault) {}

    void play() {
        try {
            playCase();
        } catch (const std::exception& error) {
            problem(fmt::format("the game stopped: {}", error.what()));
        }
    }

    Json report() const {
        Json problems = Json::arrayOf(mProblems);
        return {{"cmd", mCmd},
                {"fault", mFault.name},
                {"journey", mJourney.file.parent_path().filename().string() + "/" + mJourney.file.stem().string()},
                {"sentBy", mTrigger < mJourney.lines.size() ? mJourney.lines[mTrigger] : ""},
                {"reached", mReached},
                {"ok", mReached && mProblems.empty()},
                {"problems", problems}};
    }

    bool finish() { return mGame.finish(); }
    void problem(std::string text) { mProblems.push_back(std::move(text)); }

private:
    Json run(const std::string& line) { return mGame.run(line); }
    bool succeeds(const std::string& line) { return run(line)["ok"].asBool(); }

    // How often the command went out since the last look, and which other commands did.
    int sentSince(std::vector<std::string>* others = nullptr) {
        int count = 0;
        const Json sent = run("sent");
        for (const Json& request : sent["requests"].elements()) {
            mTaken.insert(request["cmd"].asString());
            if (request["cmd"].asString() == mCmd)
                ++count;
            else if (others)
                others->push_back(request["cmd"].asString());
        }
        return count;
    }

    // Null before any account has logged in.
    Json serverRecord() {
        const Json answer = run(R"(control {"player": true})");
        if (!answer["ok"].asBool()) return {};
        const Json& player = answer["reply"]["player"];
        Json record = Json::object();
        for (const char* field : kRecordFields)
            if (player.has(field)) record.set(field, player[field]);
        return record;
    }

    Json net() { return run(fmt::format(R"(net {{"cmd": "{}"}})", mCmd)); }

    // Where the game's balances differ from the server's record.
    static std::vector<std::string> mismatches(const Json& balances, const Json& record) {
        std::vector<std::string> found;
        if (record.isNull()) return found;
        const std::pair<const char*, const char*> kPairs[] = {{"coin", "coin"},
                                                              {"money", "money"},
                                                              {"energy", "energyCur"},
                                                              {"power", "powerCur"},
                                                              {"lotteryFree", "lotteryFree"}};
        for (const auto& [mine, theirs] : kPairs)
            if (balances[mine].asInt64() != record[theirs].asInt64())
                found.push_back(fmt::format("{} {} against the server's {}", mine, balances[mine].asInt64(),
                                            record[theirs].asInt64()));
        Json items = Json::object();
        for (const auto& [id, count] : record["propList"].members())
            if (count.asInt() > 0) items.set(id, count.asInt());
        if (!(balances["items"] == items))
            found.push_back(
                fmt::format("items {} against the server's {}", balances["items"].toString(), items.toString()));
        if (balances["pieces"].asInt() != record["equipageList"].size())
            found.push_back(fmt::format("{} pieces against the server's {}", balances["pieces"].asInt(),
                                        record["equipageList"].size()));
        return found;
    }

    // Plays one line, and looks after each quarter of a second of a wait whether the command went out, so that what
    // the game shows of it is seen before it fades. True once it went.
    bool stepWatching(const std::string& line) {
        Arguments in(line);
        const std::string word = in.word();
        if (word == "wait" || word == "until") {
            const std::string name = word == "until" ? in.word() : "";
            const double seconds = in.number(kUntilSeconds);
            const std::string slice =
                word == "wait" ? fmt::format("wait {}", kSlice) : fmt::format("until {} {}", name, kSlice);
            for (double spent = 0; spent < seconds; spent += kSlice) {
                mTriggerPlayed = mRunner.step(slice, mJourney.file)["ok"].asBool();
                if (sentSince(&mAlongside) > 0) {
                    mRunner.step("skip 0", mJourney.file); // until its answer has come
                    return true;
                }
                if (word == "until" && mTriggerPlayed) return false;
            }
            mTriggerPlayed = word == "wait";
            return false;
        }
        mTriggerPlayed = mRunner.step(line, mJourney.file)["ok"].asBool();
        return sentSince(&mAlongside) > 0;
    }

    // Plays the journey up to the line that sends the command. False when none did.
    bool reach() {
        Json control = mFault.control;
        control.set("cmd", mCmd);
        if (!succeeds("control " + control.toString())) throw CommandError("the server took no fault");
        for (mTrigger = 0; mTrigger < mJourney.lines.size(); ++mTrigger) {
            const std::string& line = mJourney.lines[mTrigger];
            if (kChecks.contains(firstWord(line))) continue;
            if (stepWatching(line)) {
                // Answers held while a screen opened arrive once they are let go.
                mEnd = mTrigger;
                if (mEnd + 1 < mJourney.lines.size() && mJourney.lines[mEnd + 1] == "release")
                    mRunner.step(mJourney.lines[++mEnd], mJourney.file);
                return true;
            }
            mAlongside.clear();
            mBefore = serverRecord();
            mBalancesBefore = net()["balances"];
            mScreenBefore = run("look");
        }
        return false;
    }

    void playCase() {
        if (!(mReached = reach())) return problem("the journey never sent it");
        const bool retried = net()["retried"].asBool();
        const bool transfer = mFault.name != "error";
        const auto shows = [&](std::string_view text) { return succeeds(fmt::format("expect \"{}\"", text)); };

        // What the player is told.
        const bool alert = shows(kRetryText);
        if (transfer && retried && !alert) problem("no retry alert");
        if (!retried && alert) problem("a retry alert for a command that is never offered again");
        if (!transfer && retried && !shows(kErrorText)) problem("the refusal's text is not shown");
        if (!transfer && !retried && shows(kErrorText))
            problem("a refusal shown for a command whose errors are silent");

        // The server ran it at most once, and not at all when it never arrived or was refused.
        const Json after = serverRecord();
        if (mFault.runsNothing && mAlongside.empty() && !mBefore.isNull() && !(after == mBefore))
            problem(fmt::format("the server changed although it ran nothing: {} became {}", mBefore.toString(),
                                after.toString()));
        if (alert) {
            if (!succeeds(R"(tap "TryAgain")")) problem("the retry alert has no button to try again");
            const int again = sentSince();
            if (again != 1) problem(fmt::format("trying again sent it {} times", again));
            const Json retriedRecord = serverRecord();
            if (!mFault.runsNothing && !(retriedRecord == after))
                problem(fmt::format("trying again ran it once more: {} became {}", after.toString(),
                                    retriedRecord.toString()));
        } else if (!transfer && !run("look")["dialogs"].elements().empty() &&
                   run("look")["dialogs"].elements().back().asString() == "AlertDialog") {
            run("tap mOkBtn");
        }

        // A refused command is sent again by the same touch, or as its screen opens again; a login that the fault
        // stopped is finished.
        if (!transfer) sendAgain();
        if (!mTriggerPlayed && firstWord(mJourney.lines[mTrigger]) == "enter") mRunner.step("enter", mJourney.file);
        const Json state = net();
        if (state["stopped"].asBool() || state["halted"].asBool()) problem("the game sends nothing more");
        if (shows(kRetryText)) problem("sending it again failed as well");

        // The game holds what the server says, unless it did not before the fault either.
        const std::vector<std::string> before = mismatches(mBalancesBefore, mBefore);
        for (const std::string& found : mismatches(state["balances"], serverRecord()))
            if (std::ranges::find(before, found) == before.end()) problem("the game shows " + found);

        // A wait that the command interrupted runs again, so that what follows finds the game where it expects it.
        if (const std::string word = firstWord(mJourney.lines[mTrigger]); word == "wait" || word == "until")
            mRunner.step(mJourney.lines[mTrigger], mJourney.file);
        playOn();
    }

    // The rest of the journey plays as it does without the fault. What it expects of the sends that the case has
    // listed itself, the case has checked.
    void playOn() {
        if (mJourney.listsSends) return;
        const std::regex expectsSent("^expect-(no-)?sent ([A-Za-z0-9]+)");
        for (std::size_t line = mEnd + 1; line < mJourney.lines.size() && line <= mEnd + kMostLinesAfter; ++line) {
            const std::string& text = mJourney.lines[line];
            if (std::smatch found; std::regex_search(text, found, expectsSent) && mTaken.contains(found[2])) continue;
            if (const Json answer = mRunner.step(text, mJourney.file); !answer["ok"].asBool())
                return problem(
                    fmt::format("play did not go on as without the fault: `{}`: {}", text, answer["error"].asString()));
        }
    }

    // From the touch that sent it, or from one a few lines before it when the first send closed what it was on.
    void sendAgain() {
        if (!kInputs.contains(firstWord(mJourney.lines[mTrigger])))
            return; // a login or a relaunch: the retry above was the second send
        if (touchAgain()) return;
        if (run("look")["state"].asString() == kLoginState && succeeds(std::string(kLoginAgain)) && sentSince() > 0)
            return;
        if (comeBack()) return;
        problem("the same touches did not send it again, nor did opening its screen again");
    }

    // True once the touches that sent the command, or some of those before them, sent it again.
    bool touchAgain() {
        for (std::size_t from = mTrigger + 1; from-- > 0 && mTrigger - from <= kMostLinesBack;) {
            if (!kTouches.contains(firstWord(mJourney.lines[from]))) continue;
            bool played = true;
            for (std::size_t line = from; played && line <= mEnd; ++line)
                if (!kChecks.contains(firstWord(mJourney.lines[line])))
                    played = mRunner.step(mJourney.lines[line], mJourney.file)["ok"].asBool();
            if (sentSince() > 0) return true;
        }
        return false;
    }

    // The player leaves the screen that asked for the command and opens it again. True once that sent it.
    bool comeBack() {
        // The dialogs that the touches opened are those over the ones that stood before them.
        const Json::Array& before = mScreenBefore["dialogs"].elements();
        const auto opened = [&] {
            const Json now = run("look")["dialogs"];
            const Json::Array& open = now.elements();
            return open.size() > before.size() || !std::ranges::equal(open, before | std::views::take(open.size()));
        };
        int closed = 0;
        while (closed < kMostClosings && opened() && closeTopDialog()) ++closed;
        const std::string state = run("look")["state"].asString(), stateBefore = mScreenBefore["state"].asString();
        if (closed == 0 && state == stateBefore && state == kMap) {
            // Asked for by the map itself: away and back.
            if (succeeds(std::string(kToAway)) && succeeds(fmt::format("until {}", kAway)) &&
                succeeds(std::string(kToMap)) && succeeds(fmt::format("until {}", kMap)) && sentSince() > 0)
                return true;
        } else if (state != stateBefore && stateBefore == kMap && succeeds(std::string(kToMap))) {
            succeeds(fmt::format("until {}", kMap));
        }
        return touchAgain();
    }

    // By the top dialog's own way out, as a player leaves it.
    bool closeTopDialog() {
        const Json view = run("look");
        for (const Json& button : view["buttons"].elements()) {
            const std::string action = button["action"].asString();
            const std::string name = button["name"].asString().empty() ? action : button["name"].asString();
            if (!button["enabled"].asBool() || !button["top"].asBool() || name.empty()) continue;
            if (std::regex_search(name, kWayOut) || std::regex_search(action, kWayOut))
                return succeeds("tap " + name) && succeeds("wait 1");
        }
        return false;
    }

    GameProcess& mGame;
    Runner mRunner;
    const Journey& mJourney;
    std::string mCmd;
    const Fault& mFault;
    std::size_t mTrigger = 0, mEnd = 0; // the line that sent the command, and the last that belongs to it
    bool mReached = false, mTriggerPlayed = false;
    std::vector<std::string> mProblems, mAlongside;
    std::set<std::string> mTaken;                 // the commands that the case has listed
    Json mBefore, mBalancesBefore, mScreenBefore; // the server's record, the game's balances and `look` before it
};

} // namespace

const std::vector<std::string>& faultNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Fault& fault : faults()) list.push_back(fault.name);
        return list;
    }();
    return names;
}

namespace {

// For the commands that no journey expects: which screen sends which command when it opens, from the veteran.
std::vector<Journey> screenJourneys(const Launcher& launch) {
    const std::vector<std::string> options{"--player", "veteran"};
    const std::unique_ptr<LaunchedGame> launched = launch(options);
    GameProcess& game = launched->game();
    std::vector<Journey> journeys;
    if (!game.run("enter")["ok"].asBool()) return journeys;
    const Json screens = game.run("screens");
    game.run("sent");
    for (const Json& name : screens["built"].elements()) {
        const std::string open = "open " + name.asString();
        game.run(open);
        const Json sent = game.run("sent");
        // The answers wait until the screen stands, as they do when a touch opens it: a sample may ask for the
        // screen's data before it opens the screen.
        Journey journey{.file = "screens/" + name.asString(),
                        .options = options,
                        .lines = {"enter", "hold", open, "release"},
                        .listsSends = true};
        for (const Json& request : sent["requests"].elements())
            journey.lines.push_back("expect-sent " + request["cmd"].asString());
        if (journey.lines.size() > 4) journeys.push_back(std::move(journey));
        game.run("close-dialogs");
        game.run("sent");
    }
    game.finish();
    // Of the screens that send a command as they open, the one of the shortest name is the family's own (the shop's
    // list before the sample of an offer's detail, which asks for the list under it).
    std::ranges::stable_sort(journeys, {}, [](const Journey& journey) { return journey.file.string().size(); });
    return journeys;
}

} // namespace

bool runFaults(const FaultRun& run, const Launcher& launch) {
    std::vector<std::string> commands = run.commands;
    if (commands.empty()) {
        const std::unique_ptr<LaunchedGame> plain = launch({});
        const Json known = plain->game().run(R"(net {"commands": true})");
        for (const Json& cmd : known["commands"].elements()) commands.push_back(cmd.asString());
        plain->game().finish();
    }
    const std::vector<Journey> journeys = readJourneys(run.journeys);
    std::optional<std::vector<Journey>> screens;
    std::vector<std::string> unplayed;
    int cases = 0, passed = 0;
    for (const std::string& cmd : commands) {
        std::size_t sentBy = 0;
        const Journey* journey = journeyFor(cmd, journeys, sentBy);
        if (!journey) {
            if (!screens) screens = screenJourneys(launch);
            journey = journeyFor(cmd, *screens, sentBy);
        }
        if (!journey) {
            unplayed.push_back(cmd);
            continue;
        }
        for (const Fault& fault : faults()) {
            if (!run.faults.empty() && std::ranges::find(run.faults, fault.name) == run.faults.end()) continue;
            const std::unique_ptr<LaunchedGame> launched = launch(journey->options);
            Case one(launched->game(), *journey, cmd, fault);
            one.play();
            if (!one.finish()) one.problem("the game did not end cleanly (a sanitizer's report or a content error)");
            const Json result = one.report();
            ++cases;
            passed += result["ok"].asBool();
            fmt::print("{}\n", result.toString());
            std::fflush(stdout);
        }
    }
    const bool allWell = passed == cases && (run.commands.empty() || unplayed.empty());
    fmt::print("{}\n", Json{{"ok", allWell},
                            {"commands", static_cast<int>(commands.size() - unplayed.size())},
                            {"cases", cases},
                            {"passed", passed},
                            {"unplayed", Json::arrayOf(unplayed)}}
                           .toString());
    return allWell;
}

} // namespace host
