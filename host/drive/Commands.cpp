/*
 * Runs text commands that drive a game and check what it did. runCommand() splits off the first
 * word, looks it up in kCommands and passes the handler a Call, which carries the game, the unread
 * arguments and the answer being filled. Handlers consume arguments from left to right and throw
 * when an expectation fails; runCommand() turns that into an answer with ok set to false. Some
 * checks also empty the list they look at, so the order of commands matters.
 */
#include "host/drive/Commands.h"

#include <unistd.h>

#include <fstream>

#include "host/drive/ContextSweep.h"
#include "host/drive/Player.h"
#include "host/drive/Sweep.h"

namespace host {

namespace {

// How long "until" waits when the command gives no time.
constexpr double kUntilSeconds = 30;

// What one command works with. Reading an argument uses it up, so the order of the calls below is
// the order of the words on the line.
struct Call {
    Game& game;
    Arguments in;
    Json answer = Json::object();

    // People count from 1 and the code from 0: a 2 after the target means index 1, and no number
    // means the first match.
    int index() { return in.startsWithNumber() ? in.count() - 1 : 0; }
    Json wanted() { return in.isEmpty() ? Json::object() : in.json(); }
    // Braced lists are evaluated from left to right, so x is sure to be read before y.
    Json point() { return game.ask("point", {{"x", in.number()}, {"y", in.number()}}); }
    Json found() {
        // Read in a statement of its own, because function arguments have no fixed order and the
        // index follows the target on the line.
        const Json target = in.target();
        return find(game, target, index());
    }
};

void until(Call& call) {
    const std::string name = call.in.word();
    waitForScreen(call.game, name, call.in.number(kUntilSeconds));
}

void tap(Call& call) {
    // A leading number means a pixel position; anything else is a target with an optional number
    // after it.
    if (call.in.startsWithNumber()) return tapPixel(call.game, call.point());
    const Json target = call.in.target();
    tapTarget(call.game, target, call.index());
}

void dragBetween(Call& call) {
    // The start must be read before the end, which the arguments of a single call would not
    // ensure.
    const Json from = call.point();
    drag(call.game, from, call.point());
}

// Every dialog, or only those named.
void closeDialogs(Call& call) {
    Json names = Json::array();
    while (!call.in.isEmpty()) names.append(call.in.word());
    call.game.ask("closeDialogs", {{"names", names}});
}

// Typing and erasing go to whichever field has the keyboard, so a script that forgot to tap one
// gets an error here.
void needKeyboard(const Game& game) {
    if (!game.ask("status")["typing"].asBool()) throw CommandError("no field has the keyboard: tap one first");
}

void type(Call& call) {
    needKeyboard(call.game);
    velmora_insert_text(call.in.rest().c_str());
}

void erase(Call& call) {
    needKeyboard(call.game);
    // index() is one less than the number given, so "erase 3" deletes three times and a bare
    // "erase" once.
    for (int left = call.index() + 1; left > 0; --left) velmora_delete_backward();
}

void setFocus(Game& game, bool hasFocus) {
    game.services.reportFocus(hasFocus);
    // One frame runs after the report, so the game gets a turn with the new focus.
    game.runFrame();
}

// Focus goes first and its frame runs while the game is still in the foreground; foreground()
// undoes the two steps in reverse order.
void background(Call& call) {
    setFocus(call.game, false);
    velmora_enter_background();
}

void foreground(Call& call) {
    velmora_enter_foreground();
    setFocus(call.game, true);
}

void outcome(Call& call) {
    const std::string function = call.in.word();
    call.game.services.chooseOutcome(function, call.in.json());
}

void expectNo(Call& call) {
    // Asks directly instead of through found(), since here a target with no pixel is the success.
    const Json found = call.game.ask("aim", call.in.target());
    if (found.has("pixel")) throw CommandError("it is visible: {}", found.toString());
}

void expectText(Call& call) {
    // Has to come first: the question below passes only the text, and not which target it is
    // about.
    const Json found = call.found();
    if (!call.game.ask("aimReads", {{"text", call.in.rest()}})["reads"].asBool())
        throw CommandError("it reads {}", found["text"].toString());
}

// One body for both commands. The message names the opposite of what was expected, as that is what
// was found.
template <bool kEnabled>
void expectEnabled(Call& call) {
    if (call.found()["enabled"].asBool() != kEnabled) throw CommandError("it is {}", kEnabled ? "disabled" : "enabled");
}

// The member pointers choose the record, requests or calls, and the check made on it, so four
// commands share this body. The name is read first because wanted() takes what follows it.
template <Record Game::*kRecord, auto kExpectation>
void expectIn(Call& call) {
    const std::string name = call.in.word();
    (call.game.*kRecord.*kExpectation)(name, call.wanted());
}

void expectDownloads(Call& call) {
    std::vector<std::string> wanted;
    while (!call.in.isEmpty()) wanted.push_back(call.in.word());
    // The list is emptied whether or not it matches, so the next check sees only later downloads.
    // Order and repeats count, and no words at all means that nothing may have been downloaded.
    if (const auto fetched = std::exchange(call.game.downloads, {}); fetched != wanted)
        throw CommandError("the downloads were [{}]", fmt::join(fetched, " "));
}

void expectError(Call& call) {
    const std::string part = call.in.rest();
    auto& errors = call.game.contentErrors;
    // Every error containing the text is removed, and removing none is the failure. Errors that
    // were expected thus do not turn up again in a later look at the list.
    if (!std::erase_if(errors, [&](const std::string& error) { return error.find(part) != error.npos; }))
        throw CommandError("no such content error; found instead: [{}]", fmt::join(errors, "; "));
}

void sent(Call& call) {
    Json requests = Json::array();
    for (const auto& [name, params] : call.game.requests.take()) requests.append({{"cmd", name}, {"params", params}});
    // Reporting the downloads also clears them, so a later "expect-downloads" does not see them.
    call.answer = {{"requests", requests}, {"downloads", Json::arrayOf(std::exchange(call.game.downloads, {}))}};
}

void calls(Call& call) {
    // set() gives back the stored array, so the loop below fills the answer in place.
    Json& list = call.answer.set("calls", Json::array());
    for (const auto& [name, whole] : call.game.calls.take()) list.append(whole);
}

void check(Call& call) {
    if (const auto faults = takeFaults(call.game); !faults.empty()) throw CommandError("{}", fmt::join(faults, "\n"));
}

void sweepScreens(Call& call) {
    std::vector<std::string> names;
    while (!call.in.isEmpty()) names.push_back(call.in.word());
    call.answer.set("screens", Json::arrayOf(sweep(call.game, names)));
}

// Each screen is drawn, the context is lost and made anew, and it must draw the same pixels again.
void contextSweep(Call& call) {
    std::vector<std::string> names;
    while (!call.in.isEmpty()) names.push_back(call.in.word());
    call.answer.set("screens", Json::arrayOf(sweep(call.game, names, contextFaults)));
}

void stats(Call& call) {
    const HeadlessSurface& surface = call.game.surface();
    // The clock moves on by one frame's time before the figures are asked for.
    call.game.setNow(call.game.now() + 1.0 / Game::kFramesPerSecond);
    call.answer = call.game.ask("stats");
    surface.finish();
    std::int64_t pages = 0, residentPages = 0;
    // The second figure in statm is the resident size in pages, which the page size below turns
    // into bytes.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    call.answer.set("rss_bytes", residentPages * sysconf(_SC_PAGESIZE));
}

struct Command {
    void (*run)(Call&);
    bool settles = false; // afterwards the game runs until what it has asked for is answered
};

// The keys view string literals, which live as long as the program. A true after the handler sets
// settles, and entries without it return as soon as the handler has run.
const std::map<std::string_view, Command> kCommands{
    {"wait", {[](Call& call) { call.game.run(call.in.number()); }}},
    {"until", {until}},
    {"skip", {[](Call& call) { call.game.setNow(call.game.now() + call.in.number()); }, true}},
    {"enter", {[](Call& call) { enterGame(call.game); }}},

    {"tap", {tap}},
    {"drag", {dragBetween}},
    {"tile", {[](Call& c) {
         tapPixel(c.game, c.game.ask("tile", {{"x", c.in.number()}, {"y", c.in.number()}}));
     }}},
    {"type", {type, true}},
    {"erase", {erase, true}},
    {"back", {[](Call&) { velmora_back_key(); }, true}},

    {"background", {background}},
    {"foreground", {foreground, true}},
    {"lose-context", {[](Call& call) { call.game.loseContext(); }}},
    {"disk", {[](Call& call) { call.game.ask("disk", call.in.json()); }}},
    {"host", {[](Call& call) { velmora_call(call.in.rest().c_str()); }, true}},
    {"outcome", {outcome}},
    {"control", {[](Call& call) { call.answer.set("reply", call.game.control(call.in.json())); }}},
    {"hold", {[](Call& call) { call.game.holdAnswers(true); }}},
    {"release", {[](Call& call) { call.game.holdAnswers(false); }, true}},

    {"look", {[](Call& call) { call.answer = call.game.ask("look"); }}},
    {"net", {[](Call& call) { call.answer = call.game.ask("net", call.wanted()); }}},
    {"floor", {[](Call& call) { call.answer = call.game.ask("floor"); }}},
    {"guide", {[](Call& call) { call.answer = call.game.ask("guide"); }}},
    {"read", {[](Call& call) { call.answer.set("text", call.found()["text"]); }}},
    {"sent", {sent}},
    {"calls", {calls}},
    {"expect", {[](Call& call) { call.found(); }}},
    {"expect-no", {expectNo}},
    {"expect-text", {expectText}},
    {"expect-enabled", {expectEnabled<true>}},
    {"expect-disabled", {expectEnabled<false>}},
    {"expect-sent", {expectIn<&Game::requests, &Record::expect>}},
    {"expect-no-sent", {expectIn<&Game::requests, &Record::expectNone>}},
    {"expect-call", {expectIn<&Game::calls, &Record::expect>}},
    {"expect-no-call", {expectIn<&Game::calls, &Record::expectNone>}},
    {"expect-downloads", {expectDownloads}},
    {"reveal", {[](Call& call) {
         // Taken before the call below so that the two words cannot be read in the wrong order.
         const std::string name = call.in.word();
         call.answer.set("value", call.game.requests.reveal(name, call.in.word()));
     }}},
    {"expect-error", {expectError}},

    {"screens", {[](Call& call) { call.answer = call.game.ask("screens"); }}},
    {"open", {[](Call& call) { openScreen(call.game, call.in.word()); }}},
    {"close-dialogs", {closeDialogs, true}},
    {"check", {check}},
    {"sweep", {sweepScreens}},
    {"context-sweep", {contextSweep}},
    {"shot", {[](Call& call) { saveShot(call.game, call.in.rest()); }}},
    {"stats", {stats}},
};

} // namespace

// Runs one line and answers with its result. A std::runtime_error becomes an answer carrying its
// message; exceptions of other kinds go on to the caller.
Json runCommand(Game& game, std::string_view line) {
    try {
        Call call{game, Arguments(line)};
        const std::string name = call.in.word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw CommandError("there is no command {}", name);
        command->second.run(call);
        // Leftover words fail the command, but only after it has acted, since it is the handler
        // that decides how many words it takes.
        call.in.expectEnd();
        // Reached only when the handler and the argument check have both passed, so a failed
        // command does not wait for the game to settle.
        if (command->second.settles) game.settle();
        call.answer.set("ok", true);
        return call.answer;
    } catch (const std::runtime_error& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace host
