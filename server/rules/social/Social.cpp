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
    return fromSaved<SocialBook>(c.store.get("social", std::to_string(gid)));
}

void saveBook(Context& c, int gid, const SocialBook& book) {
    if (!isSimulated(gid)) c.store.put("social", std::to_string(gid), toSaved(book));
}

Json senderJson(Context& c, int gid) {
    if (gid == 0) return {{"name", ""}, {"level", 0}, {"pay", 0}, {"avata", 0}, {"sex", 0}};
    const Player other = findPlayer(c, gid);
    return {
        {"name", other.name}, {"level", other.level}, {"pay", other.pay}, {"avata", other.avatar}, {"sex", other.sex}};
}

Json mailJson(Context& c, const SocialBook& book) {
    Json list = Json::array();
    for (const Mail& entry : book.mail) {
        Json body = entry.body;
        if (!entry.pieces.empty()) body["equipageList"] = piecesJson(entry.pieces);
        Json wire = senderJson(c, entry.from);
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
