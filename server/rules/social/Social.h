// What players share with one another: friends, the mailbox and the chat lines. A player's book is kept in the store,
// so that a command may write another player's book in its own transaction; simulated players keep none. Its letters
// and its chat lines are documents apart from the friends and the counts that most commands need, so that those
// commands read and parse only a few hundred bytes however much the player has been sent.
#pragma once

#include "server/player/Context.h"

namespace server {

/// Letters and chat lines are kept for 30 days, as the message box tells the player; besides, the box keeps only the
/// newest letters and the chat only the newest lines, so that no player's book grows with play. Past its bound the box
/// lets go of notices and wishes first, so that a reward or a friend request stays its 30 days.
constexpr Int kKeptSeconds = 30 * Int{kDay};
constexpr std::size_t kMostLetters = 200;
constexpr std::size_t kMostChatLines = 500;

enum class MailType { Notice = 0, FriendRequest = 1, Wish = 2, HelpWish = 3, Reward = 4 };

struct Mail {
    int index = 0;
    MailType type = MailType::Notice;
    int from = 0; ///< 0 for the system.
    Int time = 0;
    Json body = Json::object(); ///< What the client reads as "msg".
    std::vector<Piece> pieces;  ///< Sent as the body's "equipageList".

    void fields(Archive& a) { a("i", index)("type", type)("from", from)("time", time)("body", body)("pieces", pieces); }
};

struct ChatLine {
    int from = 0, to = 0;
    Int time = 0;
    std::string text;
    int read = 0; ///< 1 once the owner of the book has seen it.

    void fields(Archive& a) { a("from", from)("to", to)("time", time)("text", text)("read", read); }
};

struct SocialBook {
    std::vector<int> friends;
    std::vector<Mail> mail; ///< Oldest first.
    int lastMail = 0;
    std::vector<ChatLine> chat; ///< Oldest first.

    void fields(Archive& a) { a("friends", friends)("mail", mail)("lastMail", lastMail)("chat", chat); }

    bool hasFriend(int gid) const;
    /// Lets go of what is older than `kKeptSeconds`, then of the oldest past each bound.
    void prune(Int now);
    Mail& post(Mail mail, Int now);
    /// Refuses an index that the box does not hold.
    Mail& mailAt(int index);
    void removeMail(int index);
};

/// What most commands need of a book: the friends, and the times that count the letters and the unread lines.
struct BookSummary {
    std::vector<int> friends;
    int lastMail = 0;
    std::vector<Int> letterTimes; ///< Oldest first.
    std::vector<Int> unreadTimes; ///< Of the lines not yet read by the owner, oldest first.

    void fields(Archive& a) {
        a("friends", friends)("lastMail", lastMail)("letterTimes", letterTimes)("unreadTimes", unreadTimes);
    }

    bool hasFriend(int gid) const;
    /// What the box and the chat hold at that time.
    std::size_t letters(Int now) const;
    std::size_t unreadLines(Int now) const;
};

/// An empty book for a simulated player or one who has none yet. A command reads each book once; the copy that it
/// gets holds nothing past its time.
SocialBook loadBook(Context& c, int gid);
/// The same for what most commands need, without reading the letters and the lines.
BookSummary loadSummary(Context& c, int gid);
/// The letters alone, or the chat lines alone, as `loadBook` holds them, for a command that only lists them: neither
/// reads the other's document.
std::vector<Mail> loadLetters(Context& c, int gid);
std::vector<ChatLine> loadChat(Context& c, int gid);
/// Prunes the book and writes it.
void saveBook(Context& c, int gid, SocialBook& book);

/// The friend cap of any real player: the table's, plus the slots bought.
int friendCap(Context& c, Player& player);
/// The mailbox as the client reads it.
Json mailJson(Context& c, const std::vector<Mail>& letters);
/// Name, level, pay, avatar and sex of that player, under the wire's keys.
Json senderJson(Context& c, int gid);

} // namespace server
