#include "host/drive/Monkey.h"

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <regex>

namespace host {

namespace {

// The layout's size in its own units; a touch may also land a little outside it.
constexpr double kLayoutWidth = 640, kLayoutHeight = 960, kMargin = 20;
// Every so many events the monkey leaves all dialogs, as a player who wants out would: by a button that says so,
// else by any, and by the back key.
constexpr int kLeaveEvery = 60, kMostLeaveSteps = 60;
constexpr double kLongestSkip = 3 * 24 * 3600, kLongestTrip = 2 * 3600;
// The clock jumps and trips of a run add up to a year at most, so that a long run stays within a year of its start:
// each is drawn up to twice its fair share of what is left, and up to its own longest.
constexpr double kMostSkipped = 365 * 24 * 3600;
constexpr double kSkipShare = 0.08; // of the events, clock jumps and trips
// Looking costs much more than a touch, so a look serves a few events; on replay the same look comes again.
constexpr int kLookEvery = 4;
// The buttons that a player who wants out reaches for first.
const std::regex kWayOut("close|cancel|ok|back|skip|exit|confirm|no|return|sure", std::regex::icase);

const char* const kTexts[] = {"a", "Zz9", "monkey", "测试", "'; --", "%s%d", "\\n", " ", "0", "99999999999", "é"};

class Monkey {
public:
    Monkey(GameProcess& game, const MonkeyRun& run) : mGame(game), mRandom(run.seed), mPlanned(run.events) {}

    MonkeyResult play(int events) {
        try {
            if (const Json entered = play("enter"); !entered["ok"].asBool())
                fail("the game could not be entered: " + entered["error"].asString());
            mScreens = play("screens")["built"].elements();
            while (mResult.fault.empty() && mResult.events < events) {
                event();
                ++mResult.events;
                if (mResult.fault.empty() && mResult.events % kLeaveEvery == 0) leave();
            }
        } catch (const CommandError& error) {
            // The game crashed or ended: the replay ends where it did.
            mResult.fault = error.what();
        }
        return std::move(mResult);
    }

private:
    Json play(const std::string& line) {
        mResult.script.push_back(line);
        Json answer = mGame.run(line);
        if (mResult.fault.empty() && mGame.hasErrors()) {
            const Json check = mGame.run("check");
            mResult.script.emplace_back("check");
            fail(fmt::format("a content error: {}", check["error"].asString()));
        }
        return answer;
    }

    void fail(std::string fault) {
        if (mResult.fault.empty()) mResult.fault = std::move(fault);
    }

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(mRandom); }
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(mRandom); }
    std::string point() {
        return fmt::format("{:.0f} {:.0f}", between(-kMargin, kLayoutWidth + kMargin),
                           between(-kMargin, kLayoutHeight + kMargin));
    }

    void event() {
        const int roll = below(100);
        if (roll < 40) return tapButton();
        if (roll < 55) return void(play("tap " + point()));
        if (roll < 65) return void(play(fmt::format("drag {} {}", point(), point())));
        if (roll < 72) return void(play("back"));
        if (roll < 80) return typeSomething();
        if (roll < 86) return void(play(fmt::format("wait {:.2f}", between(0.05, 3))));
        if (roll < 90) return trip();
        if (roll < 94) return void(play(fmt::format("skip {:.0f}", skipped(kLongestSkip))));
        return openScreen();
    }

    // How far the clock moves: up to the longest, and up to twice the fair share of what is left of the run's year.
    double skipped(double longest) {
        const double left = kMostSkipped - mResult.skipped;
        const double jumpsLeft = std::max(1.0, (mPlanned - mResult.events) * kSkipShare);
        const double seconds = std::min(between(0, std::min(longest, 2 * left / jumpsLeft)), left);
        mResult.skipped += seconds;
        return seconds;
    }

    // A tap in the middle of a button that can be seen, which is where a player's finger goes most.
    const Json& view() {
        if (mLookedAt + kLookEvery <= mResult.events || mView.isNull()) survey();
        return mView;
    }

