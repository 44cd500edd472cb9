/*
 * Runs the grid of buttons in the More menu and the badges on them. One table drives bind, giving
 * each entry its button, caption and handler; onLoaded then hides what must not show, places the
 * rest with MenuGrid, pins the badges to the buttons and refreshes each badge once. From then on
 * notifications pick the badges to refresh, and the refreshes read the player data afresh rather
 * than the message. The handlers play a click, then open popups, post notifications or change the
 * state.
 */
#include "game/view/menu/MenuSceneContent.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/platform/Device.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/player/social/FriendProxy.h"
#include "game/data/player/social/MessageProxy.h"
#include "game/data/player/support/Support.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/view/common/DlgNotice.h"
#include "game/view/home/MainMenu.h"
#include "game/view/menu/MenuGrid.h"
#include "game/view/prop/PacketScene.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(MenuSceneContent);

namespace {

using Handler = void (MenuSceneContent::*)();

struct EntryInfo {
    std::string_view name; // of `mBtn…`, `mL…` and `onBtn…`
    std::string_view caption;
    Handler handler;
};

// By `MenuEntry`.
constexpr EntryInfo kEntries[] = {
    {"Train", "Train", &MenuSceneContent::onBtnTrain},
    {"Proficiency", "Proficiency", &MenuSceneContent::onBtnProficiency},
    {"Help", "Help", &MenuSceneContent::onBtnHelp},
    {"Tech", "TechTitle", &MenuSceneContent::onBtnTech},
    {"Setting", "Setting", &MenuSceneContent::onBtnSetting},
    {"Caption", "JuQing", &MenuSceneContent::onBtnCaption},
    {"Message", "Message", &MenuSceneContent::onBtnMessage},
    {"Friend", "Friend", &MenuSceneContent::onBtnFriend},
    {"Reward", "RewardCenter", &MenuSceneContent::onBtnReward},
    {"Raid", "RaidBoss", &MenuSceneContent::onBtnRaid},
    {"Hero", "DailyTask", &MenuSceneContent::onBtnHero},
    {"Activity", "Activity", &MenuSceneContent::onBtnActivity},
    {"Invite", "Referral", &MenuSceneContent::onBtnInvite},
    {"Share", "Share", &MenuSceneContent::onBtnShare},
    {"Forum", "Forum", &MenuSceneContent::onBtnForum},
    {"Support", "SupportCenter", &MenuSceneContent::onBtnSupport},
    {"CDKey", "Coupon", &MenuSceneContent::onBtnCDKey},
    {"Identify", "Identify", &MenuSceneContent::onBtnIdentify},
    {"Forge", "EquipMerge", &MenuSceneContent::onBtnForge},
    {"Reforge", "QualityMerge", &MenuSceneContent::onBtnReforge},
    {"Merge", "Essence", &MenuSceneContent::onBtnMerge},
};
// Catches a missing or extra row, but not two in the wrong order: those would put buttons under
// each other's MenuEntry, so that _hide and the badges reach the wrong one.
static_assert(std::size(kEntries) == kMenuEntryCount);

// The reading order of the grid; Forum and CDKey never show.
constexpr MenuEntry kGridOrder[] = {MenuEntry::Support, MenuEntry::Help,        MenuEntry::Setting, MenuEntry::Activity,
                                    MenuEntry::Reward,  MenuEntry::Message,     MenuEntry::Raid,    MenuEntry::Caption,
                                    MenuEntry::Friend,  MenuEntry::Invite,      MenuEntry::Share,   MenuEntry::Train,
                                    MenuEntry::Tech,    MenuEntry::Proficiency, MenuEntry::Hero,    MenuEntry::Identify,
                                    MenuEntry::Forge,   MenuEntry::Reforge,     MenuEntry::Merge};

// What onLoaded subscribes to. A name also needs a row in _onNotification's table, without which
// it does nothing, and a row there needs its name here to be run.
constexpr std::string_view kNotifications[] = {"DelMessage",
                                               "AddFriendResponse",
                                               "GetWishPoint",
                                               "GetDungeonReward",
                                               "GetLevelReward",
                                               "GetLoginReward2",
                                               "GetSelfInfo",
                                               "RefreshCornerMark",
                                               "FacebookFeed",
                                               "GemFactoryIdentify",
                                               "GemFactoryIdentifyAll",
                                               "kVCDlgLevelUpClose",
                                               "BuyMoney",
                                               "Async",
                                               "UpgradeTechnology",
                                               "TrainSave",
                                               "EventUpdated",
                                               "GetDailyTaskReward",
                                               "Train",
                                               "BuyCoin",
                                               "UpgradeProficiency",
                                               "DelFriend"};

using Refresh = void (MenuSceneContent::*)();
// The refreshes to run for a set of names. An initializer_list does not own its elements, so rows
// belong directly in the static table's initialiser, where the arrays live as long as the table.
struct Dispatch {
    std::initializer_list<std::string_view> names;
    std::initializer_list<Refresh> refreshes;
};

constexpr std::string_view kHelpPage = "config/localize/%s/help_tq.html";
constexpr std::string_view kAssetRoot = "file:///android_asset/";
constexpr int kForgeTab = 1; // the bag's tab in the tab bar

// The menu's buttons sound like the tabs.
void click() {
    playSound("sound/snd_btn_01.mp3");
}

// For screens that no tab stands for, so no tab stays current; _openForge names the bag's tab
// instead.
void changeToSubState(std::string_view name) {
    MainMenu::msCurBtn = MainMenu::kNoTab;
    Framework::shared().changeState(std::string(name));
}

} // namespace

