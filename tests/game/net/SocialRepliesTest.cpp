// The replies of the arena, the rankings, friends and messages, with values worked out by hand.
#include <thread>

#include "engine/base/World.h"
#include "game/core/HostLink.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "tests/game/net/CommandTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds hand-written replies of the arena, the rankings, mail and friends through the command
// handlers, then compares the shared proxies with values worked out by hand. The clock stands
// still at this second, so times that are counted from it come out exact. Some replies hold only
// half of the result: the opponent, the replay or the friend to delete must be stored in a proxy
// before the reply is given. The mail box is also read by a separate reader and taker, which must
// give the same letters as the ordinary path.
constexpr std::int64_t kNow = 1'800'000'000;

// [time, _, name, defended, result, _, rank, coin, sex, avatar, replay, vip]
std::string historyRow(int time, std::string_view name, int defended, int result) {
    // The name goes in without escaping, so it must hold no quotes or backslashes. The columns
    // after the result are the same in each row, and the history test checks them on Ada's.
    return "[" + std::to_string(time) + ",0,\"" + std::string(name) + "\"," + std::to_string(defended) + "," +
           std::to_string(result) + ",0,12,30,2,5,1,3]";
}

class SocialReplies : public CommandTest {
protected:
    // The gid lets the opponent lists recognise the player's own row, and the name and life are
    // what the default side shows when no opponent is stored.
    SocialReplies() {
        World::shared().setClock([] { return static_cast<double>(kNow); });
        player.gid = 70;
        player.name = "Mira";
        player.life = 900;
    }

    UserVO& player = UserProxy::shared().user;
    ChallengeProxy& arena = ChallengeProxy::shared();
    // One battle is shared by the fight replies, so each check must come before the next fight
    // reply overwrites it.
    BattleInfo& battle = FightProxy::shared().battle;
    MessageProxy& messages = MessageProxy::shared();
};

TEST_F(SocialReplies, TheOpponentListsSkipThePlayerAndCountFromTheLastTick) {
    // The times are sent as seconds remaining, and this list names its fields, unlike the rows of
    // the free lists below.
    reply("GetPvpChallengeList", R"({"rank":40,"pvpRewardTime":600,"pvpCDTime":30,"pvpTimes":2,"pvpMaxTimes":10,
        "challengeList":[{"i":39,"gid":5,"name":"Oren","avata":3,"level":20,"sex":1,"atk":50,"def":40,"life":800,
                          "vip":2}]})");
    // Read after the reply, because the remaining times are counted from the moment it was
    // received and not from kNow.
    const std::int64_t tick = GlobalProxy::shared().receivedAt;
    EXPECT_EQ(arena.rank, 40);
    EXPECT_EQ(arena.pvpRewardTime, tick + 600);
    EXPECT_EQ(arena.pvpCDTime, tick + 30);
    EXPECT_EQ(arena.pvpMaxTimes, 10);
    ASSERT_EQ(arena.enemies.size(), 1u);
    EXPECT_EQ(arena.enemies[0].rank, 39);
    EXPECT_EQ(arena.enemies[0].vip, 2);
    EXPECT_EQ(arena.enemies[0].life, 800);

    // Rows are read by position: in Tam's, 4 is the avatar, 1 the sex, 30 the level, 6 the freedom
    // value, 8 the defence and 700 the life. The first row has the player's own gid, 70, and must
    // be dropped.
    reply("PvpGetFreedomList", R"({"challengeList":{"higher":[[70,"Mira",1,2,9,0,0,1,1,1],[8,"Tam",4,1,30,6,0,9,8,700]],
        "middle":[[9,"Ula",1,2,25,0,0,1,1,1]],"low":[]}})");
    EXPECT_EQ(column(arena.freedomHigher, &ChallengeEnemyInfo::gid), (std::vector<int>{8}));
    const ChallengeEnemyInfo& tam = arena.freedomHigher[0];
    EXPECT_EQ(tam.name, "Tam");
    EXPECT_EQ(tam.avatar, 4);
    EXPECT_EQ(tam.sex, Sex::Male);
    EXPECT_EQ(tam.level, 30);
    EXPECT_EQ(tam.freedomValue, 6);
    EXPECT_EQ(tam.def, 8);
    EXPECT_EQ(tam.life, 700);
    // The tier is not in the row; it comes from the list that the row stood in.
    EXPECT_EQ(tam.tier, ChallengeTier::Higher);
    EXPECT_EQ(arena.freedomMiddle[0].tier, ChallengeTier::Middle);
    EXPECT_THAT(arena.freedomLower, IsEmpty());
}

