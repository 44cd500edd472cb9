// The whole player data, as "GameLoad" and "GetSelfInfo" bring it. A wait arrives as seconds left: "now+" members
// become a local time, countdowns a float that the global observer lowers.
#include "engine/base/World.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/platform/Bridge.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Commands.h"
#include "game/net/NetController.h"
#include "game/net/Purchases.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/player/Sync.h"
#include "game/net/reward/RewardCommands.h"
#include "game/net/shop/ShopReaders.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/task/TaskCommands.h"

namespace velmora {
namespace {

// Three days, which is 259200 seconds.
constexpr std::int64_t kNewbieSeconds = 3 * 24 * 3600;

// Kept as a float so that it can be lowered by fractions of a second; the wire value itself is
// read as a whole number.
float countdown(const Json& seconds) {
    return static_cast<float>(readJsonInt(seconds));
}

bool flag(const Json& value) {
    return readJsonInt(value) != 0;
}

// Fills in the account's identity. The gid goes to the network controller as well as to the user,
// so the two agree after the read.
void readBase(const Json& base) {
    UserProxy& account = UserProxy::shared();
    UserVO& user = account.user;
    user.gid = NetController::shared().gid = readJsonInt(base["gid"]);
    user.name = base["name"].asString();
    user.sex = static_cast<Sex>(readJsonInt(base["sex"]));
    user.avatar = readJsonInt(base["avata"]);
    user.fid = readJsonInt(base["fid"]);
    // Comes after the ids above are stored, so that the invite code is asked of the account just
    // read.
    bridge::setOfferWallUserId(account.getSelfInviteCode());
    user.bindTimes = readJsonInt(base["bindTimes"]);

    // Age is measured on the server's clock, because the creation time is the server's too.
    // GlobalProxy must therefore hold the server time before this runs.
    const std::int64_t serverNow = GlobalProxy::shared().serverTime;
    const std::int64_t created = base["createTime"].asInt64();
    // The end is moved onto the local clock by the difference between the two clocks. Created at
    // 900000 with the server at 1000000, the account is 100000 seconds old; with the local clock
    // at 1000050 the end is 900000 + 259200 + 50 = 1159250. From an age of 259200 on, 0 is stored.
    user.newbieEndTime =
        serverNow - created < kNewbieSeconds ? created + kNewbieSeconds + (World::shared().now() - serverNow) : 0;
    account.renameTimes = readJsonInt(base["renameTimes"]);
    account.changeAvatarTimes = readJsonInt(base["changeAvataTimes"]);
}

// Spreads the single values of "info" over the proxies that own them. These are plain overwrites,
// so the server's numbers replace whatever the client had counted.
void readCounters(const Json& info) {
    UserProxy& account = UserProxy::shared();
    UserVO& user = account.user;
    ChallengeProxy& challenge = ChallengeProxy::shared();
    ShopProxy& shop = ShopProxy::shared();
    DungeonsProxy& dungeons = DungeonsProxy::shared();

    user.energyTime = net::nowPlus(info["energyTime"]);
    user.level = readJsonInt(info["level"]);
    user.exp = readJsonInt(info["exp"]);
    net::_readMoneyAndCoin(info);
    user.energy = readJsonInt(info["energyCur"]);
    user.power = readJsonInt(info["powerCur"]);
    user.powerTime = net::nowPlus(info["powerTime"]);
    user.pay = readJsonInt(info["pay"]);
    user.payCount = readJsonInt(info["pay_count"]);
    // The title is stored in any case, but it is passed to the platform only when it is above
    // zero.
    if ((user.title = readJsonInt(info["title"])) > 0) bridge::googleUpdateTitle(user.title);
    user.technologyPoint = readJsonInt(info["technologyPoint"]);
    user.parentFid = info["parentFid"].asString();
    // The loaded count has to be in place before this test. A stored count of 7 is kept even if
    // the server says 5, while a count of 0 takes the 5.
    if (gPurchaseOrder == 0) gSetPurchaseOrder(user.payCount); // a device that has not counted yet starts here
    account.setPayCount(user.payCount);
    challenge.pvpTimes = readJsonInt(info["pvpTimes"]);
    challenge.pvpMaxTimes = readJsonInt(info["pvpMaxTimes"]);
    challenge.pvpCDTime = net::nowPlus(info["pvpCDTime"]);
    challenge.rank = readJsonInt(info["rank"]);
    shop.lotteryTimes = readJsonInt(info["lotteryTimes"]);
    shop.lotteryFreeTime = countdown(info["lotteryFreeTime"]);
    shop.lotteryFreeTimes = readJsonInt(info["lotteryFreeTimes"]);
    user.lotteryFree = readJsonInt(info["lotteryFree"]);
    account.buyCoinTimes = readJsonInt(info["buyCoinTimes"]);
    account.loginDays = readJsonInt(info["loginDays"]);
    account.loginRewardSts = readJsonInt(info["loginRewardSts"]);
    account.buyCoinTime = countdown(info["buyCoinTime"]);
    account.subCount = readJsonInt(info["subCount"]);
    account.subVipCount = readJsonInt(info["subVipCount"]);
    account.subRebate = readJsonInt(info["subRebate"]);
    account.subRebateRemainder = readJsonInt(info["subRebateRemainder"]);
    account.fbFeedRetainTime = countdown(info["fbFeedRetainTime"]);
    MessageProxy::shared().privateMsgCount = readJsonInt(info["privateMsgCount"]);
    MessageProxy::shared().textMsgCount = readJsonInt(info["textMsgCount"]);
    FriendProxy::shared().wishPoint = readJsonInt(info["wishPoint"]);
    challenge.titleRewardTime = countdown(info["titleRewardTime"]);
    dungeons.goblinFightListCount = readJsonInt(info["goblinFightListCount"]);
    dungeons.anim = readJsonInt(info["anim"]);
    user.credit = readJsonInt(info["credit"]);
    user.creditDay = readJsonInt(info["creditDay"]);
    dungeons.clearoutTimes = readJsonInt(info["clearoutTimes"]);
    dungeons.clearoutRefreshTime = countdown(info["clearoutRefreshTime"]);
    dungeons.buyClearoutTimes = readJsonInt(info["buyClearoutTimes"]);
    // The count is the second member of a list. An empty list keeps the count from before.
    if (info["eliteResetTime"].size() > 0) dungeons.eliteResetCount = readJsonInt(info["eliteResetTime"][1]);
}

// Reads the lists of "info" and the values that go with them. Several lists are guarded, so that
// an absent one leaves the old contents, while the plain numbers beside them are overwritten.
void readLists(const Json& info) {
    UserProxy& account = UserProxy::shared();
    ChallengeProxy& challenge = ChallengeProxy::shared();
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    PropProxy& props = PropProxy::shared();

    net::_readWishPoint(info);
    _readGuide(info["guideID"]);
    net::_readLevelReward(info["levelReward"]);
    // Anything but an array keeps the rewards already held.
    if (info["dungeonReward"].isArray()) net::_readDungeonReward(info["dungeonReward"]);
    net::_readPropList(info["propList"]);
    net::_readTaskList(info);
    net::_readDailyTask(info["dailyTask"]);
    // The goods are the second member of "shop". The refresh time is not inside it but comes as a
    // separate member, read further down; the arena shop is built alike.
    if (info["shop"].isArray()) ShopProxy::shared().normalShop = net::_readShopList(info["shop"][1]);
    if (info["pvpShop"].isArray()) challenge.pvpShop = net::_readPvpShopList(info["pvpShop"][1]);
    challenge.pvpShopRefreshTime = net::nowPlus(info["remainderRefreshPvpShopTime"]);
    challenge.pvpCoin = readJsonInt(info["pvpCoin"]);
    ShopProxy::shared().shopRefreshTime = net::nowPlus(info["remainderRefreshShopTime"]);
    account.vipReturnTime = countdown(info["remainderVipReturnTime"]);
    account.vipReturnTimes = readJsonInt(info["vipReturnTimes"]);
    account.vipReturnMoney = readJsonInt(info["vipReturnMoney"]);
    dungeons.freeAnimTime = countdown(info["remainderRefreshFreeAnimTime"]);
    dungeons.freeAnimTimes = readJsonInt(info["remainderRefreshFreeAnimTimes"]);
    props.identifyTimes = readJsonInt(info["identifyTimes"]);
    props.identifyTime = countdown(info["identifyTime"]);
    // The server's own cap; the tables, read again after the login, keep it.
    StaticGlobal::shared().setServerFriendListMax(readJsonInt(info["friendListMax"]));
    FriendProxy::shared().friendCount = readJsonInt(info["friendListCount"]);
    // The server's lists whole; one that is empty or missing leaves the values as they are.
    account.techLevels.replaceUnlessEmpty(info["technologyInfo"].asInts());
    account.trainValues.replaceUnlessEmpty(info["trainInfo"].asInts());
    account.proficiencyLevels.replaceUnlessEmpty(info["proficiencyInfo"].asInts());
    // As with the elite resets, the count is in the second place.
    account.buyEnergyTimes = readJsonInt(info["buyEnergyTime"][1]);
    EquipProxy::shared().maxCount = readJsonInt(info["equipageListMax"]);
    net::_readEquipList(info["equipageList"]);
    // Both values are set alike, so a full read leaves no difference between the furthest dungeon
    // and the one shown. A guide update is what sets them apart.
    dungeons.dungeonMax = dungeons.shownDungeonMax = readJsonInt(info["dungeonMax"]);
    dungeons.eliteMax = readJsonInt(info["eliteMax"]);
    dungeons.eliteRefreshTime = countdown(info["eliteRefreshTime"]);
    dungeons.goblinRefreshTime = countdown(info["goblinRefreshTime"]);
}

// Takes the whole reply, because some of these members lie under "player" and others at the top
// level.
void readRest(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& player = data["player"];
    account.firstRecharge = flag(player["firstRecharge"]);
    const Json& beta = player["betaReward"];
    account.betaRewardState = flag(beta["sts"]);
    account.betaRewardTime = net::nowPlus(beta["time"]);
    account.betaRewardId = readJsonInt(beta["id"]);
    _readCampaign(player["campaign"]);

    GlobalProxy& global = GlobalProxy::shared();
    global.offerwall = flag(data["offerwall"]);
    global.o2genable = flag(data["o2genable"]);
    // Cleared first, so that a pack the server no longer lists does not keep an old count.
    account.buyMoneyCounts.clear();
    // The member names are pack ids in text form. Wrapping the name in a Json lets the usual
    // reader turn it into a number, so "3": 2 stores 2 under key 3.
    for (const auto& [pack, left] : data["buymoney"].members())
        account.buyMoneyCounts[readJsonInt(Json(pack))] = readJsonInt(left);
    account.facebook = readJsonInt(data["facebook"]);
    net::_syncEquipInfo(player["battle"]);
}

// The gid and the purchase count are set before the shared read, since readCounters decides by
// that count whether to start from the server's. The notification comes last, when all the proxies
// are filled.
void _parseGameLoad(const Json& data) {
    NetController::shared().gid = readJsonInt(data["gid"]);
    getPurchaseItemList();
    gLoadPurchaseOrder(); // the account's own count of channel purchases
    _parseSelfInfo(data);
    post("GameLoad");
}

// Refreshes the same data without loading the purchase count again, so the running count stays.
// The gid comes from the base data alone here.
void _parseGetSelfInfo(const Json& data) {
    _parseSelfInfo(data);
    getPurchaseItemList();
    post("GetSelfInfo");
}

NET_REPLIES(PlayerData, {{"GameLoad", &_parseGameLoad}, {"GetSelfInfo", &_parseGetSelfInfo}});

} // namespace

// Asks the store for details of the packs this account can still consume, sending their
// identifiers as the text of one JSON array. The ids that canConsume turns down are left out.
void getPurchaseItemList() {
    Json identifiers = Json::array();
    for (const auto& [id, pack] : StaticShop::shared().packs)
        if (UserProxy::shared().canConsume(id)) identifiers.append(pack.identifier);
    bridge::gpUpdateSkuDetails(identifiers.toString());
}

// The order is deliberate: identity first, then counters, lists and the rest. The features' own
// readers follow, so they can rely on the core proxies, and saving comes at the end so that it
// sees the finished state.
void _parseSelfInfo(const Json& data) {
    FriendProxy::shared().unWishCount = readJsonInt(data["unWishCount"]);
    // Replaces the known configuration versions with those of this reply.
    _readXMLVersion(data["ftime"]);
    // A reply without a text path keeps the one in use.
    if (data["configPath"].isString()) NetController::shared().configPath = data["configPath"].asString();
    readBase(data["player"]["base"]);
    readCounters(data["player"]["info"]);
    readLists(data["player"]["info"]);
    readRest(data);
    // What the features of the stages, raids, shops and the arena read of it.
    net::readDataSection(net::DataSection::PlayerData, data);
    // Has to stay behind all the reads; earlier it would store a half-updated user.
    UserProxy::shared().saveUserInfo();
}

} // namespace velmora