    // Looks, and keeps count of the dialogs that are the monkey's own: those that it opened by `open`, and those that
    // came while one of them was on top (opened from it, or in its place, as the loader follows the name screen).
    // Play never brings a player there in that state. A dialog that came over another is not the monkey's own.
    void survey() {
        mView = mGame.run("look");
        mLookedAt = mResult.events;
        const Json::Array& dialogs = mView["dialogs"].elements();
        std::vector<std::string> before;
        for (const Json& dialog : mDialogs) before.push_back(dialog.asString());
        const bool ownWasOnTop = mOpenedSince || (!before.empty() && mOpened.contains(before.back()));
        std::set<std::string> own;
        for (const Json& dialog : dialogs) {
            const std::string name = dialog.asString();
            if (const auto known = std::ranges::find(before, name); known != before.end())
                before.erase(known);
            else if (ownWasOnTop)
                mOpened.insert(name);
            if (mOpened.contains(name)) own.insert(name);
        }
        mOpened = std::move(own);
        mDialogs = dialogs;
        mOpenedSince = false;
    }

    void tapButton() {
        const Json::Array& buttons = view()["buttons"].elements();
        if (buttons.empty()) return void(play("tap " + point()));
        tapCentre(buttons[below(static_cast<int>(buttons.size()))]);
    }

    void typeSomething() {
        if (!view()["typing"].asBool()) return void(play("tap " + point()));
        const int roll = below(4);
        if (roll == 0) return void(play(fmt::format("erase {}", 1 + below(8))));
        if (roll == 1) return void(play(R"(type "\n")"));
        play(fmt::format("type {}", kTexts[below(std::size(kTexts))]));
    }

    void trip() {
        play("background");
        play(fmt::format("skip {:.0f}", skipped(kLongestTrip)));
        play("foreground");
    }

    void openScreen() {
        if (mScreens.empty()) return;
        // A lesson lets the player reach nothing but its own next step, so no screen is opened out of its way then.
        survey();
        if (mView["lesson"].asBool()) return void(play("tap " + point()));
        const std::string name = mScreens[below(static_cast<int>(mScreens.size()))].asString();
        mOpened.insert(name);
        mOpenedSince = true;
        play("open " + name);
    }

    void tapCentre(const Json& button) {
        const Json& rect = button["rect"];
        play(fmt::format("tap {} {}", rect[0].asInt() + rect[2].asInt() / 2, rect[1].asInt() + rect[3].asInt() / 2));
    }

    // Takes the way out of each dialog: the top dialog's buttons that say so first, in the order of `look`, then its
    // others, then a tap in the middle, then the back key. A dialog that none of these closes cannot be left; nor can
    // one whose request is never answered. Where the monkey's own dialogs are among those that stay, it closes them at
    // one stroke, and the rest must still be left by touch.
    void leave() {
        if (tryToLeave()) return;
        std::vector<std::string> own;
        for (const Json& dialog : mView["dialogs"].elements())
            if (mOpened.contains(dialog.asString())) own.push_back(dialog.asString());
        if (!own.empty()) {
            mResult.held.insert(own.begin(), own.end());
            fmt::print(stderr, "velmora-drive: the monkey was held by {} after {} events\n", fmt::join(own, ", "),
                       mResult.events);
            play(fmt::format("close-dialogs {}", fmt::join(own, " ")));
            mOpened.clear();
            mDialogs = Json::Array();
            if (tryToLeave()) return;
        }
        fail(fmt::format("{} cannot be left: {} steps to leave it found no way out (the dialogs are {})", mHolder,
                         kMostLeaveSteps, mView["dialogs"].toString()));
    }

