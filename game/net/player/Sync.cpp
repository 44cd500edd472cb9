// The smaller replies that refresh the player between two full reads, and the readers that they share with it.
#include "game/net/player/Sync.h"

#include "game/core/NotificationCenter.h"
#include "game/core/Readers.h"
#include "game/core/platform/Social.h"
#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Commands.h"
#include "game/net/NetController.h"
#include "game/net/Replies.h"
#include "game/net/WireReaders.h"
#include "game/net/task/TaskCommands.h"

namespace velmora {

// Names are without the ending, which readVersions adds. The array's size is part of its type, so
// adding a name means raising 38 here and wherever the array is declared; a name too few would
// leave an empty entry.
const std::array<std::string_view, 38> kConfigFiles{
    "Boss",         "Box",      "BuyMoney",   "BuyMoney2",       "Conversation", "Dungeon",     "Elite",
    "Equipage",     "Evolve",   "Global",     "Goblin",          "Honour",       "Intensify",   "Lesson",
    "LoginReward2", "Lottery",  "Map",        "Monster",         "Player",       "Proficiency", "Pvp",
    "Stage",        "StageMap", "Supplement", "Technology",      "Train",        "Vip",         "LocalString",
    "HelpString",   "Shop",     "Client",     "BroadcastForAll", "Broadcast",    "Event",       "EventForAll",
    "ExchangeCode", "Prop",     "Special"};
// These four are in the full list as well. They are kept apart so that the background sync can
// track them in a map of its own.
const std::array<std::string_view, 4> kEventFiles{"BroadcastForAll", "Broadcast", "Event", "EventForAll"};

namespace {

// The numbers are also used to build the member names, such as "campaign14" and "campaign14Time".
constexpr int kCampaigns[] = {14, 15, 16};

// Turns the server's version members into a map from file name to version: "Shop" with 12 becomes
// "Shop.xml" with 12. The map is cleared first, so a file without a usable version has no entry,
// not even a zero.
template <std::size_t N>
void readVersions(const std::array<std::string_view, N>& names, const Json& ftime, std::map<std::string, int>& into) {
    into.clear();
    for (const std::string_view name : names) {
        const Json& version = ftime[name];
        // A version may come as a number or as text. Any other type, including a missing member,
        // counts as 0 and is dropped below.
        const int number = version.isNumber() || version.isString() ? readJsonInt(version) : 0;
        if (number > 0) into[std::string(name) + ".xml"] = number;
    }
}

// Any number besides 14 and 15 ends at stages16. A campaign added to kCampaigns needs its own
// branch here, or it would share that list.
std::vector<int>& stagesOf(int campaign) {
    GlobalProxy& global = GlobalProxy::shared();
    return campaign == 14 ? global.stages14 : campaign == 15 ? global.stages15 : global.stages16;
}

// (kind, a, b) of a notice, from `at` on.
void readReward(BroadcastBase& item, const Json& notice, int at) {
    item.rewardKind = static_cast<BroadcastReward>(readJsonInt(notice[at]));
    // Both numbers are read before the kind is looked at, since their meaning depends on it. Money
    // and coin use the first and ignore the second.
    const int a = readJsonInt(notice[at + 1]), b = readJsonInt(notice[at + 2]);
    switch (item.rewardKind) {
    case BroadcastReward::Equip: item.equipId = a, item.equipLevel = b; break;
    case BroadcastReward::Prop: item.propId = a, item.propCount = b; break;
    case BroadcastReward::Money: item.money = a; break;
    case BroadcastReward::Coin: item.coin = a; break;
    }
}

// Checks the raw number before it is cast to the enum; 0 to 3 pass.
bool isKnownReward(const Json& kind) {
    const int value = readJsonInt(kind);
    return value >= 0 && value <= 3;
}

// Turns one wire notice into a broadcast. The first member selects the layout of the rest, and the
// player's name comes from the entry around it. A layout that is not handled still yields an item
// with its type and name.
BroadcastBase readNotice(const Json& entry) {
    const Json& notice = entry["notice"];
    BroadcastBase item;
    item.type = static_cast<BroadcastType>(readJsonInt(notice[0]));
    item.playerName = entry["name"].asString();
    switch (readJsonInt(notice[0])) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    // With the reward starting at 1, the kind is at 1 and its two numbers are at 2 and 3.
    case 7: readReward(item, notice, 1); break;
    case 1:
        // No reward kind is sent for this type: the place after the type is already the piece's
        // id, so the kind is set by hand.
        item.rewardKind = BroadcastReward::Equip;
        item.equipId = readJsonInt(notice[1]);
        item.value1 = readJsonInt(notice[2]);
        break;
    case 8:
        // With an unknown kind neither the reward nor the stage is filled in, but the notice is
        // still returned.
        if (!isKnownReward(notice[1])) break;
        readReward(item, notice, 1);
        // The reward takes up places 1 to 3, so the stage follows at 4.
        item.stageId = readJsonInt(notice[4]);
        break;
    case 9:
        if (!isKnownReward(notice[1])) break;
        readReward(item, notice, 1);
        item.value9 = readJsonInt(notice[4]);
        break;
    case 10:
        item.value10 = readJsonInt(notice[1]);
        item.text10 = notice[2].asString();
        break;
    case 11: item.value11 = readJsonInt(notice[1]); break;
    case 13:
        item.rewardKind = BroadcastReward::Prop;
        item.propId = readJsonInt(notice[1]);
        // The wire gives just the item's id, and the count is taken as one.
        item.propCount = 1;
        break;
    case 14: item.honour = readJsonInt(notice[1]); break;
    default: break;
    }
    return item;
}

// Applies the background sync. Its values are current totals, not changes, so they overwrite the
// local ones, and the notification goes out after the features' readers have run.
void _parseAsync(const Json& data) {
    UserProxy& account = UserProxy::shared();
    DungeonsProxy::shared().goblinFightListCount = readJsonInt(data["goblinFightListCount"]);
    account.subCount = readJsonInt(data["subCount"]);
    account.subVipCount = readJsonInt(data["subVipCount"]);
    account.subRebate = readJsonInt(data["subRebate"]);
    account.subRebateRemainder = readJsonInt(data["subRebateRemainder"]);
    account.vipReturnTime = static_cast<float>(readJsonInt(data["remainderVipReturnTime"]));
    account.vipReturnTimes = readJsonInt(data["vipReturnTimes"]);
    account.vipReturnMoney = readJsonInt(data["vipReturnMoney"]);
    account.user.coin = net::_readJsonUInt(data["coin"]);
    MessageProxy::shared().privateMsgCount = readJsonInt(data["privateMsgCount"]);
    MessageProxy::shared().textMsgCount = readJsonInt(data["textMsgCount"]);
    FriendProxy::shared().unWishCount = readJsonInt(data["unWishCount"]);
    account.user.money = readJsonInt(data["money"]);
    // "player"."plugin" and the like belong to their features.
    net::readDataSection(net::DataSection::Async, data);
    // Only the event map is rebuilt here; the versions from the full read stay untouched.
    readVersions(kEventFiles, data["ftime"], NetController::shared().eventVersions);
    _readBroadcast(data["notices"]);
    post("Async");
}

void _parseUpdateGuideID(const Json& data) {
    UserProxy& account = UserProxy::shared();
    _readGuide(data["guideID"]);
    account.user.money = readJsonInt(data["money"]);
    account.user.coin = net::_readJsonUInt(data["coin"]);
    account.user.exp = readJsonInt(data["exp"]);
    account.user.level = readJsonInt(data["level"]);
    FriendProxy::shared().wishPoint = readJsonInt(data["wishPoint"]);
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // The old maximum has to be saved before the new one is read. With 5 held and 6 arriving, 5
    // stays as the shown value and 6 becomes the maximum; in the other order both would be 6.
    dungeons.shownDungeonMax = dungeons.dungeonMax;
    dungeons.dungeonMax = readJsonInt(data["dungeonMax"]);
    post("UpdateGuideID");
}

// The reply's content is not used. Name, sex and avatar come from the pending fields, which must
// still hold what was asked for when the reply arrives.
void _parseSetName(const Json&) {
    UserProxy& account = UserProxy::shared();
    account.user.name = account.pendingName;
    account.user.sex = account.pendingSex;
    account.user.avatar = account.pendingAvatar;
    post("SetName");
}

void _parseRename(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& player = data["player"];
    // Here the accepted name comes from the server, so no pending value is involved.
    account.user.name = player["name"].asString();
    account.user.money = readJsonInt(player["money"]);
    account.renameTimes = readJsonInt(player["renameTimes"]);
    post("Rename");
}

void _parseChangeAvata(const Json& data) {
    UserProxy& account = UserProxy::shared();
    const Json& player = data["player"];
    account.user.avatar = readJsonInt(player["avata"]);
    account.user.money = readJsonInt(player["money"]);
    // The avatar request carries a sex too, so the reply can change both.
    account.user.sex = static_cast<Sex>(readJsonInt(player["sex"]));
    account.changeAvatarTimes = readJsonInt(player["changeAvataTimes"]);
    post("ChangeAvata");
}

void _parseGetEveryDayCampaignInfo(const Json& data) {
    _readCampaign(data["player"]["campaign"]);
    // Notes the server's time along with the campaign data, after that data is stored.
    UserProxy::shared().serverDay = GlobalProxy::shared().getServerTM();
    post("GetEveryDayCampaignInfo");
}

NET_REPLIES(PlayerSync, {{"Async", &_parseAsync},
                         {"UpdateGuideID", &_parseUpdateGuideID},
                         {"SetName", &_parseSetName},
                         {"Rename", &_parseRename},
                         {"ChangeAvata", &_parseChangeAvata},
                         {"GetEveryDayCampaignInfo", &_parseGetEveryDayCampaignInfo}});

} // namespace

