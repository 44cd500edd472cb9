// The driver's questions, and their answers.
#include "game/include/velmora_inspect.h"

#include <chrono>

#include "engine/http/HttpClient.h"
#include "engine/input/Keyboard.h"
#include "engine/layout/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "game/app/SceneManager.h"
#include "game/app/inspect/DiskFaults.h"
#include "game/app/inspect/GuideSight.h"
#include "game/app/inspect/NetState.h"
#include "game/app/inspect/PlaySight.h"
#include "game/app/inspect/Samples.h"
#include "game/app/inspect/ScreenCheck.h"
#include "game/app/inspect/Targets.h"
#include "game/core/NotificationCenter.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/user/UserProxy.h"

namespace velmora::inspect {
namespace {

// The node of the last "aim".
struct Aim : Singleton<Aim> {
    // Held weakly, so an aim does not keep a removed node alive; confirmTouch allows for null
    // here.
    Weak<Node> node;
};

// Whether the loader has handed over to the game, for an `enter` that has no world map to wait for yet.
struct EntryWatch : Singleton<EntryWatch>, Lifetime {
    // Nothing here sets this back to false, so once EnterGame has been seen, status goes on
    // reporting it.
    bool entered = false;
    EntryWatch() {
        observe(this, {"EnterGame"}, [this] { entered = true; });
    }
};

Json failure(std::string reason) {
    return {{"error", std::move(reason)}};
}

Json status(const Json&) {
    // Kept in the framework's own order of dialogs, which closeDialogs walks from the back.
    Json dialogs = Json::array();
    for (const auto& dialog : Framework::shared().getDialogs()) dialogs.append(dialog->getName());
    return {{"state", Framework::shared().getCurStateName()}, {"dialogs", dialogs},
            {"waiting", !HttpClient::shared().isIdle()},      {"typing", Keyboard::shared().getReceiver() != nullptr},
            {"lesson", UserProxy::shared().inLesson()},       {"entered", EntryWatch::shared().entered}};
}

// `texts` are those in view inside it.
Json toJson(const Seen& seen, const std::vector<std::string>& texts) {
    // The node may be a button, lie inside one or have none; with none the action is empty and
    // "enabled" is true.
    const Button* button = buttonOf(*seen.node);
    return {{"name", seen.node->getName()},
            {"action", button ? button->getActionName() : ""},
            {"text", fmt::format("{}", fmt::join(texts, " "))},
            {"enabled", !button || button->isEnabled()},
            {"rect", layoutRect(seen.box)}};
}

Json look(const Json& arguments) {
    // Starts from the whole status answer, so a caller of look needs no second query for the
    // state, the dialogs or the waiting flag.
    Json answer = status(arguments), buttons = Json::array();
    // One survey serves the buttons, texts and labels below, so they all describe the same moment.
    const std::vector<Seen> all = survey();
    const Node* top = topScreen();
    const int topDepth = top ? depthOf(*top) : 0;
    std::vector<const Seen*> shown;
    for (const Seen& seen : all)
        if (seen.isInView() && dynamic_cast<Button*>(seen.node)) shown.push_back(&seen);
    std::vector<const Node*> nodes(shown.size());
    std::ranges::transform(shown, nodes.begin(), [](const Seen* seen) { return seen->node; });
    // Gathers the texts of all the buttons in one call, keyed by node; the lookup with at() below
    // relies on an entry for every node passed in, even one without texts.
    const auto texts = visibleTextsWithin(all, nodes);
    for (const Seen* seen : shown) {
        Json button = toJson(*seen, texts.at(seen->node));
        // On the top dialog (or the state when none is open), or over it, as a lesson's overlay is.
        button.set("top", seen->depth >= topDepth);
        buttons.append(std::move(button));
    }
    answer.set("buttons", buttons);
    answer.set("texts", Json::arrayOf(visibleTexts(all, nullptr)));
    Json labels = Json::array();
    for (const Seen& seen : all) {
        const Rect box = textBox(seen);
        // textBox is empty for a node with no text, so this check must come before textOf is
        // dereferenced below.
        if (box.isEmpty() || seen.faded) continue;
        labels.append(Json{{"text", *textOf(*seen.node)}, {"rect", layoutRect(box)}, {"top", seen.depth >= topDepth}});
    }
    answer.set("labels", labels);
    return answer;
}

// The lessons' rules that every run holds: no step traps the player or has a second way on, and the guide covers
// nothing that it speaks of.
Json lessonRules(const Json& arguments) {
    // The guide's cover is judged only when the openings raise neither a trap nor a shortcut, so
    // an answer names one broken rule at a time.
    Json answer = openings(arguments);
    return answer["trap"].isString() || answer["shortcut"].isString() ? answer : guideCovers(arguments);
}

// Takes a target and "index". Answers with the "count" of matches and, if there is one at that index, with that.
Json aim(const Json& target) {
    const std::vector<Seen> all = survey();
    std::vector<Seen> found = findTargets(all, target, Match::Whole);
    // Partial matches count only when nothing matches whole: with "Play" and "Play again" in view,
    // the target "Play" finds just the first, and "count" is 1.
    if (found.empty()) found = findTargets(all, target, Match::Part);
    Json answer = Json::object();
    // A negative index turns into a huge unsigned number and fails this test. Then the answer
    // holds only "count", and the node of the earlier aim stays in place for confirmTouch and
    // aimReads.
    if (const std::size_t index = target["index"].asInt(); index < found.size()) {
        Aim::shared().node = found[index].node;
        answer = toJson(found[index], visibleTexts(all, found[index].node));
        // Taken from the part in view and not from the full box that "rect" gives, so a
        // half-clipped button is touched where it shows.
        answer.set("pixel", toPixels(found[index].shown.center()));
    }
    answer.set("count", found.size());
    return answer;
}

Json confirmTouch(const Json&) {
    Node* target = Aim::shared().node.get();
    // No aimed node gives no miss, so the answer is then the same empty object as for a touch that
    // lands.
    const auto miss = target ? whyTouchMisses(*target) : std::nullopt;
    return miss ? failure(*miss) : Json::object();
}

Json aimReads(const Json& arguments) {
    std::vector<std::string> texts = visibleTexts(Aim::shared().node.get());
    // The joined line lets a wanted text span several labels: "Buy" and "100" match "Buy", "100"
    // or "Buy 100". It is built before it is appended, so it does not contain itself.
    texts.push_back(fmt::format("{}", fmt::join(texts, " ")));
    const std::string wanted = arguments["text"].asString();
    return {{"reads", std::ranges::any_of(texts, [&](auto& text) { return textMatches(text, wanted, Match::Whole); })}};
}

Json point(const Json& at) {
    // Takes layout units, the inverse of how openings reports a middle: the origin subtracted
    // there is added back here before the change to pixels.
    return toPixels(layoutOrigin() + Vec2{at["x"].asFloat(), at["y"].asFloat()});
}

Json tile(const Json& at) {
    const auto locate = TileLocator::msLocate;
    // Two cases end in the same failure: no locator is set, or the locator knows no such tile.
    const auto world = locate ? locate(at["x"].asInt(), at["y"].asInt()) : std::nullopt;
    if (!world) return failure("no map with that tile is open");
    // Compared in world units, so this has to come before toPixels.
    if (!Director::shared().getVisibleRect().contains(*world)) return failure("that tile lies outside the screen");
    return toPixels(*world);
}

Json screens(const Json&) {
    Json built = Json::array();
    // "built" keeps the names from both lists that have a registered layout, states first, so a
    // caller can tell which listed screens can be laid out.
    for (const auto names : {SceneManager::stateNames(), SceneManager::dialogNames()})
        for (const std::string_view name : names)
            if (layout::isRegistered(name)) built.append(name);
    return {{"states", Json::arrayOf(SceneManager::stateNames())},
            {"dialogs", Json::arrayOf(SceneManager::dialogNames())},
            {"built", built}};
}

Json prepare(const Json& arguments) {
    const Sample& sample = Samples::all()[arguments["name"].asString()];
    // A sample without the chosen step is no failure: nothing runs and the answer is the same
    // empty object.
    if (const auto& step = arguments["more"].asBool() ? sample.prepareMore : sample.prepare) step();
    return Json::object();
}

Json open(const Json& arguments) {
    const std::string name = arguments["name"].asString();
    const Sample& sample = Samples::all()[name];
    Framework& framework = Framework::shared();
    // Any name that is not a state's is treated as a dialog's and goes to popup.
    const bool isState = std::ranges::count(SceneManager::stateNames(), name) > 0;
    const Value argument = sample.argument ? sample.argument() : Value();
    // A sample's own way of opening takes precedence, and the argument made above is then not
    // passed on.
    if (sample.open)
        sample.open();
    else if (isState)
        framework.changeState(name, argument);
    else
        framework.popup(name, argument);
    // Judged by the outcome, whichever way was taken: the name must be the current state or among
    // the open dialogs. A dialog of that name that was already open counts too.
    const bool isOpen =
        framework.getCurStateName() == name || std::ranges::count(framework.getDialogs(), name, &Node::getName) > 0;
    return isOpen ? Json::object() : failure(name + " did not open");
}

// Every dialog, or only those of the names given, wherever they lie in the stack.
Json closeDialogs(const Json& arguments) {
    const Json::Array& names = arguments["names"].elements();
    // Closing one may open the next of a chain.
    constexpr int kMostDialogs = 50;
    // The bound ends the loop even if each close opens another dialog; after 50 closes the answer
    // is still an empty object.
    for (int i = 0; i < kMostDialogs; ++i) {
        // The list is copied afresh each round because closing changes it, and the copy's
        // references keep the chosen dialog alive through its own close.
        const std::vector<Ref<Dialog>> open = Framework::shared().getDialogs();
        // Searched from the back, so with no names given and three dialogs open the last goes
        // first, and the fourth round finds none and stops.
        const auto chosen = std::find_if(open.rbegin(), open.rend(), [&](const Ref<Dialog>& dialog) {
            return names.empty() || std::ranges::count(names, Json(dialog->getName())) > 0;
        });
        if (chosen == open.rend()) break;
        (*chosen)->Dialog::close();
    }
    return Json::object();
}

Json check(const Json&) {
    return {{"faults", Json::arrayOf(ScreenCheck::shared().findFaults())}};
}

Json hold(const Json& arguments) {
    HttpClient::shared().setHoldsAnswers(arguments["on"].asBool());
    return Json::object();
}

// Runs and draws one frame, so it needs a GL context.
Json stats(const Json&) {
    Renderer& renderer = Renderer::shared();
    // The measured span covers the update and the building of the frame; submitFrame lies outside
    // it. The steady clock keeps changes of the system time out of the result.
    const auto start = std::chrono::steady_clock::now();
    velmora_update();
    renderer.buildFrame();
    const auto spent = std::chrono::steady_clock::now() - start;
    renderer.submitFrame();
    // Whole-number division drops the fraction, so 1999 nanoseconds count as 1 microsecond.
    return {{"frame_us", spent / std::chrono::microseconds(1)},
            {"draw_calls", renderer.getDrawCalls()},
            {"nodes", Node::liveCount()},
            {"texture_bytes", renderer.getTextureBytes()}};
}

// The keys view string literals, which last as long as the program. Note that "openings" leads to
// lessonRules, which adds the guide's cover to the check of the same name.
const std::map<std::string_view, Json (*)(const Json&)> kQueries{
    {"status", status},
    {"look", look},
    {"aim", aim},
    {"confirmTouch", confirmTouch},
    {"aimReads", aimReads},
    {"point", point},
    {"tile", tile},
    {"screens", screens},
    {"prepare", prepare},
    {"open", open},
    {"closeDialogs", closeDialogs},
    {"check", check},
    {"hold", hold},
    {"stats", stats},
    {"disk", diskFaults},
    {"net", netState},
    {"floor", floor},
    {"guide", guide},
    {"openings", lessonRules},
};

} // namespace
} // namespace velmora::inspect

using namespace velmora;

// The host pointer is copied into the observer, so it must stay valid as long as requests can be
// observed. The two strings belong to the request, and the callback must copy what it wants to
// keep.
void velmora_inspect_attach(void (*on_request)(void*, const char*, const char*), void* host) {
    inspect::ScreenCheck::shared();
    HttpClient::shared().setObserver(
        [=](const HttpRequest& request) { on_request(host, request.url.c_str(), request.body.c_str()); });
}

void velmora_inspect_await_answers() {
    HttpClient::shared().waitForAnswers();
}

const char* velmora_inspect(const char* query, const char* arguments) {
    // Static so that the returned pointer outlives the call; the next query overwrites it, so the
    // caller copies the text first and does not call from two threads at once.
    static std::string answer;
    const auto entry = inspect::kQueries.find(query);
    // Arguments that do not parse become a null Json and the query still runs; only an unknown
    // name is refused. Both pointers must be non-null, as the lookup reads the query as a C
    // string.
    const Json result = entry != inspect::kQueries.end() ? entry->second(Json::parse(arguments).value_or(Json()))
                                                         : inspect::failure("no such query");
    answer = result.toString();
    return answer.c_str();
}
