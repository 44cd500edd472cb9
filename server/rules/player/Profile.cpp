/*
 * Sets, changes and shows a character's name and face, and keeps names unique. SetName serves a
 * character without a face yet; Rename and ChangeAvata share payForChange, each with its own saved
 * counter. Names go through takeName, which the presets also call and which makes its checks
 * before it moves the entry in the store.
 */
#include "server/rules/player/Profile.h"

#include "server/player/Battle.h"
#include "server/player/Economy.h"
#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/player/Wire.h"

#include <utf8cpp/utf8.h>

#include <algorithm>

namespace server {
namespace {

constexpr int kLongestName = 8;

struct Changes {
    static constexpr auto kKey = "profile";
    int renames = 0;
    int avatars = 0;

    void fields(Archive& a) { a("renames", renames)("avatars", avatars); }
};

void takeFace(Context& c) {
    c.player.sex = c.params.integer("sex", 1, 2);
    // Avatar numbers form one run with the male ones first, so the allowed range depends on the
    // sex just set.
    c.player.avatar = c.player.sex == 1 ? c.params.integer("avata", 1, kLastMaleAvatar)
                                        : c.params.integer("avata", kLastMaleAvatar + 1, kLastAvatar);
}

/// The first change is free.
void payForChange(Context& c, int& count) {
    const Json& price = c.tables.row("Supplement", "buyrename")["money"];
    // The count is read before it is raised: with table prices of 100 and 50, the second change
    // costs 150 and the third 200.
    if (count > 0) pay(c, Currency::Gems, price[0].asInt() + count * price[1].asInt64());
    ++count;
}

Json profileJson(Context& c) {
    const Changes& changes = c.player.state<Changes>();
    return baseJson(c.player).merge({{"renameTimes", changes.renames}, {"changeAvataTimes", changes.avatars}});
}

Json profileReply(Context& c) {
    return {{"player", balances(c, profileJson(c))}};
}

Json setName(Context& c) {
    // Sex 0 marks a face not yet chosen. takeFace sets 1 or 2, so a second call is refused.
    require(c.player.sex == 0, Error::AlreadyDone);
    takeFace(c);
    takeName(c, c.params.text("name"));
    return profileReply(c);
}

Json rename(Context& c) {
    takeName(c, c.params.text("name"));
    payForChange(c, c.player.state<Changes>().renames);
    return profileReply(c);
}

Json changeAvatar(Context& c) {
    takeFace(c);
    payForChange(c, c.player.state<Changes>().avatars);
    return profileReply(c);
}

Json getInfo(Context& c) {
    // A copy, so that dropping the unworn pieces leaves the other player's own bag alone.
    Player other = findPlayer(c, c.params.integer("gid", 1));
    std::erase_if(other.pieces, [](const Piece& piece) { return !piece.worn; });
    const Json info{
        {"level", other.level}, {"pay", other.pay}, {"title", other.title}, {"equipageList", piecesJson(other.pieces)}};
    return {{"player", {{"base", baseJson(other)}, {"info", info}, {"battle", battleJson(c.tables, other)}}}};
}

const Feature feature([](Rules& rules) {
    rules.command("SetName", setName);
    rules.command("Rename", rename);
    rules.command("ChangeAvata", changeAvatar);
    rules.command("GetInfo", getInfo);
    rules.playerData += [](Context& c, Json& data) { data["player"]["base"].merge(profileJson(c)); };
});

} // namespace

bool isNameFree(const Context& c, const std::string& name) {
    for (int gid = 1; gid <= kSimulatedCount; ++gid)
        if (simulatedName(gid) == name) return false;
    return c.store.get("name", name).isNull();
}

void takeName(Context& c, const std::string& name) {
    const bool printable = utf8::is_valid(name.begin(), name.end()) &&
                           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
    const bool blank = name.find_first_not_of(' ') == std::string::npos;
    // The length counts code points, not bytes, and is taken only when the text is valid, since
    // utf8::distance throws on malformed text.
    require(printable && !blank && utf8::distance(name.begin(), name.end()) <= kLongestName, Error::BadName);
    require(isNameFree(c, name), Error::NameTaken);
    // Reached only after every check, so a refused name leaves both the player and the store
    // unchanged.
    c.store.erase("name", std::exchange(c.player.name, name));
    c.store.put("name", name, c.player.gid);
}

} // namespace server
