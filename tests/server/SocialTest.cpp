/*
 * Lets two accounts on one server befriend, write to and invite each other, and checks both sides
 * of each exchange. A test switches sides with enterAs, after which the helpers read the friends
 * and mail of the account just entered. A gid needed later is therefore copied from mGid before
 * the switch. Mail is found by its type number, 1 for a friend request, 2 for a wish and 4 for a
 * reward, and its "i" is the index that the answering command takes. Other gids belong to
 * simulated players, who react without anyone logging in for them.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The helpers act as the account that is logged in when they are called, so their answers change
// after enterAs.
class SocialTest : public ServerTest {
protected:
    /// Logs in as the second device, then back, so that both accounts exist; returns the second one's gid.
    int makeSecond() {
        enterAs("second");
        // The gid must be copied here, because entering the first device again overwrites mGid.
        const int gid = mGid;
        enterAs("device");
        return gid;
    }
    int fidOf(int gid) { return call("GetInfo", {{"gid", gid}})["player"]["base"]["fid"].asInt(); }
    std::vector<int> friendGids() {
        std::vector<int> gids;
        const Json list = call("GetFriendList")["friendInfoList"];
        for (const Json& row : list.elements()) gids.push_back(row[0u].asInt());
        return gids;
    }
    /// The first mail of that type, from that sender if one is named.
    Json mailOf(int type, int from = -1) {
        const Json box = call("GetPrivateMessage")["privateMsgList"];
        for (const Json& entry : box.elements())
            if (entry["type"].asInt() == type && (from < 0 || entry["gid"].asInt() == from)) return entry;
        // A null Json stands for no such mail, and the tests check for it with isNull.
        return {};
    }
};

TEST_F(SocialTest, TwoAccountsBecomeFriendsByRequestAndPartBothWays) {
    const int second = makeSecond();
    // The account starts with friends of its own, so later checks compare with this list and not
    // with an empty one.
    const std::vector<int> before = friendGids();
    call("AddFriendRequest", {{"gid", second}});
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", second}}), Error::AlreadyDone);
    EXPECT_EQ(friendGids(), before); // not until the other side accepts

    const int first = mGid;
    enterAs("second");
    const Json request = mailOf(1, first);
    ASSERT_EQ(request["gid"].asInt(), first);
    EXPECT_EQ(request["name"], call("GetInfo", {{"gid", first}})["player"]["base"]["name"]);
    // Type 0 accepts the request and type 1 turns it down.
    const Json reply = call("AddFriendResponse", {{"type", 0}, {"index", request["i"]}});
    EXPECT_EQ(reply["friendListCount"], static_cast<int>(friendGids().size()));
    EXPECT_TRUE(reply["privateMsg"].isArray());
    EXPECT_THAT(friendGids(), testing::Contains(first));

    enterAs("device");
    EXPECT_EQ(friendGids().size(), before.size() + 1);
    call("DelFriend", {{"gid", second}});
    // Comparing the whole list also shows that the other friends and their order are untouched.
    EXPECT_EQ(friendGids(), before);
    enterAs("second");
    EXPECT_THAT(friendGids(), testing::Not(testing::Contains(first)));
}

TEST_F(SocialTest, AcceptingRefusesWhenTheAskerHasNoRoomLeft) {
    const int second = makeSecond();
    // The request has to go out while the asker still has room; the loop below then fills the
    // list, so that the lack of room shows first when the request is answered.
    call("AddFriendRequest", {{"gid", second}});
    const int first = mGid;
    const int max = tables().row("Global", "init")["friendmax"].asInt();
    std::vector<int> gids = friendGids();
    // Each request to a simulated player is counted as a friendship gained at once. With a limit
    // of 30 and 12 friends, 18 more requests are sent; gids already in the list are passed over,
    // since they would add nobody.
    for (int gid = 1; std::ssize(gids) < max; ++gid)
        if (std::ranges::find(gids, gid) == gids.end()) {
            call("AddFriendRequest", {{"gid", gid}});
            gids.push_back(gid);
        }
    enterAs("second");
    const std::vector<int> before = friendGids();
    EXPECT_EQ(refusal("AddFriendResponse", {{"type", 0}, {"index", mailOf(1, first)["i"]}}), Error::TheirFriendsFull);
    // The failed acceptance must leave the other side's list alone too, so that no one-sided
    // friendship remains.
    EXPECT_EQ(friendGids(), before);
    call("AddFriendResponse", {{"type", 1}, {"index", mailOf(1, first)["i"]}}); // refusing is always possible
    EXPECT_TRUE(mailOf(1, first).isNull());
}

TEST_F(SocialTest, ARequestToAPlayerWithAFullListIsRefusedAtOnce) {
    const int second = makeSecond();
    enterAs("second");
    const int max = tables().row("Global", "init")["friendmax"].asInt();
    // This time the receiver fills the list, before the other account sends anything.
    std::vector<int> gids = friendGids();
    for (int gid = 1; std::ssize(gids) < max; ++gid)
        if (std::ranges::find(gids, gid) == gids.end()) {
            call("AddFriendRequest", {{"gid", gid}});
            gids.push_back(gid);
        }
    // The lambda switches the account first and reads mGid after that, which lets the gid be a
    // constant.
    const int first = [&] {
        enterAs("device");
        return mGid;
    }();
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", second}}), Error::TheirFriendsFull);
    EXPECT_EQ(refusal("AddFriendRequestByFid", {{"fid", fidOf(second)}}), Error::TheirFriendsFull);
    enterAs("second");
    EXPECT_TRUE(mailOf(1, first).isNull()); // nothing waits that could never be accepted
}

TEST_F(SocialTest, FriendCodesFindPlayersAndRefuseStrangers) {
    const int second = makeSecond();
    const int first = mGid;
    call("AddFriendRequestByFid", {{"fid", fidOf(second)}});
    EXPECT_EQ(refusal("AddFriendRequestByFid", {{"fid", 123456789}}), Error::BadFriendCode);
    enterAs("second");
    EXPECT_FALSE(mailOf(1, first).isNull());
}

TEST_F(SocialTest, ChatLinesReachBothSidesAndSimulatedPlayersAnswer) {
    const int second = makeSecond();
    const int first = mGid;
    // The text mixes multi-byte characters, a format specifier, a separator and a byte that is not
    // valid UTF-8, and it must come back byte for byte. Its '%' also relies on the escaping in
    // formBody.
    const std::string text = "Hi 你好 %s | \xff";
    call("SendTextMsg", {{"gid", second}, {"msg", text}});
    const Json mine = call("GetTextMessage")["privateMsgList"];
    ASSERT_EQ(mine.size(), 1u);
    // Flag 1 marks the sender's own line. The receiver's copy starts at 0 and counts as unread
    // until UpdateTextMessageFlag is called for that sender.
    EXPECT_EQ(mine[0u]["flag"], 1);
    EXPECT_EQ(mine[0u]["to"], second);

    enterAs("second");
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["textMsgCount"], 1);
    const Json theirs = call("GetTextMessage")["privateMsgList"];
    ASSERT_EQ(theirs.size(), 1u);
    EXPECT_EQ(theirs[0u]["msg"]["msg"].asText(), text);
    EXPECT_EQ(theirs[0u]["gid"], first);
    EXPECT_EQ(theirs[0u]["flag"], 0);
    call("UpdateTextMessageFlag", {{"from", first}});
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["textMsgCount"], 0);

    // Player 7 is simulated and answers within the same command, so the box holds the first
    // account's line, the new one and the reply.
    call("SendTextMsg", {{"gid", 7}, {"msg", "hello"}});
    const Json lines = call("GetTextMessage")["privateMsgList"];
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2u]["gid"], 7);
    EXPECT_EQ(lines[1u]["name"], lines[2u]["name"]); // own lines carry the other player's name too
    call("DelTextMessage", {{"from", 7}});
    // Deleting the talk with player 7 removes both its lines, the sent one and the reply, and
    // leaves the first account's line: 3 - 2 = 1.
    EXPECT_EQ(call("GetTextMessage")["privateMsgList"].size(), 1u);
}

TEST_F(SocialTest, ChatTextsHoldOneTo350Bytes) {
    struct Case {
        std::string text;
        bool sent;
    };
    std::string chinese;
    // The character takes three bytes in UTF-8, so 116 of them make 348 bytes and fit, while 117
    // would make 351. The limit counts bytes, not characters.
    for (int i = 0; i < 116; ++i) chinese += "你";
    for (const Case& test : {Case{std::string(350, 'a'), true}, Case{chinese, true}, Case{std::string(351, 'a'), false},
                             Case{"", false}}) {
        if (test.sent)
            call("SendTextMsg", {{"gid", 9}, {"msg", test.text}});
        else
            EXPECT_EQ(refusal("SendTextMsg", {{"gid", 9}, {"msg", test.text}}), Error::BadRequest);
    }
    EXPECT_EQ(refusal("SendTextMsg", {{"gid", 999999}, {"msg", "x"}}), Error::NotFound);
}

TEST_F(SocialTest, WishesPayOncePerFriendAndDay) {
    const std::vector<int> friends = friendGids();
    ASSERT_FALSE(friends.empty());
    const int points = player()["wishPoint"].asInt();
    const int wish = tables().row("Global", "friend")["wish"].asInt();
    const Json given = call("GiveWish", {{"gid", friends[0]}});
    EXPECT_EQ(given["wishPoint"], points + wish);
    EXPECT_THAT(given["giveWishPoint"]["list"].asInts(), ElementsAre(friends[0]));
    EXPECT_EQ(refusal("GiveWish", {{"gid", friends[0]}}), Error::AlreadyDone);
    // Player 299 is not among the friends, and a wish needs a friend to receive it.
    EXPECT_EQ(refusal("GiveWish", {{"gid", 299}}), Error::NotFound);
    const Json all = call("GiveAllWish");
    // The friend served above is left out: with 6 friends and a wish worth 10, this pays 50.
    EXPECT_EQ(all["curGiveWishPoint"], wish * static_cast<int>(friends.size() - 1));
    EXPECT_EQ(all["unWishCount"], 0);
    EXPECT_EQ(refusal("GiveAllWish"), Error::AlreadyDone);
    // A day later the same friend can be given a wish again; call() fails the test if this is
    // refused.
    control({{"advance", 86'400}});
    call("GiveWish", {{"gid", friends[0]}});
}

TEST_F(SocialTest, CollectedWishesLeaveTheBox) {
    const Json first = mailOf(2);
    ASSERT_FALSE(first.isNull());
    const int points = player()["wishPoint"].asInt();
    const Json one = call("GetWishPoint", {{"index", first["i"]}});
    EXPECT_EQ(one["wishPoint"], points + one["point"].asInt());
    EXPECT_EQ(refusal("GetWishPoint", {{"index", first["i"]}}), Error::NotFound);
    const Json all = call("GetAllWishPoint");
    // The first wish is already collected, so a positive sum needs at least one more wish mail in
    // the starting box.
    EXPECT_GT(all["point"].asInt(), 0);
    EXPECT_TRUE(mailOf(2).isNull());
    EXPECT_EQ(refusal("GetAllWishPoint"), Error::NotFound);
}

TEST_F(SocialTest, ARewardMailPaysOnceAndAFullRefillWaitsForRoom) {
    const Json mail = mailOf(4);
    ASSERT_FALSE(mail.isNull());
    const Json before = player();
    const Json reply = call("GetRewardMsg", {{"index", mail["i"]}});
    EXPECT_EQ(reply["player"]["info"]["coin"], before["coin"].asInt() + mail["msg"]["coin"].asInt());
    EXPECT_EQ(reply["player"]["info"]["pvpCoin"], before["pvpCoin"].asInt() + mail["msg"]["pvpCoin"].asInt());
    EXPECT_EQ(reply["reward"]["coin"], mail["msg"]["coin"]);
    EXPECT_EQ(refusal("GetRewardMsg", {{"index", mail["i"]}}), Error::NotFound);

    // The mail is sent first and the energy raised after it, so the refill finds no room when it
    // is claimed. The earlier reward mail is gone by now, so mailOf(4) returns this one.
    control({{"mail", {{"text", "Refill"}, {"energyFull", 1}}}});
    control({{"grant", {{"energy", 500}}}});
    EXPECT_EQ(refusal("GetRewardMsg", {{"index", mailOf(4)["i"]}}), Error::EnergyFull);
    const Json box = call("GetPrivateMessage")["privateMsgList"];
    EXPECT_EQ(box[0u]["gid"], 0); // the welcome notice is the oldest
}

TEST_F(SocialTest, AParentCodeIsSetOnceAndTheRebateDrawnFromItsThreshold) {
    enterAs("second");
    const int invited = call("GetSelfInfo")["player"]["info"]["subCount"].asInt();
    const int second = mGid;
    enterAs("device");
    const int coins = player()["coin"].asInt();
    // A parent code is the friend code with "01" in front, so the bare number from fidOf would not
    // do.
    const std::string code = "01" + std::to_string(fidOf(second));
    EXPECT_EQ(refusal("SetParentFid", {{"fid", "01123456789"}}), Error::BadFriendCode);
    // The code above has the right prefix but a number that belongs to nobody; this one is also a
    // digit shorter.
    EXPECT_EQ(refusal("SetParentFid", {{"fid", "0112345678"}}), Error::BadFriendCode);
    const Json set = call("SetParentFid", {{"fid", code}});
    EXPECT_EQ(set["player"]["info"]["parentFid"].asText(), code);
    EXPECT_EQ(set["player"]["info"]["coin"], coins + tables().row("Global", "invite")["reward"][0].asInt());
    EXPECT_EQ(refusal("SetParentFid", {{"fid", code}}), Error::AlreadyDone);

    const Json drawn = call("DrawSubRebate");
    EXPECT_GT(drawn["drawMoney"].asInt(), 0);
    EXPECT_EQ(drawn["player"]["info"]["subRebateRemainder"], 0);
    // The first draw took the whole remainder, so nothing is due for a second.
    EXPECT_EQ(refusal("DrawSubRebate"), Error::NotDue);
    enterAs("second");
    // The count is compared with the one read before the code was set, since the account may start
    // with invited players.
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["subCount"], invited + 1);
}

} // namespace
} // namespace server
