// The finds of idle farming. They are drawn ahead from the dice, in time order, so that the client can tell each in
// its log when it comes due; on the server a find enters the bag at its time while the bag has room.
#include "server/rules/hook/Hook.h"

#include "server/player/Economy.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

namespace server {
namespace {

constexpr int kTexts = 5; // lines of the log for each kind
struct Pace {
    int shortestGap, longestGap; // seconds between two finds
    int piecePercent;
    int itemCount;
    const char* source; // of Drops.xml, for the quality of a piece
};
constexpr Pace kNormalPace{120, 420, 25, 1, "hook"};
constexpr Pace kLuckyPace{60, 180, 50, 2, "luckyHook"};

int openLevel(const Context& c) {
    return c.tables.row("Global", "plugin")["level"].asInt();
}

/// The items of the newest stage that lists any; ore when none does.
const Json& stageItems(const Context& c) {
    // Static, because the function returns a reference to it; in each entry the id comes first and
    // the weight second.
    static const Json kOre = Json::array({Json::array({8000, 1})});
    const Json* best = &kOre;
    int bestId = 0;
    for (const Json& row : c.tables.rows("Drops", "stage")) {
        const int id = row["id"].asInt();
        // Rows may stand in any order: the highest id up to dungeonMax that has items wins. If
        // stage 7 is reached but lists nothing, stage 6 is used.
        if (id <= c.player.dungeonMax && id > bestId && row["items"].size() > 0) {
            best = &row["items"];
            bestId = id;
        }
    }
    return *best;
}

HookFind drawFind(Context& c, HookState& hook, Int after) {
    // Luck is judged by the start of the gap, not by the find's own time: with luckyEnd at 1000, a
    // draw from 990 is lucky though it comes due at 1050 or later.
    const bool lucky = after < hook.luckyEnd;
    const Pace& pace = lucky ? kLuckyPace : kNormalPace;
    HookFind find{.time = after + c.random.between(pace.shortestGap, pace.longestGap),
                  .text = c.random.between(1, kTexts),
                  .bag = lucky ? HookBag::Lucky : HookBag::Normal};
    if (c.random.chance(pace.piecePercent)) {
        find.kind = HookFindKind::Piece;
        const Json& odds = c.tables.find("Drops", "source", pace.source, "name");
        const int quality = 1 + static_cast<int>(weightedPick(c.random, odds["quality"].asInts()));
        const int slot = c.random.between(0, kSlotCount - 1);
        find.piece = rollPiece(c.tables, c.random, pickTemplate(c.tables, c.random, quality, slot, c.player.level));
        // Counted at the draw, so a number is spent even if the piece is later discarded or meets
        // a full bag; it is not given out again.
        find.piece.index = ++hook.lastIndex;
    } else {
        const Json& items = stageItems(c);
        std::vector<int> weights;
        for (const Json& entry : items.elements()) weights.push_back(entry[1].asInt());
        find.item = items[weightedPick(c.random, weights)][0].asInt();
        find.count = pace.itemCount;
    }
    return find;
}

void putInBag(HookState& hook, const HookFind& find) {
    if (hook.count() >= hook.capacity) return; // lost: the log tells of a full bag
    HookPouch& pouch = hook.pouch(find.bag);
    if (find.kind == HookFindKind::Piece)
        pouch.pieces.push_back(find.piece);
    else
        pouch.items[find.item] += find.count;
}

Json findJson(const HookFind& find, bool inBag) {
    const Json payload =
        find.kind == HookFindKind::Piece ? pieceJson(find.piece) : Json::array({find.item, find.count});
    return Json::array({find.time, find.kind, find.text, payload, find.bag, int{inBag}});
}

} // namespace

int HookState::count() const {
    // Pieces count one each, items by their stack. The sum is kept in Int and cut off at the end,
    // so that huge stacks cannot wrap to a negative count that would pass for room.
    Int total = std::ssize(normal.pieces) + std::ssize(lucky.pieces);
    for (const HookPouch* pouch : {&normal, &lucky})
        for (const auto& [id, n] : pouch->items) total += n;
    return static_cast<int>(std::min<Int>(total, std::numeric_limits<int>::max()));
}

void catchUpHook(Context& c) {
    if (c.player.level < openLevel(c)) return;
    HookState& hook = c.player.state<HookState>();
    const Int now = c.now.seconds;
    // Drawing starts at this moment, so no finds are made up for the time before the feature
    // opened.
    if (hook.capacity == 0) { // the hero sets out now
        hook.capacity = kFirstHookCapacity;
        hook.drawnUntil = now;
    }
    // drawnUntil is the time of the newest find, so here all that are still listed are more than a
    // day old. They are dropped and drawing restarts one day back: three days away yield the finds
    // of one.
    if (hook.drawnUntil < now - kHookMostMadeUp) {
        hook.ahead.clear();
        hook.drawnUntil = now - kHookMostMadeUp;
    }
    // Each draw starts from the previous find's time, which keeps the list in time order. Gaps of
    // at least 60 seconds bound the loop: at most 1500 draws for a day back and an hour ahead.
    while (hook.drawnUntil < now + kHookAhead) {
        hook.ahead.push_back(drawFind(c, hook, hook.drawnUntil));
        hook.drawnUntil = hook.ahead.back().time;
    }
    // The time order lets the scan stop at the first find not yet due. Those before it are offered
    // to the bags, copied to recent, and only then erased from ahead.
    std::size_t due = 0;
    while (due < hook.ahead.size() && hook.ahead[due].time <= now) putInBag(hook, hook.ahead[due++]);
    hook.recent.insert(hook.recent.end(), hook.ahead.begin(), hook.ahead.begin() + static_cast<std::ptrdiff_t>(due));
    hook.ahead.erase(hook.ahead.begin(), hook.ahead.begin() + static_cast<std::ptrdiff_t>(due));
    if (hook.recent.size() > kHookRecentKept)
        hook.recent.erase(hook.recent.begin(), hook.recent.end() - static_cast<std::ptrdiff_t>(kHookRecentKept));
}

// Draws nothing itself: it shows the state that catchUpHook left, with recent finds before those
// ahead so that the events stay in time order.
Json hookJson(Context& c, bool withRecent) {
    HookState& hook = c.player.state<HookState>();
    Json events = Json::array();
    if (withRecent)
        for (const HookFind& find : hook.recent) events.push(findJson(find, true));
    for (const HookFind& find : hook.ahead) events.push(findJson(find, false));
    return {{"bagMax", hook.capacity},
            {"normalEquipageList", piecesJson(hook.normal.pieces)},
            {"luckEquipageList", piecesJson(hook.lucky.pieces)},
            {"normalPropList", itemsJson(hook.normal.items)},
            {"luckPropList", itemsJson(hook.lucky.items)},
            {"dropFlag", c.now.until(hook.luckyEnd)},
            {"eventList1", std::move(events)}};
}

} // namespace server
