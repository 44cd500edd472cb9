// An account as it ages: the same commands on a fresh veteran and on one with a year of daily play behind it, which the
// server's own rules play on its moving clock, and what both programs hold meanwhile. The year is a player who comes
// every day, wishes his friends well, chats, fights in the arena and at the world boss, buys gems now and then, and
// never opens his mailbox nor picks up his finds, so that what he is sent piles up as far as it may. The two accounts
// take turns command by command on the same server, so that the machine's load weighs on both alike, and so do their
// list screens, each in a game of its own.
#include "tests/bench/Aging.h"

#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/Json.h"
#include "engine/http/Transfer.h"
#include "engine/storage/TemporaryFolder.h"
#include "host/drive/Player.h"
#include "tests/bench/Figures.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using engine::Json;

constexpr int kDays = 365, kMonth = 30;
constexpr int kRepeats = 80; // of each timed command and account; the median is kept
constexpr std::int64_t kDay = 86'400, kHour = 3'600;
constexpr std::int64_t kBossHour = 12; // a window of the world boss opens then
constexpr int kSimulatedFriend = 7;
constexpr double kMiB = 1 << 20;

// What the comparison times: each touches the grown records, but answers with no list of them.
const std::vector<std::pair<std::string, Json>> kTimedCommands{
    {"GetSelfInfo", Json::object()},
    {"Async", {{"asyncNotice", 0}}},
    {"GetFriendList", Json::object()},
    {"GetPvpChallengeList", Json::object()},
    {"GetGoblinFightList", Json::object()},
    {"WBGetBoss", Json::object()},
    {"BuyCoin", {{"num", 1}}},
};
// These answer with the grown lists themselves, which their bounds hold; they are shown, not held to the budget.
const std::vector<std::pair<std::string, Json>> kListCommands{
    {"GetPrivateMessage", Json::object()},
    {"GetTextMessage", Json::object()},
    {"GetPvpHistory", Json::object()},
};
constexpr int kOpenings = 15; // of each list screen and account; the median is kept
// Untimed rounds before, so that neither account pays for what its game still had to decode, lay out or fetch after
// its login.
constexpr int kWarmUpRounds = 2;
constexpr std::uint64_t kFreshInstall = 1; // a device of its own, whose login makes a fresh veteran

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

std::int64_t residentKiB(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    return 0;
}

// The CPU that all threads of the process have spent, in microseconds.
double cpuMicroseconds(pid_t process) {
    double nanoseconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task")) {
        double spent = 0;
        std::ifstream(task.path() / "schedstat") >> spent;
        nanoseconds += spent;
    }
    return nanoseconds / 1000;
}

double heapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMiB;
}

// The account of a device, spoken to as the game speaks: one command an envelope, the latest "auth" in each.
class Client {
public:
    Client(std::string address, std::string device) : mAddress(std::move(address)), mDevice(std::move(device)) {
        const Json account = call("GameInitByPid")["player"];
        mGid = call("GameLoad", {{"uid", std::stoi(account["uid"].asString())}})["gid"].asInt();
    }

    // The command's "data"; a refusal gives null.
    Json call(const std::string& command, const Json& params = Json::object()) {
        const Json envelope{{"auth", mAuth},      {"gid", mGid},
                            {"pid", mDevice},     {"sid", 1},
                            {"version", "1.0.0"}, {"data", Json::array({Json{{"cmd", command}, {"params", params}}})}};
        std::string body = "params=";
        for (const char byte : envelope.toString())
            body += byte == '%' || byte == '&' ? fmt::format("%{:X}", int{byte}) : std::string(1, byte);
        const bool login = command.starts_with("GameInit");
        const engine::HttpResponse response = engine::transfer(
            {engine::HttpRequest::Method::Post,
             "http://" + mAddress + (login ? "/ZRACenter" : "/s1") + "/www/json/gateway.php", body + "%0A"});
        const Json answer = Json::parse(response.body).value_or(Json())["result"][0];
        if (!response.isOk() || answer["status"].asInt() != 0) return {};
        if (answer["data"].has("auth")) mAuth = answer["data"]["auth"].asString();
        return answer["data"];
    }

    void control(const Json& order) const {
        const engine::HttpResponse response =
            engine::transfer({engine::HttpRequest::Method::Post, "http://" + mAddress + "/control", order.toString()});
        if (!response.isOk()) throw std::runtime_error("the control was refused: " + response.body);
    }

private:
    std::string mAddress, mDevice, mAuth;
    int mGid = 0;
};