// The reply brings the units and the outcome but not who the opponent is, so the name, life, sex,
// avatar and VIP level come from the opponent stored before the fight.
TEST_F(SocialReplies, AChallengeShowsTheStoredOpponentOrElseTheDefaultSide) {
    arena.rank = 40;
    arena.opponent =
        ChallengeEnemyInfo{.gid = 5, .name = "Oren", .sex = Sex::Female, .avatar = 3, .life = 800, .vip = 2};
    // The outer credit of 12 is what this fight earned and goes to the result; the player's credit
    // of 90 is the new total.
    reply("PvpChallengePlayer", R"({"battle":{"win":1,"round":[[[0,1,1,1,0,0,0,5]]],"reward":{"coin":60},
        "heros":[{"pos":1}],"enemys":[{"pos":2}]},"credit":12,
        "player":{"coin":"500","pvpTimes":3,"pvpCDTime":600,"rank":35,"credit":90,"creditDay":12}})");
    EXPECT_EQ(battle.kind, FightKind::Arena);
    EXPECT_TRUE(battle.win);
    EXPECT_EQ(battle.result.coin, 60);
    EXPECT_EQ(battle.result.credit, 12);
    EXPECT_EQ(battle.result.rank, 35);
    const FightTarget& other = battle.getTarget(false);
    EXPECT_EQ(other.name, "Oren");
    EXPECT_EQ(other.life, 800);
    EXPECT_EQ(other.vipLevel, 2);
    EXPECT_EQ(other.sex, Sex::Female);
    EXPECT_EQ(other.avatarPic, UserProxy::getAvatarUrl(3));
    // The units are kept as the Json that was sent.
    EXPECT_EQ(other.units, Json::parse(R"([{"pos":2}])").value());
    EXPECT_EQ(player.coin, 500);
    EXPECT_EQ(player.credit, 90);
    EXPECT_EQ(arena.pvpCDTime, GlobalProxy::shared().receivedAt + 600);

    // With no opponent stored, the other side falls back to the player's own name and life.
    arena.opponent.reset();
    reply("PvpFreedomChallengePlayer", R"({"battle":{"win":0},"player":{"rank":1,"pvpTimes":4}})");
    EXPECT_EQ(battle.kind, FightKind::FreeArena);
    EXPECT_EQ(arena.rank, 35); // a free fight does not move the rank
    // The result shows the stored rank, 35 from the fight before, and not the 1 in this reply.
    EXPECT_EQ(battle.result.rank, 35);
    EXPECT_EQ(battle.getTarget(false).name, "Mira");
    EXPECT_EQ(battle.getTarget(false).life, 900);
}

// Rows are sorted by time, newest first, but each keeps its place in the reply as its index: times
// 100, 300, 200 give the order 300, 200, 100 and the indexes 1, 2, 0.
TEST_F(SocialReplies, TheHistoryIsNewestFirstAndAReplayTakesTheStoredSide) {
    reply("GetPvpHistory", "{\"pvpHistory\":[" + historyRow(100, "Ada", 1, 1) + "," + historyRow(300, "Bo", 0, 0) +
                               "," + historyRow(200, "Cy", 0, 1) + "]}");
    EXPECT_EQ(column(arena.history, &ChallengeHistory::time), (std::vector<std::int64_t>{300, 200, 100}));
    EXPECT_EQ(column(arena.history, &ChallengeHistory::index), (std::vector<int>{1, 2, 0}));
    // Ada was sent first and is the oldest, so she is last after the sort.
    const ChallengeHistory& ada = arena.history[2];
    EXPECT_TRUE(ada.isDefender);
    EXPECT_EQ(ada.rank, 12);
    EXPECT_EQ(ada.coin, 30);
    EXPECT_EQ(ada.sex, Sex::Female);
    EXPECT_EQ(ada.avatar, 5);
    EXPECT_TRUE(ada.hasReplay);
    EXPECT_EQ(ada.vip, 3);

    // The replay's reply holds only the two sides and the rounds, so the name, the VIP level, who
    // defended and who won are taken from this stored row.
    arena.replay = ada;
    reply("GetPvpHistoryRound", R"({"round":[[{"pos":1}],[{"pos":2}],{"round":[[[1,1,1,1,0,0,0,9]]]}]})");
    EXPECT_EQ(battle.kind, FightKind::ArenaReplay);
    // Ada's row is a defence, so the player is the second side: the second list of units is the
    // player's own and the first is Ada's.
    EXPECT_EQ(battle.selfSide, 1);
    EXPECT_TRUE(battle.defended);
    EXPECT_TRUE(battle.win);
    EXPECT_EQ(battle.getTarget(true).units, Json::parse(R"([{"pos":2}])").value());
    EXPECT_EQ(battle.getTarget(false).units, Json::parse(R"([{"pos":1}])").value());
    EXPECT_EQ(battle.getTarget(false).name, "Ada");
    EXPECT_EQ(battle.getTarget(false).vipLevel, 3);
    EXPECT_EQ(battle.rounds.size(), 1);
}

