/*
 * Shows the player's level, name, currencies, energy and power in a bar whose buttons open the
 * player page, the shop and the purchase dialogs. bind connects the parts of the layout, then
 * onLoaded adds the energy bar, registers for the notifications and draws for the first time.
 * refresh reads what it shows from UserProxy, so the player data must be up to date before it
 * runs. Touch priorities are set in onLoaded and replaced in onEnter when the bar sits inside a
 * dialog.
 */
#include "game/view/common/UserInfo.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/NetController.h"
#include "game/view/common/BroadcastView.h"
#include "game/view/common/UserImage.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(UserInfo);

namespace {

constexpr Color kEnergyTextColor{138, 67, 255};
constexpr float kEnergyFontSize = 18;
// Only a starting range: the refresh at the end of onLoaded replaces it with the player's real
// maximum.
constexpr float kFullEnergyAtStart = 100;

// The replies and events after which the bar redraws.
constexpr std::string_view kRefreshNames[] = {"SellEquipage",
                                              "GetSelfInfo",
                                              "OpenBox",
                                              "BuyEnergy",
                                              "BuyPower",
                                              "BuyMoney",
                                              "BuyCoin",
                                              "kVCRefreshEnergy",
                                              "BuyLife",
                                              "SpecialBuyLife",
                                              "IntensifyEquipage",
                                              "LoadEquipage",
                                              "UnloadEquipage",
                                              "UseItem",
                                              "BuyItem",
                                              "Rename",
                                              "BuyPvpTimes",
                                              "PvpChallengePlayer",
                                              "PvpFreedomChallengePlayer",
                                              "PvpResetCDTime",
                                              "SetName",
                                              "IntensifyEquipageByMoney",
                                              "Train",
                                              "TrainByGuide",
                                              "TrainSave",
                                              "UpgradeProficiency",
                                              "RefreshLotteryList",
                                              "DrawLottery",
                                              "ForegroundRefresh",
                                              "UpdateGuideID",
                                              "BuyEquipageListMax",
                                              "BuyFriendListMax",
                                              "ResetEliteTimes",
                                              "EliteFightBoss",
                                              "GetLevelReward",
                                              "IntensifyEquipageExt",
                                              "Refine10",
                                              "RefineAll",
                                              "ResetEquipageExt",
                                              "ResetEquipageExtByMoney",
                                              "LockEquipageExt",
                                              "EvolveEquipage",
                                              "GetDungeonReward",
                                              "GetLoginReward2",
                                              "ComposeEquipage",
                                              "GetDailyTaskReward",
                                              "GetTitleReward",
                                              "GetRewardMsg",
                                              "GoblinFightBoss",
                                              "GoblinFightBossByIndex",
                                              "BindMail",
                                              "GetGoblinReward",
                                              "kVCRefreshPower",
                                              "Async",
                                              "FacebookInvite",
                                              "FacebookFeed",
                                              "FinishTask",
                                              "RefreshTaskList",
                                              "GetTask",
                                              "BuylotteryFree",
                                              "BuyLimitItem",
                                              "BuyLimitItem2",
                                              "RefreshShop",
                                              "BuySpeedUp",
                                              "DrawSubRebate",
                                              "SetParentFid",
                                              "UpgradeTitle",
                                              "ChangeAvata",
                                              "ExchangeCode",
                                              "DungeonUseChance",
                                              "SellProp",
                                              "ExchangeCollection",
                                              "UseProp",
                                              "DungeonCleanOutByTimes",
                                              "BuyDungeonCleanOutTimes",
                                              "UnmountGem",
                                              "ComposeGem",
                                              "MountGem",
                                              "MakeEquipageHole",
                                              "ChangeGem",
                                              "GemFactoryIdentify",
                                              "GemFactorySell",
                                              "GemFactoryBuyOri",
                                              "GemFactoryIdentifyAll",
                                              "PvpBuyItem",
                                              "PvpRefreshShop",
                                              "PluginBuyDrop",
                                              "PluginExtend",
                                              "WBResetCDTime",
                                              "WBFightBossAdv",
                                              "WBRefreshShop",
                                              "UpdateEquipage",
                                              "BuyProp",
                                              "GetFirstRechargeReward",
                                              "GetBetaReward"};

} // namespace

// mEnergyBar and mGround are not bound here: onLoaded creates the first and searches the children
// for the second. The five buttons must all be bound before onLoaded, because _setPriorities uses
// them without a check.
void UserInfo::bind(layout::Binder& b) {
    b.member("mLevel", mLevel);
    b.member("mName", mName);
    b.member("mEnergy", mEnergy);
    b.member("mCoin", mCoin);
    b.member("mMoney", mMoney);
    b.member("mBtnBg", mBtnBg);
    b.member("mBtnAddCoin", mBtnAddCoin);
    b.member("mBtnAddMoney", mBtnAddMoney);
    b.member("mBtnAddEnergy", mBtnAddEnergy);
    b.member("mBtnShop", mBtnShop);
    // A UserImage with members of its own. onLoaded reaches into its mBtnBg, so the avatar must be
    // bound by then too.
    b.member("mAvatar", mAvatar);
    b.member("mPower", mPower);
    b.action("onBtnBg", &UserInfo::onBtnBg);
    b.action("onBtnAddMoney", &UserInfo::onBtnAddMoney);
    b.action("onBtnAddCoin", &UserInfo::onBtnAddCoin);
    b.action("onBtnAddEnergy", &UserInfo::onBtnAddEnergy);
    b.action("onBtnShop", &UserInfo::onBtnShop);
}