// A day of play: in the morning, and at the world boss's noon window.
void playDay(Client& client, std::int64_t dayStart, int day) {
    client.control({{"now", dayStart + 10 * kHour}});
    client.call("GetSelfInfo");
    client.call("Async", {{"asyncNotice", 0}});
    client.call("GiveAllWish");
    client.call("GetFriendList");
    for (const char* text : {"Morning! Up for the tower later?", "Good luck in the arena today."})
        client.call("SendTextMsg", {{"gid", kSimulatedFriend}, {"msg", text}});
    const Json low = client.call("PvpGetFreedomList")["challengeList"]["low"];
    if (low.size() > 0) client.call("PvpFreedomChallengePlayer", {{"gid", low[0][0]}});
    client.call("GetPvpHistory");
    client.call("GetGoblinList");
    if (day % 7 == 0)
        client.call(
            "BuyMoney",
            {{"identifier", "velmora.gems.60"}, {"receipt", "aging-" + std::to_string(day) + "_"}, {"guid", "aging"}});
    client.control({{"now", dayStart + kBossHour * kHour + 60}});
    client.call("WBFightBoss");
    client.call("Async", {{"asyncNotice", 0}});
}

// The server's CPU and the whole round trip of one command, the median of many.
struct Cost {
    double cpuUs = 0, wallMs = 0;
};

void timeCommand(Client& client, pid_t server, const std::string& command, const Json& params, std::vector<double>& cpu,
                 std::vector<double>& wall) {
    const double cpuBefore = cpuMicroseconds(server);
    const auto start = Clock::now();
    if (client.call(command, params).isNull()) throw std::runtime_error(command + " was refused");
    wall.push_back(millisecondsSince(start));
    cpu.push_back(cpuMicroseconds(server) - cpuBefore);
}

// Both accounts by turns, each first every other time, so that a change of the machine's load, or what one command
// leaves for the next to pay, falls on both.
std::pair<Cost, Cost> compare(Client& fresh, Client& aged, pid_t server, const std::string& command,
                              const Json& params) {
    std::vector<double> freshCpu, freshWall, agedCpu, agedWall;
    for (int i = 0; i < kRepeats; ++i) {
        if (i % 2 == 1) timeCommand(aged, server, command, params, agedCpu, agedWall);
        timeCommand(fresh, server, command, params, freshCpu, freshWall);
        if (i % 2 == 0) timeCommand(aged, server, command, params, agedCpu, agedWall);
    }
    return {{median(freshCpu), median(freshWall)}, {median(agedCpu), median(agedWall)}};
}

// The game's heap after it has opened each list screen as often as the openings below do.
double gameHeapAfterScreens(const AgingStage& stage) {
    for (int round = 0; round < kWarmUpRounds + kOpenings; ++round)
        for (const std::string& name : kAgedListScreens) stage.openScreen(name);
    stage.settleOnMap();
    return heapMiB();
}

// A game in a process of its own, logged in as one device on the aging account's server, that opens the list screens
// that it is told, one at a time. It first names the device that it logged in as. Any end of it before it is told to
// end, or an end that is not a clean exit, is thrown, with which account's game it was.
class ListGame {
public:
    ListGame(const std::string& serverAddress, std::uint64_t installSeed, std::string account)
        : mAccount(std::move(account)),
          mChild(spawnSelf({kListOpeningsFlag, serverAddress, std::to_string(installSeed)}, true)) {
        if (!mChild.isRunning()) fail("did not start");
        const std::string told = readLine();
        if (!told.starts_with(kDeviceLine)) fail("did not name its device but said " + told);
        mDevice = told.substr(std::string_view(kDeviceLine).size());
    }
    ListGame(const ListGame&) = delete;
    ListGame& operator=(const ListGame&) = delete;
    ~ListGame() {
        if (mChild.isRunning()) mChild.wait();
    }

    const std::string& device() const { return mDevice; }

    Opening open(const std::string& name) {
        const std::string order = name + "\n";
        if (write(mChild.input, order.data(), order.size()) != static_cast<ssize_t>(order.size()))
            fail("has ended before it opened " + name);
        const std::string answer = readLine();
        Opening opening;
        if (std::sscanf(answer.c_str(), "%lf %lf", &opening.ms, &opening.cpuMs) != 2)
            fail("answered \"" + answer + "\" to " + name);
        return opening;
    }

