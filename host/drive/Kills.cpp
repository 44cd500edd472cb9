/*
 * Plays rounds against a real server process and a real game process until the wanted number of
 * kills or the first fault. A round draws an activity and a victim, brings the game to the brink
 * of the activity, arms the kill, plays the critical steps, then starts again what died and checks
 * what is on disk and on the server. What the checks expect is gathered on the way: the purchase
 * count at the start, the table versions named, and the last music setting whose save was
 * answered. One seeded generator makes the draws, but the timed kills still depend on the real
 * speed of the machine.
 */
#include "host/drive/Kills.h"

#include <signal.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <random>
#include <thread>

#include "engine/base/Xml.h"
#include "engine/storage/Disk.h"
#include "host/drive/GameProcess.h"
#include "host/services/ServerProcess.h"

namespace host {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The values index `kActivities`, `kActivityWeights`, `kMostWriteSteps` and `mSpans`, as those of
// `Victim` index `kVictims` and `kVictimWeights`. Change the order in all of them together.
enum class Activity { Purchase, Download, Settings };
enum class Victim { Client, ClientAtWrite, Server };

const char* const kActivities[] = {"purchase", "download", "settings"};
const char* const kVictims[] = {"client", "client at a write", "server"};
constexpr int kActivityWeights[] = {45, 25, 30}, kVictimWeights[] = {40, 25, 35};

// Tables of which the server names a new version, so that the next entry fetches them.
const char* const kTables[] = {"Box", "Shop", "Prop", "Stage", "Vip", "Lottery", "Monster", "Map", "Equipage"};
constexpr int kTablesADownload = 3;
// A write has three steps: a purchase makes two writes, a save of the settings one or two, an entry one or two for
// each file that it fetches.
constexpr int kMostWriteSteps[] = {6, 20, 6};
constexpr int kPacks = 2; // the first packs of the gem store
// A first guess at how long the critical steps take; `round` raises it once they are seen to take
// longer.
constexpr double kFirstSpanSeconds = 0.5;
constexpr auto kSettle = "wait 3";
constexpr std::size_t kKeyBytes = 32;

// None both for a file that cannot be read and for text that is no JSON, so callers cannot tell
// the two apart.
std::optional<Json> readJson(const fs::path& file) {
    const auto text = engine::disk::read(file);
    return text ? Json::parse(*text) : std::nullopt;
}

// Kills a process after a delay, on a thread of its own.
class KillTimer {
public:
    KillTimer(pid_t process, std::chrono::microseconds delay)
        : mThread([=] {
              std::this_thread::sleep_for(delay);
              ::kill(process, SIGKILL);
          }) {}
    KillTimer(const KillTimer&) = delete;
    // Waits until the signal has been sent, so destroying the timer marks the point after which no
    // late kill can come.
    ~KillTimer() { mThread.join(); }

private:
    std::thread mThread;
};

class Killer {
public:
    explicit Killer(const KillsRun& run)
        : mRun(run), mRandom(run.seed), mServer(std::in_place, serverOptions(run.at, {})),
          mGame(GameSetup{.device = {.language = "en", .width = 640, .height = 960, .serverAddress = address()},
                          .data = run.data,
                          .seed = run.seed,
                          .installSeed = run.seed,
                          .now = static_cast<double>(run.at),
                          .ownsServer = true}) {
        for (double& span : mSpans) span = kFirstSpanSeconds;
    }

    // Exceptions from any step end up as the fault, so the caller gets a result with the last
    // round's steps either way.
    KillsResult play() {
        try {
            expectOk("enter");
            // The player may have purchases already; `checkOrders` counts only those above this
            // number.
            mPaidBefore = payCount();
            while (mResult.fault.empty() && mResult.kills < mRun.kills) round();
            if (mResult.fault.empty() && !mGame.finish()) fail("the game did not end cleanly");
        } catch (const std::exception& error) {
            fail(error.what());
        }
        return std::move(mResult);
    }

private:
    // `listen` is empty at the first start. A restart passes the old address, because the game's
    // setup keeps the one it was given.
    std::vector<std::string> serverOptions(std::int64_t at, const std::string& listen) const {
        std::vector<std::string> options{
            "--controls", "--data",           mRun.data / "server", "--seed",   std::to_string(mRun.seed),
            "--at",       std::to_string(at), "--player",           mRun.player};
        if (!listen.empty()) options.insert(options.end(), {"--listen", listen});
        return options;
    }

