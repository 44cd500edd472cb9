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
constexpr double kLongestSkip = 3 * 24 * 3600;
// Looking costs much more than a touch, so a look serves a few events; on replay the same look comes again.
constexpr int kLookEvery = 4;
// The buttons that a player who wants out reaches for first.
const std::regex kWayOut("close|cancel|ok|back|skip|exit|confirm|no|return|sure", std::regex::icase);

const char* const kTexts[] = {"a", "Zz9", "monkey", "测试", "'; --", "%s%d", "\\n", " ", "0", "99999999999", "é"};

class Monkey {
public:
    Monkey(GameProcess& game, const MonkeyRun& run) : mGame(game), mRandom(run.seed) {}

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
        if (roll < 94) return void(play(fmt::format("skip {:.0f}", between(1, kLongestSkip))));
        return openScreen();
    }

    // A tap in the middle of a button that can be seen, which is where a player's finger goes most.
    const Json& view() {
        if (mLookedAt + kLookEvery <= mResult.events || mView.isNull()) {
            mView = mGame.run("look");
            mLookedAt = mResult.events;
        }
        return mView;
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
        play(fmt::format("skip {:.0f}", between(0, 7200)));
        play("foreground");
    }

    void openScreen() {
        if (mScreens.empty()) return;
        // A lesson lets the player reach nothing but its own next step, so no screen is opened out of its way then.
        mView = mGame.run("look");
        mLookedAt = mResult.events;
        if (mView["lesson"].asBool()) return void(play("tap " + point()));
        const std::string name = mScreens[below(static_cast<int>(mScreens.size()))].asString();
        mOpened.insert(name);
        play("open " + name);
    }

    void tapCentre(const Json& button) {
        const Json& rect = button["rect"];
        play(fmt::format("tap {} {}", rect[0].asInt() + rect[2].asInt() / 2, rect[1].asInt() + rect[3].asInt() / 2));
    }

    // Takes the way out of each dialog: the top dialog's buttons that say so first, in the order of `look`, then its
    // others, then a tap in the middle, then the back key. A dialog that none of these closes cannot be left; nor can
    // one whose request is never answered.
    void leave() {
        std::map<std::string, std::size_t> tried; // by the stack of dialogs, so that a loop moves on
        std::string lastKey;
        std::size_t lastDepth = 0;
        // The dialogs that stayed open at every step, from the bottom: the top one of them is what holds the monkey,
        // not a quit prompt that its back key keeps opening over it.
        std::optional<Json::Array> stayed;
        for (int step = 0; step < kMostLeaveSteps; ++step) {
            play("wait 0.5");
            mView = mGame.run("look");
            mLookedAt = mResult.events;
            const Json::Array& dialogs = mView["dialogs"].elements();
            if (dialogs.empty()) return mOpened.clear();
            if (!stayed) stayed = dialogs;
            const auto [kept, rest] = std::ranges::mismatch(*stayed, dialogs);
            stayed->erase(kept, stayed->end());
            // What closed a dialog is tried first again when the same stack comes back.
            if (dialogs.size() < lastDepth) --tried[lastKey];
            lastKey = mView["dialogs"].toString();
            lastDepth = dialogs.size();
            std::size_t& taps = tried[lastKey];
            std::vector<std::string> ways, others;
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
                (out ? ways : others).push_back(fmt::format("tap {} {}", name, place));
            }
            ways.insert(ways.end(), others.begin(), others.end());
            // A dialog that is read by tapping anywhere, as a conversation is, has no button of its own.
            ways.push_back(fmt::format("tap {:.0f} {:.0f}", kLayoutWidth / 2, kLayoutHeight / 2));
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
        mView = mGame.run("look");
        const Json::Array& dialogs = mView["dialogs"].elements();
        if (dialogs.empty()) return mOpened.clear();
        const std::string holder = (stayed->empty() ? dialogs.back() : stayed->back()).asString();
        if (mOpened.contains(holder)) {
            mResult.held.insert(holder);
            fmt::print(stderr, "velmora-drive: the monkey was held by {} after {} events\n", holder, mResult.events);
            play("close-dialogs");
            mOpened.clear();
            mView = Json();
        } else {
            fail(fmt::format("{} cannot be left: {} steps to leave it found no way out (the dialogs are {})", holder,
                             kMostLeaveSteps, mView["dialogs"].toString()));
        }
    }

    GameProcess& mGame;
    std::mt19937_64 mRandom;
    MonkeyResult mResult;
    Json::Array mScreens;
    Json mView;
    std::set<std::string> mOpened; // by `open` since all dialogs were last left
    int mLookedAt = 0;
};

} // namespace

MonkeyResult playMonkey(GameProcess& game, const MonkeyRun& run) {
    return Monkey(game, run).play(run.events);
}

std::string replayScript(const MonkeyResult& result, const MonkeyRun& run) {
    std::string script = fmt::format("# velmora-drive --seed {}{} SCRIPT\n# {}\n", run.seed,
                                     run.player.empty() ? "" : " --player " + run.player, result.fault);
    for (const std::string& line : result.script) script += line + "\n";
    return script;
}

} // namespace host
