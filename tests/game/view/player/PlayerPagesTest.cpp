/*
 * Tests the countdown arithmetic, the player's own detail page and the page of another player.
 * Account, arena and table values are set in the shared singletons before a page opens; afterwards
 * a notification or one run frame brings later changes onto the labels. Tests of the other
 * player's page replace the HTTP transport, so requests are recorded and answered with an empty
 * response instead of going out. Changes to the static tables are made in memory on the shared
 * tables.
 */
#include <gmock/gmock.h>

#include "engine/base/World.h"
#include "engine/http/HttpClient.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/NetErrors.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/UserImage.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/player/OtherDetailContent.h"
#include "game/view/player/OtherDetailDialog.h"
#include "game/view/player/PlayerClock.h"
#include "game/view/player/PlayerDetailContent.h"
#include "game/view/player/PlayerDetailScene.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// The wait is the time to the next point plus one full interval for each further missing point,
// cut off at 0. For 97 of 100 that is 60 + 2 * 300 = 660 seconds. In the last case the next point
// was due 599 seconds ago, and 600 - 599 leaves 1.
TEST(PlayerClockTest, TimeToFullCountsThePointsAfterTheNextAndNeverGoesBelowZero) {
    constexpr std::int64_t kNow = 1000, kNext = 1060;
    constexpr int kEach = 300;
    const struct {
        int points, max;
        std::int64_t next;
        std::int64_t seconds;
    } cases[] = {
        {100, 100, kNext, 0},               // full
        {120, 100, kNext, 0},               // above the cap, as a purchase may leave it
        {99, 100, kNext, 60},               // one missing: the next point alone
        {97, 100, kNext, 60 + 2 * kEach},   // three missing: two more after the next
        {97, 100, kNow - 2 * kEach - 1, 0}, // already past
        {97, 100, kNow - 2 * kEach + 1, 1}, // one second left
    };
    for (const auto& c : cases)
        EXPECT_EQ(secondsToFull(c.points, c.max, c.next, kEach, kNow), c.seconds) << c.points << " of " << c.max;
    EXPECT_EQ(countdownText(0), "00:00:00");
    EXPECT_EQ(countdownText(3661), "01:01:01");
    EXPECT_EQ(countdownText(25 * 3600 + 59), "25:00:59"); // no wrap at a day
    EXPECT_EQ(countdownText(-5), "00:00:00");
}

struct PlayerPagesTest : ViewTest {
    ~PlayerPagesTest() override { forgiveFamilyPictures(); }

    // Opens a new page on each call and fetches its content node by member name, so a test that
    // changes the account can compare a page opened before with one opened after.
    static PlayerDetailContent& ownSheet() {
        auto& page = open<PlayerDetailScene>("PlayerDetailScene");
        return member<PlayerDetailContent>(page, "mContent");
    }
    static std::string text(const Label* label) { return label->getString(); }
};

TEST_F(PlayerPagesTest, TheOwnPageShowsPlainMaximaUntilAChangeArrivesAndAvatarZeroAsOne) {
    UserProxy& account = UserProxy::shared();
    const auto& limits = StaticGlobal::shared().player;
    account.user.avatar = 0;
    account.user.pay = 1'000'000;
    ASSERT_GT(account.getVipLevel(), 0);
    // VIP level 1 has row 0, so the level must be above 0 for this lookup; the assertion before it
    // makes sure of that. The perk is needed to make the two caps differ.
    StaticGlobal::shared().vips.at(account.getVipLevel() - 1).energy = 20; // the shipped perks leave the caps alone
    account.user.energy = limits.energyMax;
    account.user.energyTime = 0;
    ASSERT_GT(account.getMaxEnergy(), limits.energyMax);

    PlayerDetailContent& sheet = ownSheet();
    // One frame has to run before the labels are read, as the countdown is brought up to date
    // while frames pass.
    frames(1);
    EXPECT_TRUE(showsPicture(*sheet.mAvatar, "avatar_1.jpg"));
    EXPECT_EQ(text(sheet.mEnergy), formatText("%d/%d", limits.energyMax, limits.energyMax));
    EXPECT_EQ(text(sheet.mEnergyRecover), "00:00:00") << "full by the plain cap, though the VIP cap is higher";
    // The opening page shows the plain cap on both sides of the slash. This notification switches
    // the second number to the cap that includes the VIP perk.
    post("kVCRefreshEnergy");
    EXPECT_EQ(text(sheet.mEnergy), formatText("%d/%d", limits.energyMax, account.getMaxEnergy()));

    account.user.avatar = 23;
    post("ChangeAvata");
    EXPECT_TRUE(showsPicture(*sheet.mAvatar, "avatar_23.jpg"));
    account.user.name = "Ida";
    post("Rename");
    EXPECT_EQ(text(sheet.mName), "Ida");
    // The name stands right behind its title: the title's x, its width and the fixed gap. It must
    // still do so after the rename.
    EXPECT_FLOAT_EQ(sheet.mName->getPosition().x, sheet.NameTitle->getPosition().x +
                                                      sheet.NameTitle->getContentSize().width +
                                                      PlayerDetailContent::kValueGap);
}

