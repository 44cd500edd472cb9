// Idle farming: the hero roams by himself, and what he finds waits in a bag of its own until it is collected.
#pragma once

#include "server/player/Context.h"

namespace server {

enum class HookBag { Normal = 0, Lucky = 1 };
enum class HookFindKind { Item = 1, Piece = 2 };

/// One find, drawn ahead of its time.
struct HookFind {
    Int time = 0;
    HookFindKind kind = HookFindKind::Item;
    int text = 1; ///< Which of the log's lines tells it.
    int item = 0;
    int count = 0;
    Piece piece;
    HookBag bag = HookBag::Normal;

    void fields(Archive& a) {
        a("time", time)("kind", kind)("text", text)("item", item)("count", count)("piece", piece)("bag", bag);
    }
};

struct HookPouch {
    std::vector<Piece> pieces;
    std::map<int, int> items;

    void fields(Archive& a) { a("pieces", pieces)("items", items); }
};

struct HookState {
    static constexpr auto kKey = "hook";
    int capacity = 0;             ///< 0 until the feature opens.
    Int luckyEnd = 0;             ///< Finds before this go into the lucky bag.
    Int drawnUntil = 0;           ///< The time of the last find drawn.
    int lastIndex = 0;            ///< Pieces in the bags have numbers of their own.
    std::vector<HookFind> ahead;  ///< Not yet due, in time order.
    std::vector<HookFind> recent; ///< The last ones that came due, oldest first.
    HookPouch normal, lucky;

    HookPouch& pouch(HookBag bag) { return bag == HookBag::Lucky ? lucky : normal; }
    /// Every piece and every item of both bags.
    int count() const;
    void fields(Archive& a) {
        a("capacity", capacity)("luckyEnd", luckyEnd)("drawnUntil", drawnUntil)("lastIndex", lastIndex);
        a("ahead", ahead)("recent", recent)("normal", normal)("lucky", lucky);
    }
};

constexpr int kFirstHookCapacity = 50;
constexpr int kHookPlacesPerExtension = 10;
/// How far ahead finds are drawn, and how far back an absent player's are made up.
constexpr int kHookAhead = kHour;
constexpr int kHookMostMadeUp = kDay;
constexpr std::size_t kHookRecentKept = 10;

/// Draws finds up to `kHookAhead` from now, and puts those that are due into the bags while they have room.
void catchUpHook(Context& c);
/// The "plugin" of a reply. A load also lists the recent finds, marked as in the bag already.
Json hookJson(Context& c, bool withRecent = false);

} // namespace server