    // Tells it to end, and throws when it did not exit cleanly.
    void finish() {
        if (!mChild.wait()) fail("did not exit cleanly");
    }

    static constexpr const char* kDeviceLine = "device ";

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("the list screens' game of the " + mAccount + " account " + what);
    }

    std::string readLine() {
        std::string line;
        for (char byte = 0; line.empty() || line.back() != '\n'; line += byte)
            if (read(mChild.output, &byte, 1) != 1) fail("has ended");
        line.pop_back();
        return line;
    }

    std::string mAccount, mDevice;
    Child mChild;
};

// While a child may have ended, writing to it fails with an error instead of ending this process without a word.
class NoPipeSignal {
public:
    NoPipeSignal() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &ignore, &mBefore);
    }
    NoPipeSignal(const NoPipeSignal&) = delete;
    NoPipeSignal& operator=(const NoPipeSignal&) = delete;
    ~NoPipeSignal() { sigaction(SIGPIPE, &mBefore, nullptr); }

private:
    struct sigaction mBefore {};
};

// The medians of each list screen's later openings on the year-old account and on a fresh one, each in a young game of
// its own, by turns, each first every other time: neither pays for what the other's process has done or for a change
// of the machine's load. The aged game must be the aged account's device and the fresh one another.
void openListsByTurns(const AgingStage& stage, std::map<std::string, Opening>& fresh,
                      std::map<std::string, Opening>& aged) {
    const NoPipeSignal quietPipes;
    ListGame freshOne(stage.serverAddress, kFreshInstall, "fresh"),
        agedOne(stage.serverAddress, stage.installSeed, "year-old");
    if (agedOne.device() != stage.device)
        throw std::runtime_error("the year-old account's list game logged in as " + agedOne.device() + ", not as " +
                                 stage.device);
    if (freshOne.device() == stage.device)
        throw std::runtime_error("the fresh account's list game logged in as the year-old device " + stage.device);
    std::map<std::string, std::vector<double>> freshWall, freshCpu, agedWall, agedCpu;
    for (int round = 0; round < kWarmUpRounds + kOpenings; ++round)
        for (const std::string& name : kAgedListScreens) {
            const auto openOn = [&](ListGame& game, auto& wall, auto& cpu) {
                const Opening opening = game.open(name);
                if (round < kWarmUpRounds) return;
                wall[name].push_back(opening.ms);
                cpu[name].push_back(opening.cpuMs);
            };
            if (round % 2 == 1) openOn(agedOne, agedWall, agedCpu);
            openOn(freshOne, freshWall, freshCpu);
            if (round % 2 == 0) openOn(agedOne, agedWall, agedCpu);
        }
    freshOne.finish();
    agedOne.finish();
    for (const std::string& name : kAgedListScreens) {
        fresh[name] = {median(freshWall[name]), median(freshCpu[name])};
        aged[name] = {median(agedWall[name]), median(agedCpu[name])};
    }
}

// What a year of play did, measured once in a run for all the rows that show it.
struct Year {
    std::map<std::string, double> counters;
    std::map<std::string, Opening> freshOpenings, agedOpenings;
    std::string listsFailed; // why the list screens were not measured
    double worst = 0, serverAged = 0, serverAfterAMonth = 0, gameFresh = 0, gameAged = 0;
    std::string where;
};