    std::string address() const { return mServer->address(); }

    // From 0 to `count` - 1, so callers add 1 where they count from one; `count` must be at least
    // 1.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(mRandom); }
    // Returns an index, drawn in proportion to its weight: with {45, 25, 30}, index 1 comes up
    // about 25 times in 100.
    template <std::size_t N>
    int weighted(const int (&weights)[N]) {
        return std::discrete_distribution<int>(std::begin(weights), std::end(weights))(mRandom);
    }

    void note(std::string line) { mResult.round.push_back(std::move(line)); }
    // Keeps the first fault, since later ones may only follow from it.
    void fail(std::string fault) {
        if (mResult.fault.empty()) mResult.fault = std::move(fault);
    }

    // A refused command is noted with its error and returned, for callers that judge it
    // themselves; `expectOk` throws instead.
    Json play(const std::string& line) {
        Json answer = mGame.run(line);
        note(line + (answer["ok"].asBool() ? "" : "  # " + answer["error"].asString()));
        return answer;
    }
    Json expectOk(const std::string& line) {
        Json answer = play(line);
        if (!answer["ok"].asBool()) throw CommandError("{} failed: {}", line, answer["error"].asString());
        return answer;
    }

    // The timer is armed only after `prepare`, so that the kill falls within the critical steps
    // and not on the way to them.
    void round() {
        mResult.round.clear();
        const auto activity = static_cast<Activity>(weighted(kActivityWeights));
        const auto victim = static_cast<Victim>(weighted(kVictimWeights));
        note(fmt::format("# kill {}: {} during a {}", mResult.kills + 1, kVictims[static_cast<int>(victim)],
                         kActivities[static_cast<int>(activity)]));
        const std::vector<std::string> critical = prepare(activity);

        std::optional<KillTimer> timer;
        // The game is told the write step to die at, so no timer is needed. For a purchase
        // `below(6)` gives 0 to 5, hence a step from 1 to 6.
        if (victim == Victim::ClientAtWrite) {
            expectOk(
                fmt::format("disk {{\"killAtStep\": {}}}", 1 + below(kMostWriteSteps[static_cast<int>(activity)])));
        } else {
            // The delay is drawn evenly from zero to the longest time these steps have taken. If
            // they once took 1.2 seconds, later delays reach up to 1.2 in place of 0.5.
            const double span = mSpans[static_cast<int>(activity)];
            const auto delay = std::chrono::microseconds(
                static_cast<std::int64_t>(std::uniform_real_distribution(0.0, span)(mRandom) * 1e6));
            note(fmt::format("# after {} ms", delay.count() / 1000));
            timer.emplace(victim == Victim::Server ? mServer->pid() : mGame.pid(), delay);
        }
        const auto started = Clock::now();
        const bool lived = playCritical(critical);
        // Only steps played to their end tell how long the activity takes; a game that died midway
        // would give too short a time.
        if (lived) {
            double& span = mSpans[static_cast<int>(activity)];
            span = std::max(span, std::chrono::duration<double>(Clock::now() - started).count());
        }
        // Must come before the restarts below, or the server could be replaced while its kill was
        // still on the way.
        timer.reset(); // waits for the kill
        if (victim == Victim::ClientAtWrite && lived) note("# it wrote less than that, and is killed now");

        // Counted even if the game lived through its steps, since `relaunch` kills a game that
        // still runs.
        ++mResult.kills;
        ++mResult.byKind[kVictims[static_cast<int>(victim)]];
        ++mResult.byActivity[kActivities[static_cast<int>(activity)]];
        // The server comes first, because the relaunched game enters through it in `check`.
        if (victim == Victim::Server) restartServer();
        mGame.relaunch(); // a dead game is only started; a living one, after a server's kill, is started afresh
        note("relaunch");
        check();
        fmt::print(stderr, "{}\n", fmt::join(mResult.round, " | "));
    }

