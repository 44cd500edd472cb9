/*
 * Loads, trims and saves the books of friends, letters and chat lines, and turns letters into the
 * client's form. saveBook splits a book into three documents, "social" for the summary, "letters"
 * and "chat", and loadBook joins them again. Callers get copies, so a change counts only once
 * saveBook has run. Books and summaries already read are held in `c.kept`; every loader looks for
 * a held book first, and saveBook renews it and drops the held summary, so later reads see the
 * write. Simulated players get empty results and are never written.
 */
#include "server/rules/social/Social.h"

#include "server/player/Population.h"
#include "server/player/Wire.h"

#include <algorithm>
#include <string>

namespace server {

bool SocialBook::hasFriend(int gid) const {
    return std::ranges::find(friends, gid) != friends.end();
}

// Sets the index and the time itself, over whatever the entry brought. `lastMail` only rises, so
// an index is not used again: if letter 8 is removed, the next is still 9. Appending keeps the
// list oldest first, which keepRecent relies on. The reference returned holds only until the list
// next changes.
Mail& SocialBook::post(Mail entry, Int now) {
    entry.index = ++lastMail;
    entry.time = now;
    return mail.emplace_back(std::move(entry));
}

namespace {

bool isKept(Int time, Int now) {
    // An entry exactly `kKeptSeconds` old is already gone.
    return now - time < kKeptSeconds;
}

/// Keeps the entries of a list, oldest first, that are younger than `kKeptSeconds`, and at most `most` of them. Past
/// that bound the oldest go, those that `spare` names last.
template <class Entry>
void keepRecent(std::vector<Entry>& entries, Int now, std::size_t most, auto spare) {
    std::erase_if(entries, [&](const Entry& entry) { return !isKept(entry.time, now); });
    // The first pass drops entries that are not spared, the second the spared ones if that was not
    // enough. With 205 letters, 3 of them notices, and a bound of 200, the 3 notices go first and
    // then the 2 oldest claimable letters.
    for (const bool spared : {false, true}) {
        // Counted anew for each pass. The comparison comes first because the sizes are unsigned
        // and a plain subtraction would wrap round.
        std::size_t excess = entries.size() > most ? entries.size() - most : 0;
        // Works from the front, so the oldest go first. `excess` is captured by reference, so that
        // copies of the predicate which the algorithm may make share one count.
        std::erase_if(entries, [&](const Entry& entry) {
            if (excess == 0 || spare(entry) != spared) return false;
            --excess;
            return true;
        });
    }
}

/// A letter that still holds something to claim or to answer, besides wish points that come again each day.
bool isClaimable(const Mail& entry) {
    return entry.type == MailType::Reward || entry.type == MailType::FriendRequest;
}

// This and pruneChat also serve loadPart, so that a part read alone is trimmed just as in the
// whole book.
void pruneLetters(std::vector<Mail>& letters, Int now) {
    keepRecent(letters, now, kMostLetters, isClaimable);
}

void pruneChat(std::vector<ChatLine>& lines, Int now) {
    keepRecent(lines, now, kMostChatLines, [](const ChatLine&) { return false; });
}

} // namespace

void SocialBook::prune(Int now) {
    pruneLetters(mail, now);
    pruneChat(chat, now);
}

// The reference points into `mail`, so it does not outlast a post or a removal.
Mail& SocialBook::mailAt(int index) {
    const auto found = std::ranges::find(mail, index, &Mail::index);
    require(found != mail.end(), Error::NotFound);
    return *found;
}

// An index that is not there is passed over in silence, unlike in mailAt. It is taken by value, so
// it may come from the very entry that is erased.
void SocialBook::removeMail(int index) {
    std::erase_if(mail, [&](const Mail& entry) { return entry.index == index; });
}

namespace {

// Holds one time for each letter and each unread line, enough to count them later without their
// text. `lastMail` travels here because the letters' document is the bare list.
BookSummary summaryOf(const SocialBook& book) {
    BookSummary summary{.friends = book.friends, .lastMail = book.lastMail};
    for (const Mail& entry : book.mail) summary.letterTimes.push_back(entry.time);
    for (const ChatLine& line : book.chat)
        if (line.read == 0) summary.unreadTimes.push_back(line.time);
    return summary;
}

/// A book saved whole in one document, as it was before its letters and lines were kept apart, holds "mail".
bool isWhole(const Json& saved) {
    // A summary has no field of that name, which is what tells the two forms apart; BookSummary
    // must not gain one.
    return saved.has("mail");
}

} // namespace

bool BookSummary::hasFriend(int gid) const {
    return std::ranges::find(friends, gid) != friends.end();
}

std::size_t BookSummary::letters(Int now) const {
    // Checked against the present time, since letters may have passed their 30 days after the
    // summary was saved.
    return std::ranges::count_if(letterTimes, [now](Int time) { return isKept(time, now); });
}

std::size_t BookSummary::unreadLines(Int now) const {
    return std::ranges::count_if(unreadTimes, [now](Int time) { return isKept(time, now); });
}

SocialBook loadBook(Context& c, int gid) {
    if (isSimulated(gid)) return {};
    auto& read = c.kept<std::map<int, SocialBook>>("socialBooks");
    auto known = read.find(gid);
    if (known == read.end()) {
        const std::string key = std::to_string(gid);
        const Json saved = c.store.get("social", key);
        SocialBook book;
        if (isWhole(saved)) {
            book = fromSaved<SocialBook>(saved);
        } else {
            const BookSummary summary = fromSaved<BookSummary>(saved);
            book = {.friends = summary.friends,
                    .mail = fromSaved<std::vector<Mail>>(c.store.get("letters", key)),
                    .lastMail = summary.lastMail,
                    .chat = fromSaved<std::vector<ChatLine>>(c.store.get("chat", key))};
        }
        // Trims only the copy in memory; the store keeps the old entries until saveBook.
        book.prune(c.now.seconds);
        known = read.emplace(gid, std::move(book)).first;
    }
    return known->second;
}

namespace {

/// One part of the book: from the book that the command has read already, or from its own document alone. A book
/// saved whole, or none at all, has no such document, and is read as `loadBook` reads it.
template <class Entry>
std::vector<Entry> loadPart(Context& c, int gid, std::string_view kind, std::vector<Entry> SocialBook::*part,
                            void (*prune)(std::vector<Entry>&, Int)) {
    if (isSimulated(gid)) return {};
    // A book already held may have been changed and saved by this command, so it goes before the
    // document.
    if (const auto& books = c.kept<std::map<int, SocialBook>>("socialBooks"); books.contains(gid))
        return books.at(gid).*part;
    const Json saved = c.store.get(kind, std::to_string(gid));
    if (saved.isNull()) return loadBook(c, gid).*part;
    std::vector<Entry> entries = fromSaved<std::vector<Entry>>(saved);
    prune(entries, c.now.seconds);
    return entries;
}

} // namespace

std::vector<Mail> loadLetters(Context& c, int gid) {
    return loadPart(c, gid, "letters", &SocialBook::mail, pruneLetters);
}

std::vector<ChatLine> loadChat(Context& c, int gid) {
    return loadPart(c, gid, "chat", &SocialBook::chat, pruneChat);
}

BookSummary loadSummary(Context& c, int gid) {
    if (isSimulated(gid)) return {};
    if (const auto& books = c.kept<std::map<int, SocialBook>>("socialBooks"); books.contains(gid))
        return summaryOf(books.at(gid));
    auto& read = c.kept<std::map<int, BookSummary>>("socialSummaries");
    auto known = read.find(gid);
    if (known == read.end()) {
        const Json saved = c.store.get("social", std::to_string(gid));
        // A book saved whole has no summary to read, so one is made from the loaded book.
        known = read.emplace(gid, isWhole(saved) ? summaryOf(loadBook(c, gid)) : fromSaved<BookSummary>(saved)).first;
    }
    return known->second;
}

void saveBook(Context& c, int gid, SocialBook& book) {
    if (isSimulated(gid)) return;
    // Trims the caller's own book as well, so a list that is answered after saving matches what
    // was stored.
    book.prune(c.now.seconds);
    const std::string key = std::to_string(gid);
    // Takes the place of a book saved whole under this key, which from then on is read in parts.
    c.store.put("social", key, toSaved(summaryOf(book)));
    c.store.put("letters", key, toSaved(book.mail));
    c.store.put("chat", key, toSaved(book.chat));
    c.kept<std::map<int, SocialBook>>("socialBooks")[gid] = book;
    c.kept<std::map<int, BookSummary>>("socialSummaries").erase(gid);
}

Json senderJson(Context& c, int gid) {
    // The system is no player to look up; the same keys go out with blank values.
    if (gid == 0) return {{"name", ""}, {"level", 0}, {"pay", 0}, {"avata", 0}, {"sex", 0}};
    const Player other = findPlayer(c, gid);
    return {
        {"name", other.name}, {"level", other.level}, {"pay", other.pay}, {"avata", other.avatar}, {"sex", other.sex}};
}

Json mailJson(Context& c, const std::vector<Mail>& letters) {
    Json list = Json::array();
    // Each sender is looked up once per list, however many letters came from them.
    std::map<int, Json> senders;
    for (const Mail& entry : letters) {
        // The pieces are added to a copy, so the stored body never holds them twice.
        Json body = entry.body;
        if (!entry.pieces.empty()) body["equipageList"] = piecesJson(entry.pieces);
        auto sender = senders.find(entry.from);
        if (sender == senders.end()) sender = senders.emplace(entry.from, senderJson(c, entry.from)).first;
        Json wire = sender->second;
        wire.merge({{"type", entry.type},
                    {"gid", entry.from},
                    {"i", entry.index},
                    {"time", entry.time},
                    {"flag", 0},
                    {"msg", body}});
        list.push(std::move(wire));
    }
    return list;
}

} // namespace server
