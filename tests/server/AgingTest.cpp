// What grows with play stays within its bounds: letters and chat lines for 30 days and to a count, rankings and
// goblins no longer shown are let go.
#include "server/rules/raid/Raid.h"
#include "server/rules/social/Social.h"
#include "server/rules/worldboss/WorldBoss.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

// The helpers read through the same calls a client makes, except stored, which counts entries in
// the store itself and so tells a deleted entry from one merely left out of a reply.
class AgingTest : public ServerTest {
protected:
    Json box() { return call("GetPrivateMessage")["privateMsgList"]; }
    Json chat() { return call("GetTextMessage")["privateMsgList"]; }
    void postNotice(const std::string& text) { control({{"mail", {{"msg", text}}}}); }
    // Adds two lines, the player's own and the simulated player's answer; only the answer counts
    // as unread.
    void chatWithSimulated(const std::string& text) { call("SendTextMsg", {{"gid", 7}, {"msg", text}}); }
    std::size_t stored(const char* kind) { return mGateway.world().store.keys(kind).size(); }

    // Notices and chat lines keep their words under msg, rewards posted with text under text, so
    // both are tried.
    static bool holds(const Json& list, const std::string& text) {
        return std::ranges::any_of(list.elements(), [&](const Json& entry) {
            return entry["msg"]["msg"].asText() == text || entry["msg"]["text"].asText() == text;
        });
    }
};

TEST_F(AgingTest, LettersAndChatLinesAreKeptForThirtyDays) {
    postNotice("old");
    chatWithSimulated("old");
    // The old entries are now one day short of the limit; the next advance brings them exactly to
    // it, which already drops them, while the new ones are a day old.
    control({{"advance", kKeptSeconds - kDay}});
    postNotice("new");
    chatWithSimulated("new");
    EXPECT_TRUE(holds(box(), "old"));
    EXPECT_TRUE(holds(chat(), "old"));
    EXPECT_EQ(player()["textMsgCount"], 2); // the two answers

    control({{"advance", kDay}});
    const Json letters = box(), lines = chat();
    EXPECT_FALSE(holds(letters, "old"));
    EXPECT_FALSE(holds(lines, "old"));
    EXPECT_TRUE(holds(letters, "new"));
    EXPECT_TRUE(holds(lines, "new"));
    EXPECT_EQ(lines.size(), 2u);
    // Fetching the box does not mark letters as read: the count still equals the number of letters
    // after box() has run twice.
    EXPECT_EQ(player()["privateMsgCount"], static_cast<int>(letters.size()));
    EXPECT_EQ(player()["textMsgCount"], 1);
}

TEST_F(AgingTest, APurchaseTellsTheCountsAsTheyAre) {
    postNotice("unread");
    chatWithSimulated("hello"); // answered
    const Json& pack = tables().row("BuyMoney", "items_taloren");
    const Json bought = call("BuyMoney", {{"identifier", pack["identifier"]}, {"receipt", "counts_"}, {"guid", "c"}});
    const Json counts = player();
    // Without these two checks the comparison below could pass on zeros.
    EXPECT_GT(counts["privateMsgCount"].asInt(), 0);
    EXPECT_GT(counts["textMsgCount"].asInt(), 0);
    EXPECT_EQ(bought["privateMsgCount"], counts["privateMsgCount"]);
    EXPECT_EQ(bought["textMsgCount"], counts["textMsgCount"]);
}

TEST_F(AgingTest, TheBoxAndTheChatKeepOnlyTheNewest) {
    const auto claimable = [](const Json& list) {
        return std::ranges::count_if(list.elements(), [](const Json& entry) {
            return entry["type"] == static_cast<int>(MailType::Reward) ||
                   entry["type"] == static_cast<int>(MailType::FriendRequest);
        });
    };
    control({{"mail", {{"text", "a reward"}, {"coin", 5}}}});
    const auto claims = claimable(box());
    // Posts one notice more than the box can hold, numbered 0 to kMostLetters, so the earliest
    // must go whatever else was there.
    for (std::size_t i = 0; i <= kMostLetters; ++i) postNotice("letter " + std::to_string(i));
    const Json letters = box();
    ASSERT_EQ(letters.size(), kMostLetters);
    EXPECT_TRUE(holds(letters, "a reward")); // notices and wishes go first
    EXPECT_EQ(claimable(letters), claims);
    EXPECT_FALSE(holds(letters, "letter 0"));
    EXPECT_EQ(letters[kMostLetters - 1]["msg"]["msg"], "letter " + std::to_string(kMostLetters));
    EXPECT_EQ(player()["privateMsgCount"], static_cast<int>(kMostLetters));

    for (std::size_t i = 0; i <= kMostChatLines / 2; ++i) chatWithSimulated("line " + std::to_string(i));
    const Json lines = chat();
    ASSERT_EQ(lines.size(), kMostChatLines);
    EXPECT_EQ(lines[0u]["msg"]["msg"], "line 1");
}