    // Plays the steps up to the moment of danger, and returns those of the moment.
    std::vector<std::string> prepare(Activity activity) {
        switch (activity) {
        case Activity::Purchase:
            expectOk("tap onBtnAddMoney");
            expectOk("until BuyMoneyDialog");
            return {fmt::format("tap onBtnBuy {}", 1 + below(kPacks)), "wait 1"};
        case Activity::Download: {
            // The same table may be drawn twice. `mVersion` rises with each command, so `mStaged`
            // then holds the later version, which is the one that must be stored.
            for (int i = 0; i < kTablesADownload; ++i) {
                const char* table = kTables[below(static_cast<int>(std::size(kTables)))];
                expectOk(fmt::format("control {}", Json{{"file", table}, {"version", ++mVersion}}.toString()));
                mStaged[fmt::format("{}_xml", table)] = mVersion;
            }
            // A fresh start makes the next "enter" the step that fetches the named tables, and so
            // the moment of danger.
            mGame.relaunch();
            note("relaunch");
            return {"enter"};
        }
        case Activity::Settings: {
            const bool muted = readJson(mRun.data / "Settings.json").value_or(Json())["music"].asBool();
            mMusicMuted.reset(); // known again only once the save has answered
            for (const char* line : {"tap mBtnHome", "until HomeScene", "tap mBtnMore", "until MenuScene",
                                     "tap mBtnSetting", "until SettingDialog"})
                expectOk(line);
            // Picks the opposite of what is stored, so that the save changes something: with
            // "music" true on disk, the setting to be saved is false.
            mSaving = !muted;
            return {muted ? "tap mMusicOff" : "tap mMusicOn", "tap onBtnSave"};
        }
        }
        return {};
    }

    // False when the game died in the middle.
    bool playCritical(const std::vector<std::string>& lines) {
        // Goes to `mGame.run` directly and not through `play`, because here the game's death is
        // expected: it is noted and ends the steps, not the run.
        for (const std::string& line : lines) {
            try {
                const Json answer = mGame.run(line);
                note(line + (answer["ok"].asBool() ? "" : "  # " + answer["error"].asString()));
                // Only an answered save must last. When the kill comes before the answer, either
                // value may be on disk, and `checkSettings` leaves it alone.
                if (line == "tap onBtnSave" && answer["ok"].asBool()) mMusicMuted = mSaving;
            } catch (const CommandError& error) {
                // For a death by signal, `GameProcess::receive` ends its message with the signal's
                // name, which is what the test below compares.
                note(fmt::format("{}  # {}", line, error.what()));
                // Any other end than the kill is the game's own fault.
                if (!std::string_view(error.what()).ends_with(strsignal(SIGKILL))) fail(error.what());
                return false;
            }
        }
        return true;
    }

    void restartServer() {
        // Copied before the reset, as `address()` reads the server that is about to go.
        const std::string listen = address();
        mServer.reset();
        // Starts at the game's time as of its last answer, not at the run's start, so the server's
        // clock does not fall back.
        mServer.emplace(serverOptions(static_cast<std::int64_t>(mGame.now()), listen));
        note("# the server is started again");
        mStaged.clear(); // it has forgotten the versions that it named
    }

    int payCount() { return expectOk(R"(control {"player": {}})")["reply"]["player"]["pay_count"].asInt(); }

    // Entering and settling come first, to let the game finish what the kill interrupted; only
    // then must the orders, files and settings agree.
    void check() {
        if (const Json entered = play("enter"); !entered["ok"].asBool())
            return fail("the game does not enter again: " + entered["error"].asString());
        expectOk(kSettle);
        if (mGame.hasErrors()) return fail("a content error");
        checkOrders();
        checkFiles();
        checkSettings();
    }