void UserInfo::onLoaded() {
    // Lets the bar itself receive touches, which onTouchBegan then claims.
    setTouchEnabled(true);
    // These are the values for a bar that stands directly on a screen. Whether it lies inside a
    // dialog is looked up later, in onEnter.
    _setPriorities(kBarPriority, kButtonPriority);
    mAvatar->mBtnBg->setVisible(false); // the bar's own button lies over the avatar and opens the same page

    const auto bar = ProgressText::create("progress_energy.png", kDefaultFont, kEnergyFontSize);
    bar->label->setColor(kEnergyTextColor);
    bar->label->setPosition({0, 1});
    bar->setMode(kValueOfMaximum);
    bar->setRange(0, kFullEnergyAtStart);
    bar->setPosition(kEnergyBarAt);
    // Must come before refresh below, which sets the range and value through mEnergyBar without a
    // check.
    mEnergyBar = addChild(bar);

    // Keeps the first NineSlice among the direct children. The assignment inside the condition is
    // intended: if no child matches, the last failed cast leaves mGround null, and onTouchBegan
    // allows for that.
    for (const auto& child : getChildren())
        if ((mGround = dynamic_cast<NineSlice*>(child.get()))) break;

    // One handler serves all the names, so a new command that changes something shown in the bar
    // needs only an entry in kRefreshNames.
    NotificationCenter::shared().addObserver(this, kRefreshNames, &UserInfo::_onNotification);
    refresh();
    BroadcastView::shared().show();
}

// Inside a dialog the bar only shows: its mask takes every touch first.
void UserInfo::onEnter() {
    // The search needs the parents, so it waits until the bar is in the tree. Smaller numbers see
    // a touch earlier: for a dialog on layer -200 the buttons get -199 and the bar -198, both
    // after the dialog's own -200.
    if (const auto* dialog = findAncestor<Dialog>()) _setPriorities(dialog->getLayer() + 2, dialog->getLayer() + 1);
}

// The buttons need a smaller number than the bar. The bar claims every touch that falls inside it,
// so if it came first, no button on it would get a tap.
void UserInfo::_setPriorities(int bar, int buttons) {
    setTouchPriority(bar);
    for (Button* button : {mBtnBg, mBtnAddCoin, mBtnAddMoney, mBtnAddEnergy, mBtnShop})
        button->setTouchPriority(buttons);
}

// Redraws everything at once rather than the part that a notification touched, so it can be called
// at any time after onLoaded has created the energy bar.
void UserInfo::refresh() {
    const UserProxy& proxy = UserProxy::shared();
    const UserVO& user = proxy.user;
    mLevel->setString(formatText("Lv %d", user.level));
    mName->setString(user.name);
    mCoin->setString(gTQCommaPrint(user.coin));
    mMoney->setString(gTQCommaPrint(user.money));
    // The maximum is read afresh each time and set ahead of the value, which is measured against
    // it.
    mEnergyBar->setRange(0, static_cast<float>(proxy.getMaxEnergy()));
    mEnergyBar->setPecent(static_cast<float>(user.energy));
    // UserImage settles the zero cases: avatar 0 becomes picture 1, and VIP level 0 hides the
    // badge.
    mAvatar->setAvatar(user.avatar);
    mAvatar->setVipLevel(proxy.getVipLevel());
    mAvatar->setGid(user.gid);
    mPower->setString(formatText("%d", user.power));
}

// Returning true claims the touch. Either area is enough: the layout's own rectangle, or the
// ground if one was found.
bool UserInfo::onTouchBegan(const Touch& touch) {
    // Taps on the bar never reach the screen behind it, also where its ground reaches past the layout.
    return isTouchInside(touch, this) || (mGround && mGround->containsWorldPoint(touch.location));
}

void UserInfo::onBtnBg() {
    playClick();
    Framework::shared().popup("PlayerDetailScene");
}

void UserInfo::onBtnAddMoney() {
    playClick();
    // The dialog is opened by name alone, so its starting tab is passed through a static member,
    // which has to be set before the popup. Otherwise the dialog would find whatever value was
    // there before.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

void UserInfo::onBtnAddCoin() {
    playClick();
    // The type and title also go in ahead of the popup, as the tab does for the gem dialog.
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("BuyCoin"), 0);
    Framework::shared().popup("DlgBuyCoin");
}

// The energy purchase is offered as a shortage is: the global observer answers with its dialog.
void UserInfo::onBtnAddEnergy() {
    playClick();
    // No request is sent here. The notification carries the same fields as a BuyEnergy request
    // that failed for lack of energy, so a change to how that error is handled also changes this
    // button.
    post(kNetError, NetErrorInfo{"BuyEnergy", kEnergyShortage});
}

void UserInfo::onBtnShop() {
    playClick();
    Framework::shared().popup("ShopDialog");
}

} // namespace velmora