TEST_F(PlayerPagesTest, BelowTheOpeningLevelsArenaAndTechnologyShowZero) {
    UserProxy& account = UserProxy::shared();
    ChallengeProxy& arena = ChallengeProxy::shared();
    const int arenaLevel = StaticChallenge::shared().level, techLevel = StaticGlobal::shared().tech.level;
    ASSERT_GT(arenaLevel, 1);
    ASSERT_GT(techLevel, 1);
    account.techLevels = std::vector<int>{4, 5, 6};
    arena.pvpMaxTimes = 10;
    arena.pvpTimes = 3;
    arena.pvpCDTime = 0;

    // One below the lower of the two opening levels closes both features. The assertions above
    // keep this at 1 or more, since level 0 has no row in the player table.
    account.user.level = std::min(arenaLevel, techLevel) - 1;
    PlayerDetailContent& low = ownSheet();
    frames(1);
    EXPECT_EQ(text(low.mPvpCount), "0");
    EXPECT_FALSE(low.mBtnPvpClear->isEnabled()) << "no cool-down runs";
    for (const Label* tech : {low.mAttTech, low.mDefTech, low.mLifeTech}) EXPECT_EQ(text(tech), tr("LevelPercent", 0));
    World::shared().setClock([] { return 1.8e9; }); // a second that passes would show "00:01:29"
    // The clock now stands still, so exactly 90 seconds remain and read as 00:01:30. The button to
    // clear the cool-down turns on with it, although the arena's opening level is not reached yet.
    arena.pvpCDTime = World::shared().now() + 90;
    frames(1);
    EXPECT_TRUE(low.mBtnPvpClear->isEnabled());
    EXPECT_EQ(text(low.mPvpCDTime), "00:01:30");

    // The higher of the two levels opens both, which also shows that the opening level itself
    // counts. Of 10 arena fights 3 are used, so 7 remain, and the technology labels now take their
    // levels from the account.
    account.user.level = std::max(arenaLevel, techLevel);
    PlayerDetailContent& high = ownSheet();
    frames(1);
    EXPECT_EQ(text(high.mPvpCount), "7");
    EXPECT_EQ(text(high.mAttTech), tr("LevelPercent", 4));
    EXPECT_EQ(text(high.mLifeTech), tr("LevelPercent", 6));
}

TEST_F(PlayerPagesTest, AnUnknownServerAndALevelWithoutARowLeaveTheirValuesEmpty) {
    UserProxy& account = UserProxy::shared();
    account.serverList = {{.id = 3, .name = "Dawnspire"}};
    // No listed server has this id, so the label must stay empty rather than show another server's
    // name.
    account.serverId = 4;
    account.user.level = 0; // Player.xml has no row for it
    account.user.exp = 50;
    PlayerDetailContent& sheet = ownSheet();
    EXPECT_EQ(text(sheet.mServer), "");
    // A missing row gives 0 as the experience needed. The bar must then stand at 0 and not at the
    // result of dividing by it.
    EXPECT_EQ(text(sheet.mExp), "50/0");
    EXPECT_FLOAT_EQ(sheet.mExpBar->getValue(), 0);

    account.serverId = 3;
    account.user.level = 1;
    PlayerDetailContent& known = ownSheet();
    EXPECT_EQ(text(known.mServer), "Dawnspire");
    EXPECT_FLOAT_EQ(known.mServer->getPosition().x, known.mServerTitle->getPosition().x +
                                                        known.mServerTitle->getContentSize().width +
                                                        PlayerDetailContent::kValueGap);
}