Year playYear(const AgingStage& stage) {
    Year year;
    year.gameFresh = gameHeapAfterScreens(stage);
    Client aged(stage.serverAddress, stage.device);
    for (const auto& [command, params] : kTimedCommands) aged.call(command, params);
    const double serverFresh = static_cast<double>(residentKiB(stage.serverProcess)) / 1024;

    const std::int64_t dayStart = stage.startTime / kDay * kDay + kDay;
    const auto start = Clock::now();
    std::optional<Client> fresh;
    for (int day = 0; day < kDays; ++day) {
        // The fresh veteran comes two days before the end and waits, so that his idle farming's bag is as full as
        // the aged one's, which a day fills at any age.
        if (day == kDays - 2) fresh.emplace(stage.serverAddress, "a fresh veteran");
        playDay(aged, dayStart + day * kDay, day);
        if (day == kMonth) year.serverAfterAMonth = static_cast<double>(residentKiB(stage.serverProcess)) / 1024;
    }
    year.counters["year_s"] = millisecondsSince(start) / 1000;
    const auto record = [&](const std::string& command, const Json& params, bool held) {
        const auto [young, old] = compare(*fresh, aged, stage.serverProcess, command, params);
        year.counters[command + "_fresh_us"] = young.cpuUs;
        year.counters[command + "_aged_us"] = old.cpuUs;
        year.counters[command + "_fresh_ms"] = young.wallMs;
        year.counters[command + "_aged_ms"] = old.wallMs;
        if (held && old.cpuUs / young.cpuUs > year.worst) {
            year.worst = old.cpuUs / young.cpuUs;
            year.where = command;
        }
    };
    for (const auto& [command, params] : kTimedCommands) record(command, params, true);
    for (const auto& [command, params] : kListCommands) record(command, params, false);
    year.serverAged = static_cast<double>(residentKiB(stage.serverProcess)) / 1024;
    year.counters["server_fresh_MiB"] = serverFresh;

    stage.enterAgain();
    year.gameAged = gameHeapAfterScreens(stage);
    try {
        openListsByTurns(stage, year.freshOpenings, year.agedOpenings);
    } catch (const std::exception& failure) {
        year.listsFailed = failure.what();
        std::fprintf(stderr, "%s\n", failure.what());
    }
    // The list screens' game of the aged account took the session.
    stage.enterAgain();
    return year;
}

// The year is played once in a run, by the first row that needs it, so that a filtered run has it too.
const Year& yearOfPlay(const AgingStage& stage) {
    static const Year year = playYear(stage);
    return year;
}

} // namespace

int runListOpenings(const char* serverAddress, const char* installSeed) {
    const engine::TemporaryFolder folder;
    host::GameSetup setup = freshGame(serverAddress, folder.path());
    setup.installSeed = std::stoull(installSeed);
    auto game = std::make_unique<host::Game>(std::move(setup));
    game->surface();
    host::enterGame(*game);
    const std::string named = ListGame::kDeviceLine + deviceOf(*game) + "\n";
    if (write(STDOUT_FILENO, named.data(), named.size()) != static_cast<ssize_t>(named.size())) return EXIT_FAILURE;
    for (std::string name; std::getline(std::cin, name);) {
        backToMap(*game);
        openTimed(*game, name);
        backToMap(*game);
        const Opening later = openTimed(*game, name); // which decodes no picture
        const std::string line = fmt::format("{} {}\n", later.ms, later.cpuMs);
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return EXIT_FAILURE;
    }
    game.reset();
    return EXIT_SUCCESS;
}

void ageAnAccount(benchmark::State& state, const AgingStage& stage) {
    for (auto _ : state) {
        const Year& year = yearOfPlay(stage);
        for (const auto& [name, value] : year.counters) state.counters[name] = value;
        state.counters["server_month_MiB"] = year.serverAfterAMonth;
        state.counters["server_aged_MiB"] = year.serverAged;
        state.counters["game_fresh_MiB"] = year.gameFresh;
        state.counters["game_aged_MiB"] = year.gameAged;
        Figures& figures = Figures::shared();
        figures.note("aged command against fresh", year.worst, "account/a-year-of-play " + year.where);
        // The process's own caches and the heap's arenas fill over its first weeks whatever it serves.
        figures.note("aged server memory against fresh", year.serverAged / year.serverAfterAMonth,
                     "account/a-year-of-play, against the first month");
        figures.note("aged game memory against fresh", year.gameAged / year.gameFresh, "account/a-year-of-play");
    }
}

void openAgedList(benchmark::State& state, const AgingStage& stage, const std::string& name) {
    for (auto _ : state) {
        const Year& year = yearOfPlay(stage);
        if (!year.listsFailed.empty()) return state.SkipWithError(year.listsFailed.c_str());
        const Opening fresh = year.freshOpenings.at(name), aged = year.agedOpenings.at(name);
        state.counters["fresh_open_ms"] = fresh.ms;
        state.counters["aged_open_ms"] = aged.ms;
        state.counters["fresh_open_cpu_ms"] = fresh.cpuMs;
        state.counters["aged_open_cpu_ms"] = aged.cpuMs;
        // On the game thread's processor time, which the machine's load moves far less than the wall clock.
        state.counters["aged_against_fresh"] = aged.cpuMs / fresh.cpuMs;
        Figures::shared().note("aged list screen against fresh", aged.cpuMs / fresh.cpuMs,
                               "account/a-year-old/" + name);
    }
}

} // namespace bench