    void checkOrders() {
        const Json install = readJson(mRun.data / "host" / "Install.json").value_or(Json());
        const Json& paid = install["paid"];
        // Assigned and not added up, because the list of paid orders covers the whole run.
        mResult.orders = paid.size();
        if (install["orders"].size() > 0)
            return fail(fmt::format("the store still waits for the game to take {}", install["orders"].toString()));
        const Json credited =
            expectOk(fmt::format("control {}", Json{{"ledger", paid}}.toString()))["reply"]["credited"];
        // The first order's player becomes the measure for the rest, so all orders must have gone
        // to one player.
        std::optional<Json> owner;
        for (const Json& order : paid.elements()) {
            const Json& gid = credited[order.asString()];
            if (gid.isNull()) return fail(fmt::format("order {} was paid and never credited", order.asString()));
            if (owner && gid != *owner)
                return fail(fmt::format("order {} was credited to another player", order.asString()));
            owner = gid;
        }
        // The loop above shows that no order is missing, and this shows that none was credited
        // twice. With 3 paid orders and a count gone from 1 to 5, the difference of 4 is a fault.
        if (const int count = payCount() - mPaidBefore; count != paid.size())
            return fail(fmt::format("the server credited {} purchases for {} paid orders", count, paid.size()));
        if (const auto pending = readJson(mRun.data / "Purchase.json"); pending && pending->size() > 0)
            fail(fmt::format("Purchase.json still holds credited orders: {}", pending->toString()));
    }

    // Every file that the game keeps reads whole; none is left half written, and none was set aside as unreadable.
    void checkFiles() {
        std::error_code error;
        for (auto entry = fs::recursive_directory_iterator(mRun.data, error);
             entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            const fs::path& path = entry->path();
            const std::string name = path.filename().string();
            if (entry->is_directory() && name == "server") {
                entry.disable_recursion_pending(); // the server's own
                continue;
            }
            if (!entry->is_regular_file()) continue;
            const std::string shown = fs::relative(path, mRun.data).string();
            if (name.find(".tmp-") != std::string::npos) return fail(shown + " is left half written");
            if (name.find(".damaged-") != std::string::npos) return fail(shown + " was found unreadable");
            const std::string bytes = engine::disk::read(path).value_or("");
            if (path.extension() == ".json" && !Json::parse(bytes)) return fail(shown + " is no JSON");
            if (path.extension() == ".xml" && !engine::XmlDocument::parse(bytes).error.empty())
                return fail(shown + " is no XML: " + engine::XmlDocument::parse(bytes).error);
            // The bytes cannot be parsed, so the length is the sign of a whole file.
            if (name == "Secrets.key" && bytes.size() != kKeyBytes) return fail(shown + " is cut short");
        }
    }

    void checkSettings() {
        const Json settings = readJson(mRun.data / "Settings.json").value_or(Json());
        // The value stays known through later rounds of other activities, so a setting lost in one
        // of those is found too.
        if (mMusicMuted && settings["music"].asBool() != *mMusicMuted) return fail("the saved music setting was lost");
        // Covers the tables named since the server last started, not just this round's.
        for (const auto& [key, version] : mStaged)
            if (settings[key].asInt() != version)
                return fail(fmt::format("{} is stored at version {}, not at the server's {}", key,
                                        settings[key].asInt(), version));
    }

    // A reference, so the run must outlive the Killer.
    const KillsRun& mRun;
    std::mt19937_64 mRandom;
    // Declared before `mGame`, which needs the server's address to be built; the game is therefore
    // also destroyed before the server.
    std::optional<ServerProcess> mServer;
    GameProcess mGame;
    KillsResult mResult;
    double mSpans[std::size(kActivities)];
    int mPaidBefore = 0, mVersion = 1000;
    std::map<std::string, int> mStaged; // the versions that the server named, by the game's setting
    bool mSaving = false;
    std::optional<bool> mMusicMuted; // as last saved
};

} // namespace

KillsResult playKills(const KillsRun& run) {
    return Killer(run).play();
}

} // namespace host
