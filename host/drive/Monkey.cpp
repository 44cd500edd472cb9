#include "host/drive/Monkey.h"

#include <map>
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
        const std::string name = mScreens[below(static_cast<int>(mScreens.size()))].asString();
        mOpened.insert(name);
        play("open " + name);
    }

    void tapCentre(const Json& button) {
        const Json& rect = button["rect"];
        play(fmt::format("tap {} {}", rect[0].asInt() + rect[2].asInt() / 2, rect[1].asInt() + rect[3].asInt() / 2));
    }

    // Takes the way out of each dialog: the buttons that say so first, in the order of `look` (the top screen first),
    // then the others, then the back key. A dialog that none of these closes cannot be left; nor can one whose request
    // is never answered.
    void leave() {
        std::map<std::string, std::size_t> tried; // by the stack of dialogs, so that a loop moves on
        std::string lastKey;
        std::size_t lastDepth = 0;
        for (int step = 0; step < kMostLeaveSteps; ++step) {
            play("wait 0.5");
            mView = mGame.run("look");
            mLookedAt = mResult.events;
            const Json::Array& dialogs = mView["dialogs"].elements();
            if (dialogs.empty()) return;
            // What closed a dialog is tried first again when the same stack comes back.
            if (dialogs.size() < lastDepth) --tried[lastKey];
            lastKey = mView["dialogs"].toString();
            lastDepth = dialogs.size();
            std::size_t& taps = tried[lastKey];
            std::vector<std::string> ways, others;
            std::map<std::string, int> seen;
            for (const Json& button : mView["buttons"].elements()) {
                // By name and place among those of that name, so that a button under the top dialog refuses the
                // touch instead of taking a step.
                const std::string name = button["name"].asString();
                const int place = ++seen[name];
                if (!button["enabled"].asBool() || name.empty()) continue;
                const bool out =
                    std::regex_search(button["action"].asString(), kWayOut) || std::regex_search(name, kWayOut);
                (out ? ways : others).push_back(fmt::format("tap {} {}", name, place));
            }
            ways.insert(ways.end(), others.begin(), others.end());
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
        if (dialogs.empty()) return;
        if (mOpened.contains(dialogs.back().asString())) {
            mResult.held.insert(dialogs.back().asString());
            play("close-dialogs");
            mView = Json();
        } else {
            fail(fmt::format("{} cannot be left: {} steps to leave it found no way out", dialogs.back().asString(),
                             kMostLeaveSteps));
        }
    }

    GameProcess& mGame;
    std::mt19937_64 mRandom;
    MonkeyResult mResult;
    Json::Array mScreens;
    Json mView;
    std::set<std::string> mOpened;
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
