/*
 * Tests the checks that run before a purchase or action is sent, and the helpers that classify
 * server error codes. The fixture gives the player 100 of each balance and records what a failed
 * check posts, as "cmd:code" for errors and as the bare text for toasts. Each check is then tried
 * at 100 and at 101. The error-code tests need no player and use no fixture.
 */
#include "game/net/Checks.h"

#include <gmock/gmock.h>

#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetErrors.h"

namespace velmora {
namespace {

class Checks : public testing::Test {
protected:
    Checks() {
        observe(&listener, {kNetError}, [this](const NotificationObserver& note) {
            const auto* error = note.getObject().get<NetErrorInfo>();
            posted.push_back(error->cmd + ":" + std::to_string(error->code));
        });
        observe(&listener, {kShowToast},
                [this](const NotificationObserver& note) { posted.push_back(note.getObject().as<std::string>()); });
        UserVO& player = UserProxy::shared().user;
        player.coin = 100;
        player.money = 100;
        player.energy = 100;
        player.power = 100;
        FriendProxy::shared().wishPoint = 100;
    }

    Lifetime listener;
    std::vector<std::string> posted;
};

TEST_F(Checks, AShortageIsRefusedAsTheServerWould) {
    const struct {
        bool (*check)(int);
        const char* reported;
    } cases[] = {
        {gCheckCoin, "NetError:536870913"},    // 0x20000001
        {gCheckMoney, "NetError:536870917"},   // 0x20000005
        {gCheckEnergy, "BuyEnergy:536870918"}, // 0x20000006
        {gCheckPower, "BuyPower:536870919"},   // 0x20000007
    };
    // A cost equal to the balance passes and posts nothing. The list is cleared after each row, or
    // the next row's emptiness test would see the last refusal.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.check(100));
        EXPECT_TRUE(posted.empty());
        EXPECT_FALSE(c.check(101));
        EXPECT_THAT(posted, testing::ElementsAre(c.reported));
        posted.clear();
    }
    // Converted to unsigned, -1 becomes a huge cost, far above the 100 coins held.
    EXPECT_FALSE(gCheckCoin(-1)); // coins are counted unsigned
}

TEST_F(Checks, WishPointsShowTheirOwnToast) {
    EXPECT_TRUE(gCheckWishPoint(100));
    EXPECT_FALSE(gCheckWishPoint(101));
    EXPECT_THAT(posted, testing::ElementsAre(tr("NCError20000021")));
}

TEST(NetErrorCodes, ComeFromTheSharedList) {
    EXPECT_EQ(static_cast<int>(NetErrorCode::Power), 0x20000007);
    // The key is "NCError" and the code in lower-case hex without its prefix.
    EXPECT_EQ(errorTextKey(0x2000001A), "NCError2000001a");
    EXPECT_TRUE(hasErrorText(0x2000001A));
    EXPECT_FALSE(hasErrorText(0x20000005)); // answered by a dialog with a text of its own
    EXPECT_FALSE(hasErrorText(0x2000002C)); // not in the list
    EXPECT_FALSE(hasErrorText(0));
}

// A refusal for a bad session or a ban says nothing of the receipt, so its pending entry must stay.
TEST(NetErrorCodes, OnlyARealRefusalJudgesAPurchase) {
    EXPECT_FALSE(judgesPurchase(5));
    EXPECT_FALSE(judgesPurchase(6));
    EXPECT_TRUE(judgesPurchase(0x20000023));
    // A small code can judge a purchase too, so its size does not decide.
    EXPECT_TRUE(judgesPurchase(1));
}

} // namespace
} // namespace velmora