    // Whether the steps leave every dialog; if not, `mHolder` is the one that held.
    bool tryToLeave() {
        // By the stack of dialogs and the buttons that it offers, so that a loop moves on, and a dialog that shows
        // another panel (as a card shows its details) is tried afresh on each.
        std::map<std::string, std::size_t> tried;
        std::string lastKey;
        std::size_t lastDepth = 0;
        // The dialogs that stayed open at every step, from the bottom: the top one of them is what holds the monkey,
        // not a quit prompt that its back key keeps opening over it.
        std::optional<Json::Array> stayed;
        for (int step = 0; step < kMostLeaveSteps; ++step) {
            play("wait 0.5");
            survey();
            const Json::Array& dialogs = mView["dialogs"].elements();
            if (dialogs.empty()) return left();
            if (!stayed) stayed = dialogs;
            const auto [kept, rest] = std::ranges::mismatch(*stayed, dialogs);
            stayed->erase(kept, stayed->end());
            // A player reaches for a button that says it leads out, then for one that says anything (Draw a name,
            // OK), and only then for one that shows a picture alone (the name screen's thirty faces).
            std::vector<std::string> ways, others, pictures;
            std::map<std::string, int> seen;
            for (const Json& button : mView["buttons"].elements()) {
                // By name (or by handler, for a button with no name, as the lessons' Next is) and place among those
                // of that name, so that a button that something covers refuses the touch instead of taking a step.
                const std::string action = button["action"].asString();
                const std::string name = button["name"].asString().empty() ? action : button["name"].asString();
                const int place = ++seen[name];
                // A player who wants out of a dialog uses its own buttons (or those of a lesson over it), or the back
                // key; those under it would only refuse the touch, one step each.
                if (!button["enabled"].asBool() || name.empty() || !button["top"].asBool()) continue;
                const bool out = std::regex_search(action, kWayOut) || std::regex_search(name, kWayOut);
                const bool labelled = !button["text"].asString().empty();
                (out ? ways : labelled ? others : pictures).push_back(fmt::format("tap {} {}", name, place));
            }
            ways.insert(ways.end(), others.begin(), others.end());
            ways.insert(ways.end(), pictures.begin(), pictures.end());
            // A dialog that is read by tapping anywhere, as a conversation is, has no button of its own.
            ways.push_back(fmt::format("tap {:.0f} {:.0f}", kLayoutWidth / 2, kLayoutHeight / 2));
            // What closed a dialog is tried first again when the same stack comes back.
            if (dialogs.size() < lastDepth) --tried[lastKey];
            lastKey = fmt::format("{} {}", mView["dialogs"].toString(), fmt::join(ways, ";"));
            lastDepth = dialogs.size();
            std::size_t& taps = tried[lastKey];
            // After the back key the round starts again, since a dialog that was opened over this one on the way
            // may have moved it on.
            bool tapped = false;
            for (std::size_t way = taps % (ways.size() + 1); !tapped && way < ways.size(); ++way, ++taps)
                tapped = play(ways[way])["ok"].asBool();
            if (!tapped) {
                play("back");
                taps = 0;
            }
        }
        play("wait 1");
        survey();
        const Json::Array& dialogs = mView["dialogs"].elements();
        if (dialogs.empty()) return left();
        mHolder = (stayed->empty() ? dialogs.back() : stayed->back()).asString();
        return false;
    }

    bool left() {
        mOpened.clear();
        return true;
    }

    GameProcess& mGame;
    std::mt19937_64 mRandom;
    MonkeyResult mResult;
    Json::Array mScreens;
    Json mView;
    // The monkey's own dialogs (by `open`, or opened while one of those was on top) since all were last left.
    std::set<std::string> mOpened;
    bool mOpenedSince = false; // whether it opened one since it last looked
    Json::Array mDialogs;      // as it last looked
    std::string mHolder;
    int mLookedAt = 0;
    int mPlanned = 0;
};

} // namespace

MonkeyResult playMonkey(GameProcess& game, const MonkeyRun& run) {
    return Monkey(game, run).play(run.events);
}

std::string replayScript(const MonkeyResult& result, const MonkeyRun& run) {
    std::string script = fmt::format("# velmora-drive --seed {}{}{} SCRIPT\n# {}\n", run.seed,
                                     run.player.empty() ? "" : " --player " + run.player, run.device, result.fault);
    for (const std::string& line : result.script) script += line + "\n";
    return script;
}

} // namespace host
