#include "tests/server/ServerTest.h"

namespace server {
namespace {

class FriendsTest : public ServerTest {
protected:
    /// Asks that player; true when he is a friend already, else expects the count to rise by one.
    bool refusalOrCount(int gid, int& sent) {
        const Json reply = result("AddFriendRequest", {{"gid", gid}});
        if (reply["status"].asInt() != 0) {
            EXPECT_EQ(reply["__code"].asInt(), static_cast<int>(Error::AlreadyDone));
            return true;
        }
        EXPECT_EQ(reply["data"]["friendListCount"], ++sent);
        return false;
    }
};

TEST_F(FriendsTest, RequestsCountUpToTheLimitAndEachPlayerOnce) {
    const int max = tables().row("Global", "init")["friendmax"].asInt();
    // A veteran starts with a few friends already.
    int sent = call("GetSelfInfo")["player"]["info"]["friendListCount"].asInt();
    const int first = sent + 1;
    for (int gid = 1; sent < max; ++gid) {
        if (gid == mGid || refusalOrCount(gid, sent)) continue;
        if (sent == first) {
            EXPECT_EQ(refusal("AddFriendRequest", {{"gid", gid}}), Error::AlreadyDone);
        }
    }
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", 300}}), Error::FriendsFull);
    EXPECT_EQ(refusal("AddFriendRequest", {{"gid", mGid}}), Error::BadRequest);
    EXPECT_EQ(call("GetSelfInfo")["player"]["info"]["friendListCount"], max);
}

} // namespace
} // namespace server