// Reads the task state that can travel with a reply. Each part is applied only if it is there, so
// a reply without it leaves the current tasks as they are.
void _readSynch(const Json& data) {
    const Json& sync = data["asyncTaskInfo"];
    if (sync.isNull()) return;
    // An empty task record does not replace the current task.
    if (sync["curTaskInfo"].size() > 0) GlobalProxy::shared().curTask = net::_readTaskInfo(sync["curTaskInfo"]);
    if (sync.has("dailyTask")) net::_readDailyTask(sync["dailyTask"]);
}

void _readXMLVersion(const Json& ftime) {
    readVersions(kConfigFiles, ftime, NetController::shared().xmlVersions);
}

void _readGuide(const Json& guide) {
    std::map<int, int>& steps = UserProxy::shared().guideSteps;
    // Cleared before the check, so an empty guide means no steps at all and not the earlier ones.
    steps.clear();
    if (guide.size() == 0) return;
    // Goes by the lessons of the tables and not by the reply's members, so the tables must be
    // loaded and a part they do not know is ignored. JSON names are text, hence the conversion:
    // part 3 looks for "3".
    for (const auto& [part, lesson] : StaticGlobal::shared().lessons)
        if (const std::string key = std::to_string(part); guide.has(key)) steps[part] = readJsonInt(guide[key]);
}

