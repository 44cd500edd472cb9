#include "server/rules/social/Social.h"

#include "server/player/Population.h"
#include "server/player/Wire.h"

#include <algorithm>
#include <string>

namespace server {

bool SocialBook::hasFriend(int gid) const {
    return std::ranges::find(friends, gid) != friends.end();
}

Mail& SocialBook::post(Mail entry, Int now) {
    entry.index = ++lastMail;
    entry.time = now;
    return mail.emplace_back(std::move(entry));
}

namespace {

/// Keeps the entries of a list, oldest first, that are younger than `kKeptSeconds`, and at most `most` of them.
template <class Entry>
void keepRecent(std::vector<Entry>& entries, Int now, std::size_t most) {
    std::erase_if(entries, [&](const Entry& entry) { return now - entry.time >= kKeptSeconds; });
    if (entries.size() > most) entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(most));
}

} // namespace

void SocialBook::prune(Int now) {
    keepRecent(mail, now, kMostLetters);
    keepRecent(chat, now, kMostChatLines);
}

Mail& SocialBook::mailAt(int index) {
    const auto found = std::ranges::find(mail, index, &Mail::index);
    require(found != mail.end(), Error::NotFound);
    return *found;
}

void SocialBook::removeMail(int index) {
    std::erase_if(mail, [&](const Mail& entry) { return entry.index == index; });
}

SocialBook loadBook(Context& c, int gid) {
    if (isSimulated(gid)) return {};
    auto& read = c.kept<std::map<int, SocialBook>>("socialBooks");
    auto known = read.find(gid);
    if (known == read.end()) {
        known = read.emplace(gid, fromSaved<SocialBook>(c.store.get("social", std::to_string(gid)))).first;
        known->second.prune(c.now.seconds);
    }
    return known->second;
}

void saveBook(Context& c, int gid, SocialBook& book) {
    if (isSimulated(gid)) return;
    book.prune(c.now.seconds);
    c.store.put("social", std::to_string(gid), toSaved(book));
    c.kept<std::map<int, SocialBook>>("socialBooks")[gid] = book;
}

Json senderJson(Context& c, int gid) {
    if (gid == 0) return {{"name", ""}, {"level", 0}, {"pay", 0}, {"avata", 0}, {"sex", 0}};
    const Player other = findPlayer(c, gid);
    return {
        {"name", other.name}, {"level", other.level}, {"pay", other.pay}, {"avata", other.avatar}, {"sex", other.sex}};
}

Json mailJson(Context& c, const SocialBook& book) {
    Json list = Json::array();
    std::map<int, Json> senders;
    for (const Mail& entry : book.mail) {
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