TEST_F(SocialReplies, RankingsAndCountersReadTheirRows) {
    reply("GetPvpRank", R"({"rank":[{"i":2,"gid":8,"status":2},{"i":1,"gid":9,"status":1}]})");
    // Sorted by the place sent as i, so gid 9 at 1 comes before gid 8 at 2.
    EXPECT_EQ(column(arena.ranks, &ChallengeRank::gid), (std::vector<int>{9, 8}));
    EXPECT_EQ(arena.ranks[1].status, RankTrend::Fallen);

    reply("GetCreditDayRank", R"({"rank":[{"gid":4,"credit":90},{"gid":3,"credit":95}],"creditRewardTime":60,
        "history":[{"gid":1,"time":10},{"gid":2,"time":30}]})");
    // The positions are counted from 1 in that order, although 95 is more credit than 90. The
    // history below is sorted instead, newest first.
    EXPECT_EQ(column(arena.creditRanks, &CreditRankY::gid), (std::vector<int>{4, 3})); // the reply's order
    EXPECT_EQ(column(arena.creditRanks, &CreditRankY::position), (std::vector<int>{1, 2}));
    EXPECT_EQ(column(arena.creditHistory, &CreditRankH::gid), (std::vector<int>{2, 1}));

    // In this array the second element is the times used and the third is the maximum.
    reply("BuyPvpTimes", R"({"money":5,"pvpTimes":[0,2,7]})");
    EXPECT_EQ(arena.pvpTimes, 2);
    EXPECT_EQ(arena.pvpMaxTimes, 7);

    // Left from an earlier activity. A reply with have 0 must empty the list and ignore the rank
    // rows that it still sends.
    GlobalProxy::shared().activityResult.players.push_back({.gid = 1});
    reply("GetLevelRank", R"({"have":0,"rank":[{"gid":5,"i":1}]})");
    EXPECT_FALSE(GlobalProxy::shared().activityResult.hasResult);
    EXPECT_THAT(GlobalProxy::shared().activityResult.players, IsEmpty());
    reply("GetNewRank", R"({"have":1,"rank":[{"gid":5,"i":3},{"gid":6,"i":1}]})");
    // With have 1 the rows are kept and sorted by i, so gid 6 at 1 comes first.
    EXPECT_EQ(column(GlobalProxy::shared().activityResult.players, &ActivityPlayer::gid), (std::vector<int>{6, 5}));

    reply("GetTitleReward", R"({"player":{"info":{"money":30,"titleRewardTime":3600}},"reward":{"money":20}})");
    // The posted object is the money gained, 20, and not the new total of 30.
    EXPECT_EQ(objects.back().as<int>(), 20);
    EXPECT_FLOAT_EQ(arena.titleRewardTime, 3600);
}

TEST_F(SocialReplies, OnlyTheSystemsMailWithAnObjectIsKept) {
    // Two of the four are dropped: the second has type 0 but a sender other than 0, and the third
    // has plain text where an object is needed. The friend request comes from a player and is
    // kept.
    reply("GetPrivateMessage", R"({"privateMsgList":[
        {"gid":0,"type":0,"i":7,"msg":{"coin":50,"propList":[[7000,2]]}},
        {"gid":123,"type":0,"msg":{"coin":1}},
        {"gid":0,"type":4,"msg":"plain text"},
        {"gid":55,"type":1,"i":8,"name":"Tam","flag":1,"msg":{}}]})");
    ASSERT_EQ(messages.system.size(), 2u);
    EXPECT_EQ(messages.system[0].index, 7);
    EXPECT_EQ(messages.system[0].coin, 50);
    EXPECT_EQ(messages.system[0].money, 0);
    EXPECT_THAT(messages.system[0].props, ElementsAre(PropInfo{7000, 2}));
    EXPECT_EQ(messages.system[1].type, MessageType::FriendRequest);
    EXPECT_TRUE(messages.system[1].read);
    // Counts the letters kept, not the four sent.
    EXPECT_EQ(messages.privateMsgCount, 2);

    // An empty list replaces the box; it does not leave the old letters in place.
    reply("GetPrivateMessage", R"({"privateMsgList":[]})");
    EXPECT_THAT(messages.system, IsEmpty());
    EXPECT_EQ(messages.privateMsgCount, 0);
}