TEST_F(AgingTest, WorldBossRankingsOlderThanTheLastFinishedOneAreLetGo) {
    control({{"set", {{"level", 40}}}});
    const auto ranked = [&](const Json& rows) {
        return std::ranges::any_of(rows.elements(), [&](const Json& row) { return row["gid"] == mGid; });
    };
    for (int day = 0; day < 5; ++day) {
        call("WBFightBoss"); // the test's clock stands in a window
        // Moves past the window so that the day's ranking is finished; the second advance
        // completes the day, so each round starts at the same hour.
        control({{"advance", kWindowSeconds}});
        EXPECT_TRUE(ranked(call("WBGetBoss")["worldBossRankOld"])); // the one that pays stays
        EXPECT_LE(stored("worldBoss"), 2u);
        control({{"advance", kDay - kWindowSeconds}});
    }
}

TEST_F(AgingTest, TheHonourRankingKeepsOnlyTheDaysItShows) {
    for (int day = 0; day < 12; ++day) {
        const Json low = call("PvpGetFreedomList")["challengeList"]["low"];
        ASSERT_GT(low.size(), 0u);
        call("PvpFreedomChallengePlayer", {{"gid", low[0u][0u]}});
        control({{"advance", kDay}});
    }
    // Seven past days are shown and the running day makes eight, though twelve were played.
    EXPECT_LE(stored("creditDay"), std::size_t{8});
    EXPECT_EQ(call("GetCreditDayRank")["history"].size(), std::size_t{7});
}

TEST_F(AgingTest, GoblinsThatNobodyCanFightOrCollectLeaveTheStore) {
    const int refresh = tables().row("Global", "goblin")["refresh"].asInt();
    for (int round = 0; round < 40; ++round) {
        control({{"advance", refresh * kHour}});
        call("Async", {{"asyncNotice", 0}});
    }
    // One called goblin a refresh; those that have run away are gone.
    const int leave = tables().row("Global", "goblin")["leave"].asInt();
    // If goblins left after 12 hours and came every 4, those aged 0, 4, 8 and 12 could be there:
    // 12 / 4 + 1 = 4.
    const std::size_t stillThere = static_cast<std::size_t>(leave / refresh + 1);
    EXPECT_LE(call("GetGoblinFightList")["goblinFightList"].size(), stillThere);
    EXPECT_LE(stored("goblin"), stillThere);
}

TEST_F(AgingTest, ABookSavedWholeIsReadAndThenKeptInParts) {
    Store& store = mGateway.world().store;
    const std::string key = std::to_string(mGid);
    // With the separate entries gone, the single social entry written below is the only source.
    store.erase("letters", key);
    store.erase("chat", key);
    const Json line{{"from", 7}, {"to", mGid}, {"time", kTestTime}, {"text", "kept"}, {"read", 0}};
    const Json letter{{"i", 4}, {"type", 0}, {"from", 0}, {"time", kTestTime}, {"body", {{"msg", "kept"}}}};
    store.put("social", key,
              {{"friends", Json::array({7})},
               {"mail", Json::array({letter})},
               {"lastMail", 4},
               {"chat", Json::array({line})}});

    EXPECT_EQ(player()["privateMsgCount"], 1);
    EXPECT_EQ(player()["textMsgCount"], 1);
    EXPECT_TRUE(holds(box(), "kept"));
    chatWithSimulated("new");
    // By the time a chat line has been written, the letters have moved out of the social entry,
    // and box() must still find them.
    EXPECT_FALSE(store.get("social", key).has("mail"));
    EXPECT_TRUE(holds(chat(), "kept"));
    EXPECT_TRUE(holds(box(), "kept"));
    postNotice("next");
    // Numbering goes on from lastMail, 4, so the new letter is 5 and cannot share a number with
    // the kept one.
    EXPECT_EQ(box()[1u]["i"], 5);
}

} // namespace
} // namespace server