void MenuSceneContent::bind(layout::Binder& b) {
    // Row i fills slot i, and its name forms three layout names: Train gives mBtnTrain, mLTrain
    // and onBtnTrain. Renaming a row therefore means renaming all three in the layout.
    for (int i = 0; i < kMenuEntryCount; ++i) {
        const EntryInfo& entry = kEntries[i];
        b.member(formatText("mBtn%s", entry.name), mButtons[i]);
        b.member(formatText("mL%s", entry.name), mLabels[i]).text(std::string(entry.caption));
        b.action(formatText("onBtn%s", entry.name), entry.handler);
    }
    // Bound one by one because badge names need not follow the entries: mNumWish sits on Friend,
    // mNumDaily on Hero and mNumEvent on Activity.
    b.member("mNumTrain", mNumTrain);
    b.member("mNumTech", mNumTech);
    b.member("mNumMessage", mNumMessage);
    b.member("mNumWish", mNumWish);
    b.member("mNumReward", mNumReward);
    b.member("mNumRaid", mNumRaid);
    b.member("mNumDaily", mNumDaily);
    b.member("mNumEvent", mNumEvent);
    b.member("mNumShare", mNumShare);
    b.member("mNumIdentify", mNumIdentify);
}

// The order matters: hiding comes before _layout, which skips hidden buttons, and the badges come
// after it, since they copy the buttons' final positions.
void MenuSceneContent::onLoaded() {
    NotificationCenter::shared().addObserver(this, kNotifications, &MenuSceneContent::_onNotification);
    for (Count* mark : {mNumMessage, mNumTrain, mNumTech, mNumEvent, mNumWish, mNumDaily})
        mark->mCount->setVisible(false); // marks, not counts

    _hide(MenuEntry::Forum);
    _hide(MenuEntry::CDKey);
    // Without Share the later entries move up one place, so Train takes its cell, and 18 remain of
    // 19.
    if (UserProxy::shared().facebook == 0) _hide(MenuEntry::Share);
    _layout();

    const std::pair<Count*, MenuEntry> badges[] = {
        {mNumShare, MenuEntry::Share},   {mNumRaid, MenuEntry::Raid},         {mNumMessage, MenuEntry::Message},
        {mNumReward, MenuEntry::Reward}, {mNumIdentify, MenuEntry::Identify}, {mNumTrain, MenuEntry::Train},
        {mNumTech, MenuEntry::Tech},     {mNumEvent, MenuEntry::Activity},    {mNumWish, MenuEntry::Friend},
        {mNumDaily, MenuEntry::Hero}};
    for (const auto& [badge, entry] : badges) badge->setPosition(getButton(entry)->getPosition() + kBadgeOffset);

    _refreshNew();
    _refreshRewardNew();
    _refreshRaidNew();
    _refreshShareNew();
    _refreshIdentifyNew();
    _refreshTrainNew();
    _refreshTechNew();
    _refreshEventNew();
    _refreshWishNew();
    _refreshDailyNew();
}

// Visibility is also what _layout reads, so an entry hidden after it would leave a gap until the
// next layout.
void MenuSceneContent::_hide(MenuEntry entry) {
    getButton(entry)->setVisible(false);
    getButton(entry)->setEnabled(false);
    getCaption(entry)->setVisible(false);
}