// What a test sees of a letter.
Json seenOf(const MessageInfo& letter) {
    // A piece counts as bound when its base no longer points to the shared empty template. This is
    // compared as a yes or no, so the result does not depend on addresses.
    Json pieces = Json::array();
    for (const EquipInfo& piece : letter.equips)
        pieces.append({{"id", piece.id}, {"template", piece.templateId}, {"bound", piece.base != &kNoTemplate}});
    return {{"type", static_cast<int>(letter.type)},
            {"index", letter.index},
            {"time", letter.time},
            {"sender", Json::array({letter.gid, letter.name, letter.level, letter.pay, letter.avatar,
                                    static_cast<int>(letter.sex)})},
            {"coin", letter.coin},
            {"props", static_cast<int>(letter.props.size())},
            {"read", letter.read},
            {"msg", letter.msg},
            {"pieces", pieces}};
}

// Every reply that carries the whole box reads it ahead on the HTTP client's worker, or here when its answer was not
// read ahead: both give the same letters, each reward's pieces bound to their table rows, and the letters replaced are
// left with the answer to be freed.
TEST_F(SocialReplies, TheBoxReadAheadIsTheBoxReadHere) {
    // Three kinds of letter; only the middle one carries a piece, so it alone shows whether pieces
    // get bound to their table rows.
    const std::string box = R"([
        {"gid":0,"type":0,"i":3,"time":40,"msg":{"msg":"Welcome"}},
        {"gid":0,"type":4,"i":4,"msg":{"text":"A gift","coin":5,"propList":[[7000,2]],"equipageList":[)" +
                            wirePiece(77, 11020101, 3) + R"(]}},
        {"gid":55,"type":2,"i":5,"name":"Tam","level":9,"pay":30,"avata":2,"sex":1,"flag":1,"msg":{}}])";
    // Copies the letters into plain values, so an earlier result can still be compared after the
    // box has been replaced.
    const auto letters = [&] {
        std::vector<Json> seen;
        for (const MessageInfo& letter : messages.system) seen.push_back(seenOf(letter));
        return seen;
    };
    // The same box sits in a different place in each reply, so each command has its own form. A
    // command whose reply carries the whole box belongs in this list.
    const struct {
        std::string_view cmd;
        std::string data; // with BOX where the box goes
    } cases[] = {
        {"GetPrivateMessage", R"({"privateMsgList":BOX})"},
        {"DelMessage", R"({"privateMsgList":BOX})"},
        {"GetRewardMsg", R"({"player":{"info":{"privateMsgList":BOX}},"reward":{}})"},
        {"AddFriendResponse", R"({"privateMsg":BOX})"},
        {"GetWishPoint", R"({"privateMsgList":BOX,"point":3})"},
        {"GetAllWishPoint", R"({"privateMsgList":BOX,"point":6})"},
    };
    for (const auto& [cmd, form] : cases) {
        SCOPED_TRACE(cmd);
        // Puts the list where the word BOX stands, three characters long. A form without that word
        // would make replace throw, as find would return npos.
        const auto with = [&](const std::string& list) {
            std::string text = form;
            text.replace(text.find("BOX"), 3, list);
            return Json::parse(text).value();
        };
        const Json full = with(box), empty = with("[]");
        // The ordinary path comes first, and its letters are the measure for the two ways below.
        replyWith(cmd, full);
        const std::vector<Json> readHere = letters();
        ASSERT_EQ(readHere.size(), 3u);
        EXPECT_EQ(readHere[1]["pieces"], Json::array({Json{{"id", 77}, {"template", 11020101}, {"bound", true}}}));
        EXPECT_EQ(messages.privateMsgCount, 3);

        // Empties the box, so the letters compared later can come only from the taker, and gives
        // the taker a known box to replace.
        replyWith(cmd, empty);
        const net::ReplyReader read = net::findReplyReader(cmd);
        const net::ReplyTaker take = net::findReplyTaker(cmd);
        // The reader and the taker are looked up separately, and both must exist before either is
        // called.
        ASSERT_TRUE(read && take);
        std::any ahead;
        // The reading runs on another thread, as on the worker. The join ends it before the result
        // is used here, so ahead needs no lock.
        std::jthread([&] { ahead = read(full); }).join();
        // Drops the names posted by the ordinary replies, so that only the taker's own post is
        // left to count.
        posted.clear();
        take(full, ahead);
        EXPECT_EQ(letters(), readHere);
        EXPECT_EQ(messages.privateMsgCount, 3);
        EXPECT_THAT(posted, ElementsAre(cmd));
        // The taker leaves the letters it replaced in the answer. The pointer form of any_cast
        // gives null if the answer holds another type, which the next check catches.
        const auto* replaced = std::any_cast<std::vector<MessageInfo>>(&ahead);
        ASSERT_NE(replaced, nullptr);
        EXPECT_THAT(*replaced, IsEmpty()) << "the empty box that these letters replaced";

        // An empty any stands for an answer that was not read ahead; the box is emptied again
        // first, so old letters cannot pass for new ones.
        std::any nothing;
        replyWith(cmd, empty);
        take(full, nothing);
        EXPECT_EQ(letters(), readHere) << "an answer not read ahead is read by the taker";
    }
}