void _readBroadcast(const Json& notices) {
    for (const Json& entry : notices.elements()) BroadcastProxy::shared().addBackendBroadcast(readNotice(entry));
}

// Reads the stage lists and the time windows of the campaigns. An empty reply clears the stage
// lists and returns there, so the windows keep their earlier values.
void _readCampaign(const Json& campaign) {
    GlobalProxy& global = GlobalProxy::shared();
    for (const int n : kCampaigns) stagesOf(n).clear();
    if (campaign.size() == 0) return;
    // The stages are the second member of each campaign's entry, and they are added in the order
    // the server gives them.
    for (const int n : kCampaigns)
        for (const Json& stage : campaign[formatText("campaign%d", n)][1].elements())
            stagesOf(n).push_back(readJsonInt(stage));
    global.activityTimes.clear();
    // A campaign without a window gets no entry, so a place in this list does not tell the
    // campaign; the stored number does. A "campaign14Time" of [100, 200] becomes {14, 100, 200}.
    for (const int n : kCampaigns)
        if (const Json& window = campaign[formatText("campaign%dTime", n)]; window.size() > 0)
            global.activityTimes.push_back({n, readJsonInt(window[0]), readJsonInt(window[1])});
}

// The first parameter is unnamed and has no effect on the request.
void NetController::async(int, int notice) {
    Json params{{"asyncNotice", notice}};
    // The member is left out entirely when there is no id, so the server does not receive an empty
    // one.
    if (!gFacebookID.empty()) params.set("fbID", gFacebookID);
    _sendCommand("Async", params);
}

void NetController::changeAvata(int avatar, int sex) {
    _sendCommand("ChangeAvata", {{"avata", avatar}, {"sex", sex}});
}

// The reply brings the whole guide back along with balances and level, so nothing is changed
// locally when sending.
void NetController::updateGuideID(int part, int step) {
    _sendCommand("UpdateGuideID", {{"part", part}, {"step", step}});
}

void NetController::getEveryDayCampaignInfo() {
    _sendCommand("GetEveryDayCampaignInfo");
}

} // namespace velmora
