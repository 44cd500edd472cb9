/*
 * Turns the name of a screen into its node tree, and is the state manager that the framework gets
 * at launch. Two fixed tables say which names are states and which are dialogs. getState and
 * getDialog each hand their own table to build, which refuses names outside it and loads the rest
 * through the layout module. No loaded screen is kept here between calls.
 */
#include "game/app/SceneManager.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "game/core/screen/Dialog.h"

namespace velmora {
namespace {

// A screen's name is also the name of its class and of its layout.
constexpr std::string_view kStates[] = {
    "BigMapScene",     "ChallengeScene",    "EliteScene",   "FriendScene",        "GenderScene",      "HomeScene",
    "InviteCodeScene", "LoginScene",        "LotteryScene", "MenuScene",          "MessageScene",     "PacketScene",
    "RaidScene",       "RewardCenterScene", "SceneIntro",   "SpecialSelectScene", "StateSelectScene", "TowerScene"};

// Membership here, not the ending of the name, makes a screen a dialog: EquipMergeScene,
// PlayerDetailScene and PreLoaderScene are dialogs too. GenderScene stands in both tables and so
// passes as either. The search doesn't depend on the order of the entries. Some names are repeated
// elsewhere as strings, such as AlertDialog in Prompter.cpp and ExitDialog in Keypad.cpp, and have
// to change together.
constexpr std::string_view kDialogs[] = {"ActivityDialog",
                                         "ActivityResultDialog",
                                         "AddHelperDialog",
                                         "AlertCheckDialog",
                                         "AlertDialog",
                                         "AlertGemsDialog",
                                         "AlertTitleDialog",
                                         "AnimSpeedDialog",
                                         "AwardEquipDialog",
                                         "BindDialog",
                                         "BoxAwardDialog",
                                         "BuyChipDialog",
                                         "BuyItemDetailDialog",
                                         "BuyMoneyDialog",
                                         "BuyPvpDialog",
                                         "CDKeyDialog",
                                         "CaptionDialog",
                                         "CaptionListDialog",
                                         "ChallengeBuyItemDetailDialog",
                                         "ChallengeHistoryDialog",
                                         "ChallengeRankDialog",
                                         "ChallengeShopDialog",
                                         "ChangeAvatarDialog",
                                         "ChangeGemDialog",
                                         "ChangeNameDialog",
                                         "ChatDialog",
                                         "CreditRankDialog",
                                         "DailyTaskDialog",
                                         "DlgBuyCoin",
                                         "DlgBuyItem",
                                         "DlgConversation",
                                         "DlgDungeonBox",
                                         "DlgDungeonHP",
                                         "DlgDungeonItem",
                                         "DlgFight",
                                         "DlgFightMonster",
                                         "DlgMonsterInfo",
                                         "DlgNotice",
                                         "DlgTowerFailed",
                                         "DlgTowerSuccess",
                                         "EquipDetailDialog",
                                         "EquipEvolve",
                                         "EquipMergeScene",
                                         "EquipRecast",
                                         "EquipRefine",
                                         "ExitDialog",
                                         "FirstRechargeDialog",
                                         "FriendDetailDialog",
                                         "GemBuyPropDialog",
                                         "GenderScene",
                                         "GodDialog",
                                         "HelpDialog",
                                         "IdentifyGemDialog",
                                         "IdentifyGemOneKeyDialog",
                                         "ItemDetailDialog",
                                         "LevelUpDialog",
                                         "LoginDialog",
                                         "LoginRewardDialog",
                                         "MaintainDialog",
                                         "MessageDetailDialog",
                                         "MopupResultDialog",
                                         "MopupSetDialog",
                                         "OpenDialog",
                                         "OpenTestDialog",
                                         "OtherDetailDialog",
                                         "PlayerDetailScene",
                                         "PreLoaderScene",
                                         "ProficiencyDialog",
                                         "RaidBossInfoDialog",
                                         "RaidHelperDialog",
                                         "RegistDialog",
                                         "RewardDialog",
                                         "SendMsgDialog",
                                         "SettingDialog",
                                         "ShareDialog",
                                         "ShopDialog",
                                         "SpecialDialog",
                                         "SpecialFailedDialog",
                                         "SpecialSuccessDialog",
                                         "SpriteHook",
                                         "SpriteHookPackage",
                                         "SwitchAccount",
                                         "TechDialog",
                                         "TrainDialog",
                                         "UnBindDialog",
                                         "ViewEquipDialog",
                                         "WorldBoss",
                                         "WorldBossList"};

// Both lookups end here and differ only in the table. A null result stands for a name that can't
// be opened, and a caller must expect it.
Ref<Node> build(std::span<const std::string_view> table, const std::string& name) {
    // Two conditions must hold: the name is in the given table, and a layout is registered for it.
    // LoginScene is found in kStates but gives null with kDialogs, whether or not its layout is
    // registered. The comparison is exact, so loginscene finds nothing.
    if (std::ranges::find(table, name) == table.end() || !layout::isRegistered(name)) return nullptr;
    // Reached only with a registered name. Each request goes to the layout module again, as no
    // result is remembered here.
    return layout::load(name);
}

} // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run
// and needs no copy. A name listed here can still give null from getState if no layout is
// registered for it.
std::span<const std::string_view> SceneManager::stateNames() {
    return kStates;
}

// Valid for the whole run as well. GenderScene appears in both lists, so joining them yields it
// twice.
std::span<const std::string_view> SceneManager::dialogNames() {
    return kDialogs;
}

// The name of a mere dialog, such as ExitDialog, gives null here, even if its layout is
// registered.
Ref<Node> SceneManager::getState(const std::string& name) {
    return build(kStates, name);
}

// The root of a layout named in kDialogs has to be a Dialog, since the loaded node is handed out
// as that type.
Ref<Dialog> SceneManager::getDialog(const std::string& name) {
    return build(kDialogs, name).as<Dialog>();
}

} // namespace velmora