TEST_F(SocialReplies, ChatsAreGroupedByTheOtherPlayer) {
    // A stale count. One of the two texts below has flag 0, so the reply must set it to 1.
    messages.textMsgCount = 9;
    // One text comes from 88 to the player and one goes from the player to 88; both belong to the
    // chat with 88, whichever side sent them.
    reply("GetTextMessage", R"({"privateMsgList":[
        {"gid":88,"to":70,"time":10,"msg":{"msg":"hello"},"name":"Tam","flag":0},
        {"gid":70,"to":88,"time":20,"msg":{"msg":"hi"},"flag":1}]})");
    ASSERT_EQ(messages.chats.size(), 1u);
    EXPECT_EQ(messages.chats[0].gid, 88);
    EXPECT_EQ(messages.chats[0].items.size(), 2u);
    EXPECT_EQ(messages.textMsgCount, 1);
}

// The player's part sets new totals, the reward's part is added to the bag and shown as the
// reward, and the box comes in the same reply.
TEST_F(SocialReplies, ARewardMailPaysIntoTheBagAndTheReward) {
    PropProxy::shared().syncProp(7000, 1);
    // Not named in the reward below, so it must read 0 afterwards.
    GlobalProxy::shared().reward.exp = 5;
    reply("GetRewardMsg", R"({"player":{"info":{"money":10,"coin":"20","energyCur":30,"wbCoin":4,"pvpCoin":5,
        "lotteryFree":6,"privateMsgList":[{"gid":0,"type":4,"i":2,"msg":{"money":1}}]}},
        "reward":{"money":1,"coin":2,"freeDraw":3,"energyFull":1,"pvpCoin":4,"wbCoin":5,"propList":[[7000,2]],
                  "equipageList":[)" +
                              wirePiece(77, 11020101, 3) + "]}}");
    EXPECT_EQ(player.energy, 30);
    EXPECT_EQ(GlobalProxy::shared().wbCoin, 4);
    EXPECT_EQ(ChallengeProxy::shared().pvpCoin, 5);
    EXPECT_EQ(player.lotteryFree, 6);
    ASSERT_EQ(messages.system.size(), 1u);
    EXPECT_EQ(messages.system[0].type, MessageType::Reward);
    const MultiReward& reward = GlobalProxy::shared().reward;
    EXPECT_EQ(reward.exp, 0);
    EXPECT_EQ(reward.freeDraw, 3);
    EXPECT_EQ(reward.energyFull, 1);
    EXPECT_EQ(reward.wbCoin, 5);
    // One was in the bag and the reward adds two.
    EXPECT_EQ(PropProxy::shared().getItemCount(7000), 3);
    EXPECT_NE(EquipProxy::shared().getEquip(77), nullptr);
    ASSERT_EQ(reward.equips.size(), 1u);
}