// Closes the gaps of hidden entries by numbering just the visible ones. With 18 shown and 100 of
// extra height there are 5 rows of 155: the first caption stands at 98, 620 and its button at 98,
// 689, in a content of 640 by 775.
void MenuSceneContent::_layout() {
    std::vector<MenuEntry> shown;
    for (const MenuEntry entry : kGridOrder)
        if (getButton(entry)->isVisible()) shown.push_back(entry);
    const MenuGrid grid = MenuGrid::of(static_cast<int>(shown.size()), VisibleRect::msBlackSize.height);
    for (int i = 0; i < std::ssize(shown); ++i) {
        // captionAt gives the caption's bottom middle, so the anchor must be there too.
        getCaption(shown[i])->setAnchorPoint({0.5f, 0});
        getCaption(shown[i])->setPosition(grid.captionAt(i));
        getButton(shown[i])->setPosition(grid.buttonAt(i));
    }
    setContentSize(grid.contentSize());
}

// Looks at the name alone and does not stop at the first match, so a name may stand in several
// rows. One row may also run several refreshes: GemFactoryIdentify updates the Identify badge,
// then the daily task mark. The Train notification touches the daily mark, while the Train
// button's own mark waits for TrainSave.
void MenuSceneContent::_onNotification(const NotificationObserver& observer) {
    static const Dispatch kDispatch[] = {
        {{"DelMessage", "AddFriendResponse", "GetWishPoint", "BuyMoney", "Async"}, {&MenuSceneContent::_refreshNew}},
        {{"GetDungeonReward", "GetLevelReward", "GetLoginReward2"}, {&MenuSceneContent::_refreshRewardNew}},
        {{"EventUpdated"}, {&MenuSceneContent::_refreshEventNew}},
        {{"GetSelfInfo", "RefreshCornerMark", "kVCDlgLevelUpClose"},
         {&MenuSceneContent::_refreshNew, &MenuSceneContent::_refreshRewardNew, &MenuSceneContent::_refreshRaidNew,
          &MenuSceneContent::_refreshShareNew}},
        {{"FacebookFeed"}, {&MenuSceneContent::_refreshShareNew}},
        {{"GemFactoryIdentify", "GemFactoryIdentifyAll"},
         {&MenuSceneContent::_refreshIdentifyNew, &MenuSceneContent::_refreshDailyNew}},
        {{"UpgradeTechnology"}, {&MenuSceneContent::_refreshTechNew}},
        {{"TrainSave"}, {&MenuSceneContent::_refreshTrainNew}},
        {{"GetDailyTaskReward", "Train", "BuyCoin", "UpgradeProficiency"}, {&MenuSceneContent::_refreshDailyNew}},
        {{"DelFriend"}, {&MenuSceneContent::_refreshWishNew}},
    };
    for (const Dispatch& row : kDispatch)
        if (std::ranges::count(row.names, observer.getName()) > 0)
            for (const Refresh refresh : row.refreshes) (this->*refresh)();
}

void MenuSceneContent::_refreshNew() {
    mNumMessage->setVisible(MessageProxy::shared().getUnreadCount(true, true) > 0);
}

// Adds three kinds of reward into one number: 2 for logins, 1 for levels and 3 for dungeons show
// 6. The notifications of all three therefore lead here.
void MenuSceneContent::_refreshRewardNew() {
    const UserProxy& account = UserProxy::shared();
    mNumReward->showNumber(account.getLoginRewardCount() + account.getLevelGiftCount() +
                           account.getDungeonFinishCount());
}

void MenuSceneContent::_refreshRaidNew() {
    mNumRaid->showNumber(UserProxy::shared().getRaidListCount());
}

void MenuSceneContent::_refreshShareNew() {
    mNumShare->showNumber(UserProxy::shared().getShareCount());
}

void MenuSceneContent::_refreshIdentifyNew() {
    mNumIdentify->showNumber(PropProxy::shared().getOriCount());
}

// Needs both the account's mark and the level: if the table asks for level 10, a player at 9 sees
// no mark even when isTrainMark holds, and one at 10 does. Tech follows the same rule with its own
// level.
void MenuSceneContent::_refreshTrainNew() {
    const UserProxy& account = UserProxy::shared();
    mNumTrain->setVisible(account.isTrainMark() && account.user.level >= StaticGlobal::shared().train.level);
}

void MenuSceneContent::_refreshTechNew() {
    const UserProxy& account = UserProxy::shared();
    mNumTech->setVisible(account.isTechMark() && account.user.level >= StaticGlobal::shared().tech.level);
}