// The page opens at its top, and its fold falls between two parts: no heading shows half.
TEST_F(PlayerPagesTest, ThePageOpensWithNoTextCutAtItsFold) {
    auto& page = open<PlayerDetailScene>("PlayerDetailScene");
    expectNoTextCutByEdge(member<Node>(page, "mScrollView"));
}

TEST_F(PlayerPagesTest, TheOwnPageButtonsOpenTheirDialogs) {
    // Recording starts before the page opens, which is why the page itself is the first name in
    // the list.
    auto& asked = recordScreens();
    std::vector<std::string> posts;
    // The observer is tied to this object's lifetime. The list it writes to is declared earlier
    // and so outlives it.
    struct Sink : Lifetime {
    } sink;
    observe(&sink, {"OpenTrain", "OpenTech"}, [&](const NotificationObserver& o) { posts.push_back(o.getName()); });
    PlayerDetailContent& sheet = ownSheet();
    post("BindMail");
    EXPECT_EQ(sheet.mBtnBind->getTitle(), tr("Bind"));
    sheet.onBtnAvatar();
    sheet.onBtnChangeName();
    sheet.onBtnBind();
    sheet.onBtnPvpClear();
    sheet.onBtnTrain();
    sheet.onBtnTech();
    // If fewer than five screens were asked for, this would fill up with empty names and the
    // comparison below would still fail.
    asked.resize(5); // the level alerts of training and technology are the global observer's
    EXPECT_THAT(asked, ElementsAre("PlayerDetailScene", "ChangeAvatarDialog", "ChangeNameDialog", "BindDialog",
                                   "BuyPvpDialog"));
    EXPECT_THAT(posts, ElementsAre("OpenTrain", "OpenTech"));
}

// A worn piece of the first template of that slot.
EquipInfo wornPiece(EquipType type, int id, bool worn = true) {
    for (const auto& [templateId, record] : StaticItem::shared().equips)
        if (record.t == type) {
            EquipInfo piece{.id = id, .templateId = templateId, .equipped = worn};
            piece.loadBaseInfo();
            return piece;
        }
    // The function returns a value, so a fatal assertion cannot be used here. The failure is
    // recorded and the test goes on with an empty piece.
    ADD_FAILURE() << "no template for slot " << static_cast<int>(type);
    return {};
}

struct OtherPageTest : PlayerPagesTest {
    // The base fixtures are constructed first, so this transport replaces the one in place by
    // then. Request bodies and toast texts are gathered for the tests to count and compare.
    OtherPageTest() {
        HttpClient::shared().setTransport(
            [](const HttpRequest&, const HttpTimeouts&, std::stop_token) { return HttpResponse{}; });
        HttpClient::shared().setObserver(
            {&sink, [this](const HttpRequest& request) { bodies.push_back(request.body); }});
        observe(&sink, {kShowToast},
                [this](const NotificationObserver& o) { toasts.push_back(*o.getObject().get<std::string>()); });
    }
    // Counts the bodies that contain the request's name, whatever else they carry.
    long sentAddFriend() const {
        return std::ranges::count_if(
            bodies, [](const std::string& body) { return body.find("AddFriendRequest") != std::string::npos; });
    }

    struct Sink : Lifetime {
    } sink;
    std::vector<std::string> bodies, toasts;
};