TEST_F(SocialReplies, ATitleIsToldToTheHostAndARebatePostsWhatWasDrawn) {
    std::vector<Json> calls;
    // Keeps what this test sends to the host, so that the title can be seen to cause exactly one
    // call.
    HostLink::shared().setOutward([&](const std::string& text) {
        calls.push_back(Json::parse(text).value_or(Json()));
        return std::string();
    });
    reply("UpgradeTitle", R"({"player":{"info":{"title":4,"coin":"80"},"battle":{"atk":9,"critical":3}}})");
    EXPECT_EQ(player.title, 4);
    EXPECT_EQ(player.critical, 3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["function"].asString(), "googleUpdateTitle");
    EXPECT_EQ(calls[0]["level"].asInt(), 4);

    reply("DrawSubRebate", R"({"drawMoney":15,"player":{"info":{"subCount":3,"subVipCount":1,"subRebate":40,
        "subRebateRemainder":25,"money":115}}})");
    // The amount drawn is posted, 15, while the player's money becomes the new total, 115.
    EXPECT_EQ(objects.back().as<int>(), 15);
    EXPECT_EQ(UserProxy::shared().subRebateRemainder, 25);
    EXPECT_EQ(player.money, 115);

    reply("FacebookFeed", R"({"player":{"info":{"energyTime":120,"energyCur":50,"fbFeedRetainTime":86400}}})");
    // The energy time becomes a moment on the clock; the feed's retain time on the next line stays
    // a duration.
    EXPECT_EQ(player.energyTime, kNow + 120);
    EXPECT_FLOAT_EQ(UserProxy::shared().fbFeedRetainTime, 86400);
    reply("SetParentFid", R"({"player":{"info":{"parentFid":"S1-000000042","coin":"90"}}})");
    EXPECT_EQ(player.parentFid, "S1-000000042");
}

// The cap that the server tells stays when the tables are read again, as the loader does after a login.
TEST_F(SocialReplies, TheServersFriendCapOutlivesTheTables) {
    for (const std::string_view cmd : {"GetFriendList", "BuyFriendListMax"}) {
        // Starts each round afresh, so the 45 must come from this round's command and not from the
        // one before.
        restartWorld();
        reply(cmd, R"({"friendListMax":45})");
        // The table says 50 and is read after the reply, so a plain overwrite would show 50 below.
        load("Global.xml", group("init", "<Init friendmax='50'/>"));
        EXPECT_EQ(StaticGlobal::shared().friendListMax, 45) << cmd;
    }
}

TEST_F(SocialReplies, FriendsAndWishes) {
    // A cap unlike the one in the reply, so the change to 35 can be seen.
    StaticGlobal::shared().friendListMax = 20;
    reply("GetFriendList", R"({"friendListMax":35,"friendListCount":1,
        "friendInfoList":[[88,"Tam",4,1,30,60,1799990000]]})");
    EXPECT_EQ(StaticGlobal::shared().friendListMax, 35);
    FriendProxy& friends = FriendProxy::shared();
    ASSERT_EQ(friends.friends.size(), 1u);
    EXPECT_EQ(friends.friends[0].level, 30);
    EXPECT_EQ(friends.friends[0].pay, 60);
    EXPECT_EQ(friends.friends[0].lastLogin, 1799990000);

    // The reply tells only the new count, so the friend to remove must be stored here before it.
    friends.delFriendGid = 88;
    reply("DelFriend", R"({"friendListCount":0})");
    EXPECT_THAT(friends.friends, IsEmpty());

    // An old entry that the reply's list must replace, not extend.
    friends.wishGiven = {1};
    reply("GiveAllWish", R"({"unWishCount":2,"giveWishPoint":{"list":[88,89]},"wishPoint":40,"curGiveWishPoint":30})");
    EXPECT_THAT(friends.wishGiven, ElementsAre(88, 89));
    EXPECT_EQ(friends.wishPoint, 40);
    // The points given by this one action are posted, 30, and not the total of 40.
    EXPECT_EQ(objects.back().as<int>(), 30);
    // This reply has no list, and the wishes given are emptied, not kept.
    reply("GiveWish", R"({"wishPoint":41})");
    EXPECT_THAT(friends.wishGiven, IsEmpty());

    // Another player's details go to a place of their own, with their pieces.
    reply("GetInfo", R"({"player":{"base":{"gid":88,"name":"Tam","sex":1,"avata":4},
        "info":{"level":30,"pay":60,"title":3,"equipageList":[)" +
                         wirePiece(500, 11020101, 9) + R"(]},"battle":{"atk":1,"def":2,"life":3}}})");
    EXPECT_EQ(friends.other.name, "Tam");
    EXPECT_EQ(friends.other.title, 3);
    ASSERT_EQ(friends.other.equips.size(), 1u);
    EXPECT_EQ(friends.other.equips[0].id, 500);
    EXPECT_TRUE(EquipProxy::shared().equips.empty()); // not into the player's bag
}

} // namespace
} // namespace velmora