void MenuSceneContent::_refreshEventNew() {
    mNumEvent->setVisible(GlobalProxy::shared().eventNew);
}

void MenuSceneContent::_refreshWishNew() {
    mNumWish->setVisible(FriendProxy::shared().unWishCount != 0);
}

// The call returns a state, not a number: NoneOpen hides the mark, Claimable makes it red and Open
// green. The colour is set at each refresh that shows the mark, since one badge serves both
// states.
void MenuSceneContent::_refreshDailyNew() {
    const DailyTaskState state = GlobalProxy::shared().getUnClaimedDailyTaskCount();
    mNumDaily->setVisible(state != DailyTaskState::NoneOpen);
    if (state == DailyTaskState::Claimable) mNumDaily->setRed();
    if (state == DailyTaskState::Open) mNumDaily->setGreen();
}

// The post leaves the opening to whoever handles OpenTrain; the Proficiency and Tech buttons work
// alike.
void MenuSceneContent::onBtnTrain() {
    click();
    post("OpenTrain");
}

void MenuSceneContent::onBtnProficiency() {
    click();
    post("OpenProficiency");
}

void MenuSceneContent::onBtnHelp() {
    click();
    // The page's address passes through a static, so it must be set before the popup. For the
    // language en the page is config/localize/en/help_tq.html under the asset root.
    DlgNotice::msUrl = std::string(kAssetRoot) + formatText(kHelpPage, gGetDeviceLanguage());
    Framework::shared().popup("DlgNotice");
}

void MenuSceneContent::onBtnTech() {
    click();
    post("OpenTech");
}

void MenuSceneContent::onBtnSetting() {
    click();
    Framework::shared().popup("SettingDialog");
}

void MenuSceneContent::onBtnCaption() {
    click();
    Framework::shared().popup("CaptionListDialog");
}

void MenuSceneContent::onBtnMessage() {
    click();
    changeToSubState("MessageScene");
}

void MenuSceneContent::onBtnFriend() {
    click();
    changeToSubState("FriendScene");
}

void MenuSceneContent::onBtnReward() {
    click();
    changeToSubState("RewardCenterScene");
}

void MenuSceneContent::onBtnRaid() {
    click();
    changeToSubState("RaidScene");
}

// The Hero entry stands for the daily tasks: its caption, badge and dialog agree on that, whatever
// the button's name.
void MenuSceneContent::onBtnHero() {
    click();
    Framework::shared().popup("DailyTaskDialog");
}

void MenuSceneContent::onBtnActivity() {
    click();
    // Hides the mark at once without clearing eventNew, so the next _refreshEventNew shows it
    // again if the flag still holds.
    mNumEvent->setVisible(false);
    Framework::shared().popup("ActivityDialog");
}

void MenuSceneContent::onBtnInvite() {
    click();
    changeToSubState("InviteCodeScene");
}

void MenuSceneContent::onBtnShare() {
    click();
    Framework::shared().popup("ShareDialog");
}

void MenuSceneContent::onBtnForum() {
    click();
}

void MenuSceneContent::onBtnSupport() {
    click();
    gSendMail(tr("CSCenter"));
}

void MenuSceneContent::onBtnCDKey() {
    click();
    Framework::shared().popup("CDKeyDialog");
}

void MenuSceneContent::onBtnIdentify() {
    click();
    Framework::shared().popup("IdentifyGemDialog");
}

// The three forge buttons differ only in the section. _openForge plays the click, so they must not
// play it too.
void MenuSceneContent::onBtnForge() {
    _openForge(static_cast<int>(ForgeSection::EquipMerge));
}

void MenuSceneContent::onBtnReforge() {
    _openForge(static_cast<int>(ForgeSection::QualityMerge));
}

void MenuSceneContent::onBtnMerge() {
    _openForge(static_cast<int>(ForgeSection::Essence));
}

// changeState gets only a name here, so the choice travels in statics, which must be set before
// it: the section, the bag's Forge tab and the main menu's current tab. The int must be the value
// of a ForgeSection, as it is cast back without a check.
void MenuSceneContent::_openForge(int section) {
    click();
    PPieceContent::msExpandType = static_cast<ForgeSection>(section);
    PacketScene::msCurTab = PacketTab::Forge;
    MainMenu::msCurBtn = kForgeTab;
    Framework::shared().changeState("PacketScene");
}

} // namespace velmora
