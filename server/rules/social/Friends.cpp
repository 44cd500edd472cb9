// Friends and the daily wishes between them. Simulated players accept a request at once; another account finds it in
// the mailbox. Friendship and its end are mutual, and each side's cap counts.

#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Prices.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"
#include "server/rules/social/Social.h"

#include <algorithm>

namespace server {
namespace {

// Counts purchases, not places: friendCap multiplies it by the places that one purchase adds, and
// buyFriendListMax uses it as the step in the price list.
struct FriendSlots {
    static constexpr auto kKey = "friendSlots";
    int bought = 0;

    void fields(Archive& a) { a("bought", bought); }
};

/// The friends wished well today.
struct Wished {
    static constexpr auto kKey = "wished";
    // Ending a friendship does not remove the gid, so a friend dropped and added again on the same
    // day cannot be wished a second time.
    std::vector<int> gids;

    void fields(Archive& a) { a("gids", gids); }
};

/// When the player last did anything, which friends see as the last login.
struct Seen {
    static constexpr auto kKey = "seen";
    Int at = 0;

    void fields(Archive& a) { a("at", at); }
};

// Two days in seconds; a simulated player's absence is always shorter than this.
constexpr Int kSimulatedAbsence = 2 * 86'400;

int wishReward(const Context& c) {
    return c.tables.row("Global", "friend")["wish"].asInt();
}

Int lastSeen(Context& c, Player& other) {
    // The product is reduced before it is subtracted. For gid 30, 237570 % 172800 leaves 64770, so
    // that player was last seen some 18 hours ago. The absence depends on the gid alone, so it
    // stays the same whenever the list is opened.
    if (isSimulated(other.gid)) return c.now.seconds - other.gid * 7'919 % kSimulatedAbsence;
    return other.state<Seen>().at;
}

Json countJson(Context& c, const std::vector<int>& friends) {
    return {{"friendListCount", friends.size()}, {"friendListMax", friendCap(c, c.player)}};
}

/// The friends not yet wished today.
int unwished(Context& c, const std::vector<int>& friends) {
    // Friends are looked up one by one instead of subtracting the sizes, because the list may name
    // former friends. With friends 3, 5 and 8 and wishes to 5 and 9, two are left, not one.
    const std::vector<int>& given = c.player.today<Wished>().gids;
    return static_cast<int>(
        std::ranges::count_if(friends, [&](int gid) { return std::ranges::find(given, gid) == given.end(); }));
}

// The earned points are those of this request alone, while wishPoint is the balance after it.
Json wishJson(Context& c, const std::vector<int>& friends, int earned) {
    return {{"unWishCount", unwished(c, friends)},
            {"giveWishPoint", {{"list", c.player.today<Wished>().gids}}},
            {"wishPoint", c.player.wishPoint},
            {"curGiveWishPoint", earned}};
}

Json getFriendList(Context& c) {
    const BookSummary book = loadSummary(c, c.player.gid);
    Json list = Json::array();
    for (const int gid : book.friends) {
        Player other = findPlayer(c, gid);
        // The entry is an array without names, so the order of its values is the format; a new
        // value belongs at the end.
        list.push(
            Json::array({other.gid, other.name, other.avatar, other.sex, other.level, other.pay, lastSeen(c, other)}));
    }
    Json reply = countJson(c, book.friends);
    reply["friendInfoList"] = std::move(list);
    return reply;
}

/// Makes both players friends, after checking both caps.
void befriend(Context& c, SocialBook& mine, int gid) {
    // The caller must have ruled out the player himself and a friend already in the book, for the
    // gid is added below without a look. The caller also saves this book; only the other player's
    // is saved here.
    require(static_cast<int>(mine.friends.size()) < friendCap(c, c.player), Error::FriendsFull);
    if (!isSimulated(gid)) {
        SocialBook theirs = loadBook(c, gid);
        Player other = findPlayer(c, gid);
        // Both caps are checked before either book changes, so a refusal leaves no friendship
        // known to one side only.
        require(static_cast<int>(theirs.friends.size()) < friendCap(c, other), Error::TheirFriendsFull);
        // The other book may already name the player, and a second entry would count twice against
        // the cap.
        if (!theirs.hasFriend(c.player.gid)) theirs.friends.push_back(c.player.gid);
        saveBook(c, gid, theirs);
    }
    mine.friends.push_back(gid);
    // Only the player whose command this is gets the deed reported, not the one at the other end.
    c.report(Deed::AddFriend);
}

Json requestFriend(Context& c, int gid) {
    require(gid != c.player.gid);
    findPlayer(c, gid); // refuses one that does not exist
    SocialBook mine = loadBook(c, c.player.gid);
    require(!mine.hasFriend(gid), Error::AlreadyDone);
    // The cap is checked here as well as in befriend, since a request to another account does not
    // pass through befriend until it is accepted.
    require(static_cast<int>(mine.friends.size()) < friendCap(c, c.player), Error::FriendsFull);
    if (isSimulated(gid)) {
        befriend(c, mine, gid);
        saveBook(c, c.player.gid, mine);
    } else {
        SocialBook theirs = loadBook(c, gid);
        // A request that could never be accepted is refused at once.
        Player other = findPlayer(c, gid);
        require(static_cast<int>(theirs.friends.size()) < friendCap(c, other), Error::TheirFriendsFull);
        // One open request from the same player is enough; without this check, repeated asking
        // would fill the other's mailbox.
        const bool asked = std::ranges::any_of(theirs.mail, [&](const Mail& entry) {
            return entry.type == MailType::FriendRequest && entry.from == c.player.gid;
        });
        require(!asked, Error::AlreadyDone);
        // Nothing is added to either list of friends yet. That happens when the other player
        // accepts through addFriendResponse, so the count returned here is unchanged.
        theirs.post({.type = MailType::FriendRequest, .from = c.player.gid}, c.now.seconds);
        saveBook(c, gid, theirs);
    }
    return {{"friendListCount", mine.friends.size()}};
}

Json addFriendRequest(Context& c) {
    return requestFriend(c, c.params.integer("gid", 1));
}

Json addFriendRequestByFid(Context& c) {
    const int gid = gidByFid(c, c.params.integer("fid", 1));
    // A gid of 0 stands for a code that belongs to nobody.
    require(gid != 0, Error::BadFriendCode);
    return requestFriend(c, gid);
}

Json addFriendResponse(Context& c) {
    // On the wire 0 accepts and 1 declines.
    const bool accept = c.params.oneOf("type", {0, 1}) == 0;
    SocialBook mine = loadBook(c, c.player.gid);
    // The entry is copied, because its sender and index are still needed while the mailbox is
    // changed below.
    const Mail request = mine.mailAt(c.params.integer("index"));
    require(request.type == MailType::FriendRequest, Error::NotFound);
    // The two may be friends already, for instance when each had asked the other; the request is
    // then just cleared away. If a cap refuses the friendship, the removal and the save are not
    // reached and the request stays for a later try.
    if (accept && !mine.hasFriend(request.from)) befriend(c, mine, request.from);
    mine.removeMail(request.index);
    saveBook(c, c.player.gid, mine);
    return {{"unWishCount", unwished(c, mine.friends)},
            {"privateMsg", mailJson(c, mine.mail)},
            {"friendListCount", mine.friends.size()}};
}

Json delFriend(Context& c) {
    const int gid = c.params.integer("gid", 1);
    SocialBook mine = loadBook(c, c.player.gid);
    require(mine.hasFriend(gid), Error::NotFound);
    std::erase(mine.friends, gid);
    // Simulated players keep no list of friends to correct, so only another account's book is
    // touched.
    if (!isSimulated(gid)) {
        SocialBook theirs = loadBook(c, gid);
        std::erase(theirs.friends, c.player.gid);
        saveBook(c, gid, theirs);
    }
    saveBook(c, c.player.gid, mine);
    return {{"friendListCount", mine.friends.size()}};
}

Json buyFriendListMax(Context& c) {
    int& bought = c.player.state<FriendSlots>().bought;
    // The price is taken at the count before this purchase, so the first one costs the first step
    // of the list. The count rises only after payment, and through the reference, so friendCap
    // below already sees the new place.
    pay(c, Currency::Gems, priceAt(c.tables.row("Supplement", "buyfriendmax")["money"], bought));
    ++bought;
    return {{"friendListMax", friendCap(c, c.player)}, {"money", c.player.money}};
}

/// Pays the giver and leaves the wish in the friend's mailbox.
void wish(Context& c, int gid) {
    // The callers check wishedToday first; nothing here stops a second wish to the same friend.
    c.player.today<Wished>().gids.push_back(gid);
    grant(c, Currency::WishPoints, wishReward(c));
    // The giver is paid for a simulated friend too, but no mail is left, as nobody would read it.
    if (isSimulated(gid)) return;
    SocialBook theirs = loadBook(c, gid);
    theirs.post({.type = MailType::Wish, .from = c.player.gid, .body = {{"point", wishReward(c)}}}, c.now.seconds);
    saveBook(c, gid, theirs);
}

bool wishedToday(Context& c, int gid) {
    const std::vector<int>& given = c.player.today<Wished>().gids;
    return std::ranges::find(given, gid) != given.end();
}

Json giveWish(Context& c) {
    const int gid = c.params.integer("gid", 1);
    // The summary is enough, for a wish changes the friend's book and the player's own state,
    // never the player's own book.
    const BookSummary mine = loadSummary(c, c.player.gid);
    require(mine.hasFriend(gid), Error::NotFound);
    require(!wishedToday(c, gid), Error::AlreadyDone);
    wish(c, gid);
    return wishJson(c, mine.friends, wishReward(c));
}

Json giveAllWish(Context& c) {
    const BookSummary mine = loadSummary(c, c.player.gid);
    int earned = 0;
    for (const int gid : mine.friends)
        if (!wishedToday(c, gid)) {
            // Each wish enters its gid in today's list at once, so a friend is passed over if met
            // again.
            wish(c, gid);
            earned += wishReward(c);
        }
    // Nothing earned means that there are no friends or that all have had their wish today.
    require(earned > 0, Error::AlreadyDone);
    return wishJson(c, mine.friends, earned);
}

/// The simulated friends wish the player well once a day.
void simulatedWishes(Context& c) {
    SocialBook mine = loadBook(c, c.player.gid);
    bool posted = false;
    for (const int gid : mine.friends)
        if (isSimulated(gid)) {
            mine.post({.type = MailType::Wish, .from = gid, .body = {{"point", wishReward(c)}}}, c.now.seconds);
            posted = true;
        }
    // Without a simulated friend the book is unchanged and need not be written.
    if (posted) saveBook(c, c.player.gid, mine);
}

void addCounts(Context& c, Json& data) {
    const BookSummary mine = loadSummary(c, c.player.gid);
    data["player"]["info"].merge(countJson(c, mine.friends));
    data["player"]["info"]["giveWishPoint"] = Json{{"list", c.player.today<Wished>().gids}};
    data["player"]["info"]["unWishCount"] = unwished(c, mine.friends);
}

/// A veteran has three simulated friends, whose wishes the new day brings, and one more who asks to be one.
void stockFriends(Context& c) {
    SocialBook mine = loadBook(c, c.player.gid);
    // Four are asked for: with an empty list the first three become friends and the fourth sends a
    // request. With one friend already there, only two would join and two would ask.
    for (const int gid : simulatedNear(c, c.player.level, 4)) {
        if (mine.friends.size() < 3)
            mine.friends.push_back(gid);
        else
            mine.post({.type = MailType::FriendRequest, .from = gid}, c.now.seconds);
    }
    saveBook(c, c.player.gid, mine);
}

/// A pupil has one simulated friend, so that the friends' lesson has someone to show. A veteran, who comes after it,
/// keeps only the friends of its own stock.
void stockPupilFriend(Context& c) {
    // Without this return a veteran would reach stockFriends with a friend already in the list,
    // and that function does not check for the same gid twice.
    if (c.world.settings.preset != Preset::Pupil) return;
    SocialBook mine = loadBook(c, c.player.gid);
    for (const int gid : simulatedNear(c, c.player.level, 1)) mine.friends.push_back(gid);
    saveBook(c, c.player.gid, mine);
}

const Feature feature([](Rules& rules) {
    rules.command("GetFriendList", getFriendList);
    rules.command("AddFriendRequest", addFriendRequest);
    rules.command("AddFriendRequestByFid", addFriendRequestByFid);
    rules.command("AddFriendResponse", addFriendResponse);
    rules.command("DelFriend", delFriend);
    rules.command("BuyFriendListMax", buyFriendListMax);
    rules.command("GiveWish", giveWish);
    rules.command("GiveAllWish", giveAllWish);
    // This is the time that lastSeen shows to the friends of a real account.
    rules.catchUp += [](Context& c) { c.player.state<Seen>().at = c.now.seconds; };
    rules.newDay += simulatedWishes;
    rules.playerData += addCounts;
    rules.async +=
        [](Context& c, Json& data) { data["unWishCount"] = unwished(c, loadSummary(c, c.player.gid).friends); };
    rules.stock(Preset::Pupil, stockPupilFriend);
    rules.stock(Preset::Veteran, stockFriends);
});

} // namespace

// The player is a parameter because befriend and requestFriend also need the cap of the other
// side. With 50 places at the start and two purchases of 5 each, the cap would be 60.
int friendCap(Context& c, Player& player) {
    return c.tables.row("Global", "init")["friendmax"].asInt() +
           player.state<FriendSlots>().bought * c.tables.row("Supplement", "buyfriendmax")["add"].asInt();
}

} // namespace server
