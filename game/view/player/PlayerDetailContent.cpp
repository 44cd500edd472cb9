/*
 * Shows the player's own figures, read from the shared proxies and tables and not kept here. Three
 * paths write the labels: `refresh` draws the figures once on loading, `update` redraws what moves
 * with the clock, and `_onNotification` redraws what a purchase, training or rename may have
 * changed. The buttons change no figures themselves; they open a dialog or post a notice, and the
 * result comes back as one of the observed notices. A new figure therefore needs a place in
 * whichever of these paths can change it.
 */
#include "game/view/player/PlayerDetailContent.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticRole.h"
#include "game/view/player/PlayerClock.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/widgets/ProgressText.h"

namespace velmora {

LAYOUT_CLASS(PlayerDetailContent);

namespace {

constexpr float kExpBarFontSize = 20;
constexpr Vec2 kExpBarAt{220, 55};

// The notices that reach `_onNotification`. Those without a branch of their own there, such as
// "BuyCoin", still redraw energy, power, coins and money.
constexpr std::string_view kObserved[] = {"kVCRefreshEnergy",
                                          "kVCRefreshPower",
                                          "BuyMoney",
                                          "BuyCoin",
                                          "BuyEnergy",
                                          "BuyPower",
                                          "Rename",
                                          "Train",
                                          "TrainByGuide",
                                          "UpgradeTechnology",
                                          "UpgradeTechnologyByGuide",
                                          "UpgradeProficiency",
                                          "BindMail",
                                          "ChangeAvata"};
// A subset of `kObserved`: a name added here alone would never arrive, so it has to stand in both
// lists.
constexpr std::string_view kTrainChanges[] = {"Train", "TrainByGuide", "UpgradeTechnology", "UpgradeTechnologyByGuide",
                                              "UpgradeProficiency"};

// The doubled sign prints a single one, so 15 becomes "15%".
std::string percent(int value) {
    return formatText("%d%%", value);
}

std::string outOf(int value, int max) {
    return groupedRatio(value, max);
}

std::string countdown(std::int64_t seconds) {
    return countdownText(static_cast<double>(seconds));
}

// Uses the title's width at the time of the call, so the title must already have its final text. A
// title at x 20 that is 60 wide puts the value at 80 plus the gap.
void placeAfter(Label& value, const Label& title) {
    value.setPositionX(title.getPosition().x + title.getContentSize().width + PlayerDetailContent::kValueGap);
}

} // namespace

void PlayerDetailContent::bind(layout::Binder& b) {
    // The table holds the addresses of the member pointers, so that `*label` in the loop is the
    // member itself and the binder can fill it. Copies of the pointers would leave the members
    // unset.
    const std::pair<std::string_view, Label**> values[] = {{"mName", &mName},
                                                           {"mLevel", &mLevel},
                                                           {"mExp", &mExp},
                                                           {"mCoin", &mCoin},
                                                           {"mMoney", &mMoney},
                                                           {"mEnergy", &mEnergy},
                                                           {"mPower", &mPower},
                                                           {"mEnergyRecover", &mEnergyRecover},
                                                           {"mPowerRecover", &mPowerRecover},
                                                           {"mLife", &mLife},
                                                           {"mAttack", &mAttack},
                                                           {"mDefense", &mDefense},
                                                           {"mHurt", &mHurt},
                                                           {"mDefHurt", &mDefHurt},
                                                           {"mBlock", &mBlock},
                                                           {"mCritical", &mCritical},
                                                           {"mCoinRate", &mCoinRate},
                                                           {"mEnergyRate", &mEnergyRate},
                                                           {"mHighestDrop", &mHighestDrop},
                                                           {"mStr", &mStr},
                                                           {"mDex", &mDex},
                                                           {"mVit", &mVit},
                                                           {"mAttTech", &mAttTech},
                                                           {"mDefTech", &mDefTech},
                                                           {"mLifeTech", &mLifeTech},
                                                           {"mPoint", &mPoint},
                                                           {"mFID", &mFID},
                                                           {"mServer", &mServer},
                                                           {"mServerTime", &mServerTime},
                                                           {"mPvpCount", &mPvpCount},
                                                           {"mPvpCDTime", &mPvpCDTime},
                                                           {"NameTitle", &NameTitle},
                                                           {"LevelTitle", &LevelTitle},
                                                           {"ExpTitle", &ExpTitle}};
    for (const auto& [name, label] : values) b.member(name, *label);

    // The third entry is the key of the title's text. The two recovery titles start with the same
    // key, and `update` later swaps their text when a store is full.
    const std::tuple<std::string_view, Label**, std::string_view> titles[] = {
        {"mTitle1", &mTitle1, "BaseInfo"},
        {"mTitle2", &mTitle2, "FightInfo"},
        {"mPointTitle", &mPointTitle, "WishPointTitle"},
        {"mFIDTitle", &mFIDTitle, "FID"},
        {"EnergyRecoverTitle", &EnergyRecoverTitle, "FullRecoverTitle"},
        {"mPowerRecoverTitle", &mPowerRecoverTitle, "FullRecoverTitle"},
        {"HurtTitle", &HurtTitle, "affix_4"},
        {"DefHurtTitle", &DefHurtTitle, "affix_5"},
        {"BlockTitle", &BlockTitle, "affix_16"},
        {"CriticalTitle", &CriticalTitle, "affix_17"},
        {"mEnergyRateTitle", &mEnergyRateTitle, "affix_25"},
        {"HighestDropTitle", &HighestDropTitle, "affix_29"},
        {"mCoinRateTitle", &mCoinRateTitle, "CoinRateTitle"},
        {"mPvpCountTitle", &mPvpCountTitle, "LeaveChallengeCount"},
        {"mPvpCDTimeTitle", &mPvpCDTimeTitle, "PvpCDTimeTitle"},
        {"mStrTitle", &mStrTitle, "Str"},
        {"mDexTitle", &mDexTitle, "Dex"},
        {"mVitTitle", &mVitTitle, "Vit"},
        {"mStrDesc", &mStrDesc, "StrDesc"},
        {"mDexDesc", &mDexDesc, "DexDesc"},
        {"mVitDesc", &mVitDesc, "VitDesc"},
        {"mServerTimeTitle", &mServerTimeTitle, "ServerTime"},
        {"mServerTitle", &mServerTitle, "ServerTitle"}};
    for (const auto& [name, label, key] : titles) b.member(name, *label).text(std::string(key));

    b.member("mBaseNode", mBaseNode);
    b.member("mFightNode", mFightNode);
    b.member("mAvatar", mAvatar);
    b.member("mBtnAvatar", mBtnAvatar);
    b.member("mBtnChangeName", mBtnChangeName).text("ChangeName");
    b.member("mBtnBind", mBtnBind).text("Bind");
    b.member("mBtnAddMoney", mBtnAddMoney);
    b.member("mBtnAddCoin", mBtnAddCoin);
    b.member("mBtnPvpClear", mBtnPvpClear);
    b.member("mBtnTrain", mBtnTrain).text("Train");
    b.member("mBtnTech", mBtnTech).text("TechTitle");
    b.action("onBtnAvatar", &PlayerDetailContent::onBtnAvatar);
    b.action("onBtnChangeName", &PlayerDetailContent::onBtnChangeName);
    b.action("onBtnBind", &PlayerDetailContent::onBtnBind);
    b.action("onBtnAddMoney", &PlayerDetailContent::onBtnAddMoney);
    b.action("onBtnAddCoin", &PlayerDetailContent::onBtnAddCoin);
    b.action("onBtnPvpClear", &PlayerDetailContent::onBtnPvpClear);
    b.action("onBtnTrain", &PlayerDetailContent::onBtnTrain);
    b.action("onBtnTech", &PlayerDetailContent::onBtnTech);
}

// The buttons outrank the dialog's mask by themselves (Dialog), so none needs a priority of its own.
void PlayerDetailContent::onLoaded() {
    NotificationCenter::shared().addObserver(this, kObserved, &PlayerDetailContent::_onNotification);

    const auto bar = ProgressText::create("jichuxinxi_exp.png", "Linux Libertine.ttf", kExpBarFontSize);
    // The bar's own label is hidden because `mExp` already prints the experience as numbers.
    bar->label->setVisible(false);
    bar->setMode(kValueOfMaximum);
    // Only a starting range; the `refresh` at the end of this method replaces it with what the
    // level needs.
    bar->setRange(0, 100);
    bar->setPosition(kExpBarAt);
    mExpBar = mBaseNode->addChild(bar);

    // An id that the list lacks leaves the name empty.
    const UserProxy& account = UserProxy::shared();
    // The server's name is looked up here and not in `refresh`, so it stays as it was when the
    // panel loaded.
    const ServerInfo* server = account.getServer(account.serverId);
    mServer->setString(server ? server->name : std::string());
    placeAfter(*mServer, *mServerTitle);

    // The refill countdowns, the server's time and the arena's figures are drawn only by `update`,
    // so without this call they would never be filled.
    scheduleUpdate();
    refresh();
}

// Draws the figures that do not depend on the clock. It relies on the bar that `onLoaded` creates,
// so it must not run before that.
void PlayerDetailContent::refresh() {
    const UserProxy& account = UserProxy::shared();
    const UserVO& user = account.user;
    const auto& limits = StaticGlobal::shared().player;

    _refreshName();
    mLevel->setString(formatText("%d", user.level));
    // A level without a row needs 0, and its bar stays empty.
    const int need = StaticRole::shared().getLevelInfo(user.level).exp;
    mExp->setString(outOf(user.exp, need));
    mExpBar->setRange(0, static_cast<float>(need));
    // Despite the method's name the value is in the units of the range, not in hundredths: 30
    // experience of 120 needed is passed as 30 and fills a quarter of the bar.
    mExpBar->setPecent(need > 0 ? static_cast<float>(user.exp) : 0);
    mCoin->setString(gTQCommaPrint(user.coin));
    mMoney->setString(gTQCommaPrint(user.money));
    mEnergy->setString(outOf(user.energy, limits.energyMax));
    mPower->setString(outOf(user.power, limits.powerMax));
    mCoinRate->setString(percent(user.coinPercent));
    mPoint->setString(gTQCommaPrint(FriendProxy::shared().wishPoint));
    mFID->setString(account.getSelfInviteCode());
    mLife->setString(gWKTPrint(user.life));
    mAttack->setString(gWKTPrint(user.atk));
    mDefense->setString(gWKTPrint(user.def));
    mEnergyRate->setString(percent(user.energyRecoverPercent));
    mBlock->setString(percent(user.block));
    mCritical->setString(percent(user.critical));
    mDefHurt->setString(percent(user.defPercent));
    mHurt->setString(percent(user.atkPercent));
    // The drop rate is worked out by `EquipProxy`, while the other percentages here are fields of
    // the user.
    mHighestDrop->setString(percent(EquipProxy::shared().getHighestDrop()));

    // Below the level that opens technology all three lines read 0, whatever levels the account
    // holds.
    const bool techOpen = user.level >= StaticGlobal::shared().tech.level;
    Label* const techs[] = {mAttTech, mDefTech, mLifeTech};
    for (int i = 0; i < 3; ++i) {
        // The list may hold fewer than three levels. `known` also guards the index below: with two
        // entries the third line shows 0 instead of reading past the end.
        const bool known = techOpen && i < std::ssize(account.techLevels);
        techs[i]->setString(tr("LevelPercent", known ? account.techLevels[i] : 0));
    }

    _refreshTrain();
    _refreshBindBtn();
    _refreshAvatar();
}

void PlayerDetailContent::_refreshName() {
    // The place depends on the title alone, so a new name of any length starts at the same spot
    // and the order of these two lines does not matter.
    placeAfter(*mName, *NameTitle);
    mName->setString(UserProxy::shared().user.name);
}

void PlayerDetailContent::_refreshTrain() {
    const UserProxy& account = UserProxy::shared();
    mStr->setString(formatText("%d", account.getStr()));
    mDex->setString(formatText("%d", account.getDex()));
    mVit->setString(formatText("%d", account.getVit()));
}

void PlayerDetailContent::_refreshAvatar() {
    const int avatar = UserProxy::shared().user.avatar;
    // Avatar 0 has no picture of its own here and borrows the first: 0 and 1 both give
    // "avatar_1.jpg", while 7 gives "avatar_7.jpg".
    mAvatar->setTexture(formatText("avatar_%d.jpg", avatar == 0 ? 1 : avatar));
}

void PlayerDetailContent::_refreshBindBtn() {
    mBtnBind->setTitle(tr("Bind"));
}

// Covers less than its name says: only the two stores and the two currencies. It runs after every
// observed notice, so it is kept to labels that are cheap to set again.
void PlayerDetailContent::_refreshAll() {
    const UserProxy& account = UserProxy::shared();
    const UserVO& user = account.user;
    mEnergy->setString(outOf(user.energy, account.getMaxEnergy()));
    mPower->setString(outOf(user.power, account.getMaxPower()));
    mCoin->setString(gTQCommaPrint(user.coin));
    mMoney->setString(gTQCommaPrint(user.money));
}

// Runs on each `update`, so the clear button goes off by itself once the cool-down ends, with no
// notice needed.
void PlayerDetailContent::_refreshChallenge() {
    const ChallengeProxy& arena = ChallengeProxy::shared();
    const std::int64_t now = World::shared().now();
    // `pvpCDTime` is the moment the cool-down ends, not its length. An end at 1000 leaves 60 at
    // 940, and a moment already past counts as 0. The type is spelled out because the literal 0 is
    // an int and `std::max` needs both arguments alike.
    const std::int64_t cooldown = std::max<std::int64_t>(arena.pvpCDTime - now, 0);
    mPvpCDTime->setString(countdown(cooldown));
    mBtnPvpClear->setEnabled(cooldown > 0);
    const bool open = UserProxy::shared().user.level >= StaticChallenge::shared().level;
    // Shows the fights left, not those fought: 3 used of 10 gives 7. A player below the arena's
    // level sees 0.
    mPvpCount->setString(formatText("%d", open ? arena.pvpMaxTimes - arena.pvpTimes : 0));
}

// The elapsed time is ignored, since the countdowns are worked out anew from the current time and
// the stored end times. Slow or skipped frames therefore add no drift.
void PlayerDetailContent::update(float) {
    const UserProxy& account = UserProxy::shared();
    const UserVO& user = account.user;
    const auto& limits = StaticGlobal::shared().player;
    const std::int64_t now = World::shared().now();
    // A full store says so, rather than "Full in 00:00:00".
    const auto showRefill = [](Label& title, Label& value, bool full, std::int64_t seconds) {
        // The title is set on both branches, so it changes back by itself once points are spent. A
        // store whose time has run out but whose points are still short keeps the refill title
        // with a countdown of zero.
        title.setString(tr(full ? "RecoveredFull" : "FullRecoverTitle"));
        value.setVisible(!full);
        value.setString(countdown(seconds));
    };
    // Both comparisons use "at least", as points above the maximum also count as full. Energy
    // takes its interval from the account, whereas power takes it from the shared table.
    showRefill(*EnergyRecoverTitle, *mEnergyRecover, user.energy >= limits.energyMax,
               secondsToFull(user.energy, limits.energyMax, user.energyTime, account.getEachEnergyTime(), now));
    showRefill(*mPowerRecoverTitle, *mPowerRecover, user.power >= limits.powerMax,
               secondsToFull(user.power, limits.powerMax, user.powerTime, limits.powertime, now));
    mServerTime->setString(GlobalProxy::shared().getServerTimeStr());
    _refreshChallenge();
}

// The branches are separate tests and the last call stands outside them: "Train" redraws the
// attributes and then the stores and currencies, while "BuyMoney" does only the latter.
void PlayerDetailContent::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    if (name == "Rename") _refreshName();
    // The name is compared with the whole list, so a new kind of training needs an entry in the
    // list and no new branch.
    if (std::ranges::find(kTrainChanges, name) != std::end(kTrainChanges)) _refreshTrain();
    if (name == "BindMail") _refreshBindBtn();
    if (name == "ChangeAvata") _refreshAvatar();
    _refreshAll();
}