// Weapon and ring are worn and must show; the helmet is owned but not worn. Avatar 0 appears as 1,
// and title 0 hides the credit icon, while title 3 on the second page shows it with that level.
TEST_F(OtherPageTest, OnlyWornPiecesOfKnownSlotsShowAndTitleZeroHides) {
    OtherDetailInfo other{.gid = 77, .name = "Jornya", .avatar = 0, .level = 12, .atk = 1500, .title = 0};
    other.equips = {wornPiece(EquipType::Weapon, 1), wornPiece(EquipType::Helm, 2, false),
                    wornPiece(EquipType::Ring, 3)};
    // Static because each piece keeps only a pointer to its record, which has to remain valid as
    // long as the page may read it.
    static const xmlEquipInfo kNoSlot{.t = EquipType::None}, kBelowSlots{.t = static_cast<EquipType>(-1)};
    for (const xmlEquipInfo* record : {&kNoSlot, &kBelowSlots}) {
        // The piece is worn and comes from a shoes template, but its base record decides the slot.
        // With the record exchanged, the shoes slot must stay hidden as well.
        EquipInfo odd = wornPiece(EquipType::Shoes, 4);
        odd.base = record; // a slot outside 0 to 7 has no icon, and touches no other
        other.equips.push_back(odd);
    }

    auto& page = open<OtherDetailDialog>("OtherDetailDialog", other);
    const OtherDetailContent& panel = *page.mDetail;
    for (int type = 0; type < OtherDetailContent::kSlotCount; ++type) {
        const bool shown = type == static_cast<int>(EquipType::Weapon) || type == static_cast<int>(EquipType::Ring);
        EXPECT_EQ(panel.getSlotIcon(type)->isVisible(), shown) << "slot " << type;
    }
    EXPECT_EQ(panel.getSlotIcon(static_cast<int>(EquipType::Weapon))->getInfo()->id, 1);
    EXPECT_EQ(text(panel.mName), "Jornya");
    EXPECT_EQ(text(panel.mLevel), "LV. 12");
    EXPECT_EQ(panel.mAvatar->getAvatar(), 1);
    EXPECT_FALSE(panel.mCreditIcon->isVisible());
    EXPECT_TRUE(page.mBtnSend->isVisible());

    OtherDetailInfo bare{.gid = 78, .title = 3};
    auto& second = open<OtherDetailDialog>("OtherDetailDialog", bare);
    for (int type = 0; type < OtherDetailContent::kSlotCount; ++type)
        EXPECT_FALSE(second.mDetail->getSlotIcon(type)->isVisible());
    EXPECT_TRUE(second.mDetail->mCreditIcon->isVisible());
    EXPECT_EQ(second.mDetail->mCreditIcon->getLevel(), 3);
}

TEST_F(OtherPageTest, AFullFriendListRefusesLocallyAndOnePlaceBelowSends) {
    // The limit is checked before anything is sent: 30 friends of 30 give the local error text and
    // no request, while 29 leave one place and the request goes out.
    StaticGlobal::shared().friendListMax = 30;
    FriendProxy::shared().friendCount = 30;
    auto& page = open<OtherDetailDialog>("OtherDetailDialog", OtherDetailInfo{.gid = 77});
    page.onBtnSend();
    EXPECT_EQ(sentAddFriend(), 0);
    EXPECT_THAT(toasts, ElementsAre(tr(errorTextKey(static_cast<int>(NetErrorCode::FriendsFull)))));

    FriendProxy::shared().friendCount = 29;
    page.onBtnSend();
    EXPECT_EQ(sentAddFriend(), 1);
    post("AddFriendRequest");
    EXPECT_EQ(toasts.back(), tr("AddFriendSucceed"));
    // Unlike the dialog for sending a message, this page stays open after the answer.
    EXPECT_FALSE(page.isClosed());
}

TEST_F(OtherPageTest, OnesOwnPageHidesTheFriendButton) {
    // The page recognises its owner by comparing ids, and the button is disabled as well as
    // hidden.
    auto& page = open<OtherDetailDialog>("OtherDetailDialog", OtherDetailInfo{.gid = UserProxy::shared().user.gid});
    EXPECT_FALSE(page.mBtnSend->isVisible());
    EXPECT_FALSE(page.mBtnSend->isEnabled());
}

} // namespace
} // namespace velmora
