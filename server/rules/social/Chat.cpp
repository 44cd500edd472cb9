// Private chat. A line lands in the books of both players, read for its writer; simulated players answer at once.

#include "server/player/Population.h"
#include "server/player/Rules.h"
#include "server/rules/social/Social.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

// The limit counts bytes, not characters: a Chinese character takes three bytes in UTF-8, so 116
// of them fill it.
constexpr std::size_t kMostBytes = 350;

// Both lists of answers are read with one index, taken modulo the size of this one, so the Chinese
// list must never be the shorter.
constexpr std::array kAnswers{
    "Well met! The third floor nearly had me yesterday.",
    "Ha, I was just thinking of you. Shall we climb together later?",
    "Thanks for the message. My lantern is nearly out of oil, though!",
    "Good luck in the arena. Watch out for the spear-bearers.",
};
constexpr std::array kChineseAnswers{
    "你好！昨天第三层差点把我打败了。",
    "哈哈，我刚想到你。等会儿一起去爬塔吗？",
    "谢谢你的消息，不过我的灯油快用完了！",
    "竞技场加油，小心那些持矛的家伙。",
};

bool isAscii(const std::string& text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xE4 would be negative there and
    // pass as below 0x80.
    return std::ranges::all_of(text, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

int peerOf(const ChatLine& line, int self) {
    return line.from == self ? line.to : line.from;
}

Json getTextMessage(Context& c) {
    // The sender's fields are built once for each peer, then copied for each line, since a long
    // talk repeats the same peer.
    std::map<int, Json> peers;
    Json list = Json::array();
    for (const ChatLine& line : loadChat(c, c.player.gid)) {
        const int peer = peerOf(line, c.player.gid);
        if (!peers.contains(peer)) peers[peer] = senderJson(c, peer);
        Json wire = peers[peer];
        // The gid merged in is the writer's, so on the player's own lines it is the player's,
        // while the other sender fields come from the peer.
        wire.merge({{"gid", line.from},
                    {"to", line.to},
                    {"time", line.time},
                    {"msg", {{"msg", line.text}}},
                    {"flag", line.read}});
        list.push(std::move(wire));
    }
    return {{"privateMsgList", std::move(list)}};
}

Json sendTextMsg(Context& c) {
    const int to = c.params.integer("gid", 1);
    // With oneself as the peer both books would be the same one, and the last save would overwrite
    // the first.
    require(to != c.player.gid);
    const std::string text = c.params.text("msg", kMostBytes);
    require(!text.empty());
    findPlayer(c, to); // refuses one that does not exist

    SocialBook mine = loadBook(c, c.player.gid);
    mine.chat.push_back({.from = c.player.gid, .to = to, .time = c.now.seconds, .text = text, .read = 1});
    if (isSimulated(to)) {
        // The size already counts the line just added. With gid 7 and two lines in the book, (7 +
        // 2) % 4 gives 1, the second answer.
        const std::size_t pick = (to + mine.chat.size()) % kAnswers.size();
        mine.chat.push_back({.from = to,
                             .to = c.player.gid,
                             .time = c.now.seconds,
                             .text = isAscii(text) ? kAnswers[pick] : kChineseAnswers[pick]});
    } else {
        // Another account's book is loaded and saved apart from the player's own; its copy of the
        // line is not marked read, unlike the writer's.
        SocialBook theirs = loadBook(c, to);
        theirs.chat.push_back({.from = c.player.gid, .to = to, .time = c.now.seconds, .text = text});
        saveBook(c, to, theirs);
    }
    saveBook(c, c.player.gid, mine);
    return Json::object();
}

Json updateTextMessageFlag(Context& c) {
    const int from = c.params.integer("from", 1);
    SocialBook mine = loadBook(c, c.player.gid);
    for (ChatLine& line : mine.chat)
        if (line.from == from) line.read = 1;
    saveBook(c, c.player.gid, mine);
    return Json::object();
}

Json delTextMessage(Context& c) {
    const int from = c.params.integer("from", 1);
    SocialBook mine = loadBook(c, c.player.gid);
    // Lines in both directions go, but only from this player's book; the peer keeps his copy.
    std::erase_if(mine.chat, [&](const ChatLine& line) { return peerOf(line, c.player.gid) == from; });
    saveBook(c, c.player.gid, mine);
    return Json::object();
}

void addUnread(Context& c, Json& info) {
    info["textMsgCount"] = loadSummary(c, c.player.gid).unreadLines(c.now.seconds);
}

const Feature feature([](Rules& rules) {
    rules.command("GetTextMessage", getTextMessage);
    rules.command("SendTextMsg", sendTextMsg);
    rules.command("UpdateTextMessageFlag", updateTextMessageFlag);
    rules.command("DelTextMessage", delTextMessage);
    // This hook gets the whole reply and must find the info object itself, while the two below
    // hand over the object that takes the count.
    rules.playerData += [](Context& c, Json& data) { addUnread(c, data["player"]["info"]); };
    rules.async += addUnread;
    rules.purchase += addUnread;
});

} // namespace
} // namespace server