void PlayerDetailContent::onBtnAvatar() {
    Framework::shared().popup("ChangeAvatarDialog");
}

void PlayerDetailContent::onBtnChangeName() {
    playClick();
    Framework::shared().popup("ChangeNameDialog");
}

void PlayerDetailContent::onBtnBind() {
    playClick();
    Framework::shared().popup("BindDialog");
}

void PlayerDetailContent::onBtnAddMoney() {
    playClick();
    // The popup call carries no tab, so the choice goes through this static member and must be
    // made before the dialog opens.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

void PlayerDetailContent::onBtnAddCoin() {
    playClick();
    // As with the money dialog, the kind of purchase is set through a static call before the
    // popup, which passes only the dialog's name.
    DlgBuyCoin::initWithType(DlgBuyCoinType::CoinsForGems, tr("BuyCoin"), 0);
    Framework::shared().popup("DlgBuyCoin");
}

// The reset of the arena's cool-down.
void PlayerDetailContent::onBtnPvpClear() {
    playClick();
    Framework::shared().popup("BuyPvpDialog");
}

void PlayerDetailContent::onBtnTrain() {
    playClick();
    // Only a notice is posted; this panel neither opens the training page nor closes itself, and
    // leaves that to whoever observes "OpenTrain".
    post("OpenTrain");
}

void PlayerDetailContent::onBtnTech() {
    playSound("sound/snd_btn_01.mp3");
    // Like the training button, this hands the request on as a notice and leaves the panel's own
    // state untouched.
    post("OpenTech");
}

} // namespace velmora
