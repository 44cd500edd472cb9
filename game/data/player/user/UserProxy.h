// All that is known of the account and its player. Replies write the fields; screens read them.
// A float named …Time is a countdown in seconds, lowered once a second.
#pragma once

#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include "game/core/Engine.h"
#include "game/data/player/equip/EquipInfo.h"
#include "game/data/player/global/MultiReward.h"
#include "game/data/player/user/ServerInfo.h"
#include "game/data/player/user/UserVO.h"
#include "game/data/tables/records/Growth.h"
#include "game/data/tables/records/Roles.h"

namespace velmora {

enum class LoginDialogType { NewCharacter = 0, LoginReward = 1, Activity = 2, Caption = 3 };

// The lessons that the game's state bears on.
namespace LessonId {
constexpr int kNone = -1, kFirstTower = 1, kTrain = 3, kTech = 4, kFriend = 6, kEnhance = 7, kBag = 10;
}

struct LoginReward {
    int coin = 0, money = 0;
    std::optional<EquipInfo> equip;
};

class UserProxy : public Singleton<UserProxy> {
public:
    void saveUserInfo() { savedUser = user; }
    void setPayCount(int count) { user.payCount = count; }

    bool inLesson() const { return lessonPart != LessonId::kNone && lessonStep != LessonId::kNone; }
    bool isLessonEnd(int part, int step) const;
    bool canLesson(int part) const;

    static std::string getAvatarUrl(int avatar);
    // Players have no large picture.
    static std::string getBigAvatarUrl(int /*avatar*/, bool /*flag*/) { return {}; }
    static std::string getInviteCode(int fid, int serverId);
    std::string getSelfInviteCode() const { return getInviteCode(user.fid, serverId); }
    const ServerInfo* getServer(int id) const;
    // New servers, then hot ones, then the rest; in each group the highest id first.
    void sortServerList();

    // The keys of settings that belong to one account, or to one version of the game.
    std::string getAccountFlag() const { return std::to_string(user.accountId); }
    std::string getUserDefaultFiled(const std::string& name) const { return name + "_" + getAccountFlag(); }
    static std::string getStatisticsFiled(const std::string& name);
    static void loadLoginInfo();
    void saveLoginInfo() const;
    static bool isTrainSaveNoTip();
    static void saveTrainSaveNoTip(bool noTip);

    static int getVipLevel(int pay);
    int getVipLevel() const { return getVipLevel(user.pay); }
    // What the player's VIP level adds; all zeros without one.
    xmlVipInfo getVipPerks() const;
    int getMaxEnergy() const;
    int getMaxPower() const;
    int getNumBuyEnergy() const;
    int getNumBuyPvpTimes() const;
    int getDungeonNumBuyLife() const;
    // Seconds for one point.
    int getEachEnergyTime() const;
    int getChangeNameCost() const;
    int getChangeAvatarCost() const;
    int getCreditMaxLevel() const;
    bool canConsume(int packId) const;
    bool hasDraw(int level) const;

    // From level, training and worn equipment.
    int getStr() const { return _stat(TrainStat::Str, AffixType::Str); }
    int getDex() const { return _stat(TrainStat::Dex, AffixType::Dex); }
    int getVit() const { return _stat(TrainStat::Vit, AffixType::Vit); }

    // What the red badges show.
    bool isTrainMark() const;
    bool isTechMark() const;
    int getShareCount() const { return facebook >= 1 && fbFeedRetainTime <= 0; }
    int getRaidListCount() const;
    int getDungeonFinishCount() const;
    int getLevelGiftCount() const;
    int getLoginRewardCount() const;
    int getRewardCount() const;

    UserVO user{.energy = 0};
    UserVO savedUser; // as it was before the last reply that could raise the level

    // The account.
    std::string userName, password; // of a login by mail
    std::string loginUid, loginKey; // of the automatic login
    std::string facebookAccount, googleAccount;
    int isNew = 0;
    std::vector<ServerInfo> serverList;
    int serverId = 0;    // the chosen server; the server client keeps it current
    std::tm serverDay{}; // the server's date when the day's campaign was last read
    bool netSignalAlertOpen = false, netCloseAlertOpen = false;

    // Chosen on screen, and the player's once the server agrees.
    Sex pendingSex = Sex::None;
    int pendingAvatar = 0;
    std::string pendingName;
    int renameTimes = 0, renameCost = 0, renameCostStep = 0;
    int changeAvatarTimes = 0, changeAvatarCost = 0, changeAvatarCostStep = 0;

    NumberList techLevels = zeros(3);        // by `MainType`
    NumberList trainValues = zeros(3);       // by `TrainStat`
    NumberList trainTempValues = zeros(3);   // the last roll, not yet saved
    NumberList proficiencyLevels = zeros(9); // by `EquipType`

    int lessonPart = LessonId::kNone, lessonStep = LessonId::kNone;
    std::map<int, int> guideSteps; // by lesson, the step that the server has recorded
    bool mapEntered = false;       // the world map has started lesson 1
    std::map<LoginDialogType, bool> popShown{{LoginDialogType::NewCharacter, false},
                                             {LoginDialogType::LoginReward, false},
                                             {LoginDialogType::Activity, false},
                                             {LoginDialogType::Caption, false}};

    int buyEnergyTimes = 0, buyCoinTimes = 0;   // today
    float buyCoinTime = 0;                      // until the coin purchases start over
    std::map<int, int> buyMoneyCounts;          // by pack, the purchases left; no entry is no limit
    int buyingMoneyId = 0;                      // the pack being bought
    int vipReturnTimes = 0, vipReturnMoney = 0; // the monthly card's instalments so far
    float vipReturnTime = 0;

    std::vector<int> levelRewards; // the levels whose gift is claimed
    int loginDays = 0;
    int loginRewardSts = 0;                              // 1 while today's is unclaimed
    LoginReward loginReward;                             // the last one claimed
    std::vector<MultiReward> multiRewards;               // the rows of the dialog that lists several rewards
    bool firstRecharge = false, betaRewardState = false; // claimed
    std::int64_t betaRewardTime = 0;                     // local time at which the offer ends
    int betaRewardId = 0;

    int subCount = 0, subVipCount = 0;         // invited players: all, and those who paid
    int subRebate = 0, subRebateRemainder = 0; // earned, and still to draw
    int facebook = 0;                          // above 0 when sharing is on
    float fbFeedRetainTime = 0;                // until a share is rewarded again

private:
    static NumberList zeros(int count) { return std::vector<int>(count); }
    int _stat(TrainStat stat, AffixType affix) const;
};

} // namespace velmora
