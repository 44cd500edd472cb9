/*
 * Draws a dialog with three tabs: the player's current and next title, the day's credit ranking,
 * and the credit history. Picking a tab stores its number, and _refreshList then rebuilds the
 * picture from what ChallengeProxy, UserProxy and the static tables hold at that moment. Requests
 * go out from the tab and button handlers and from the frame update; their outcomes come back as
 * notifications that onLoaded subscribes to, and those redraw the dialog or parts of it. The two
 * ranking tabs share one list template, which differs only by row class and record type.
 */
#include "game/view/challenge/CreditRankDialog.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/Calendar.h"
#include "game/core/DateText.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/view/challenge/ChallengeRules.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/ItemIcon.h"

namespace velmora {

LAYOUT_CLASS(CreditRankItemY);
LAYOUT_CLASS(CreditRankItemH);
LAYOUT_CLASS(CreditRankDialog);

namespace {

constexpr std::string_view kSound = "sound/snd_btn_02.mp3";
constexpr std::string_view kRowPicture = "yxb_yiban.png", kRowPictureDown = "yxb_yiban_down.png";
constexpr float kValueGap = 5;
// Title costs in the table are in thousands of coins: a needcoin of 50 is drawn as "50k" and
// checked against the purse as 50000.
constexpr int kCoinsPerThousand = 1000;

// Values above 1 choose the first picture; 0 and 1 both choose the second, so an unset value of 0
// still gets a picture.
std::string sexPicture(Sex sex) {
    return static_cast<int>(sex) > 1 ? "avatar/yxb_nvxing.png" : "avatar/yxb_nanxing.png";
}

// The value's x comes from the caption's width, so the caption must have its final text before
// this is called. A caption at x 100 and 60 wide puts the value at 165. Only x changes.
void placeAfter(const Node& caption, Node& value) {
    value.setPositionX(caption.getPosition().x + caption.getContentSize().width + kValueGap);
}

} // namespace

Ref<CreditRankItemY> CreditRankItemY::create() {
    return layout::create<CreditRankItemY>();
}

void CreditRankItemY::bind(layout::Binder& b) {
    b.member("mRank", mRank);
    b.member("mFirst", mFirst);
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mCredit", mCredit);
    b.member("mReward", mReward);
    b.member("mSex", mSex);
    b.member("mBg", mBg);
}

// The ranking's place text for every place but the first, whose medal says it.
void CreditRankItemY::refresh() {
    // Both visibilities are set on every refresh, not just for the first place, so a row filled
    // again with another record does not keep the medal or the place text of the earlier one.
    const bool first = mInfo.position == 1;
    mFirst->setVisible(first);
    mRank->setVisible(!first);
    if (!first) mRank->setString(trGrouped("%dth", mInfo.position));
    mSex->setTexture(sexPicture(mInfo.sex));
    mName->setString(mInfo.name);
    mLevel->setString(formatText("LV. %d", mInfo.level));
    mCredit->setString(gTQCommaPrint(mInfo.creditDay));
    const std::map<int, int>& coins = StaticGlobal::shared().creditDayCoins;
    // A place without an entry in the payout table shows a reward of 0. The lookup uses find on a
    // const map, so it adds no entry.
    const auto it = coins.find(mInfo.position);
    mReward->setString(gTQCommaPrint(it == coins.end() ? 0 : it->second));
    // Filling a row also puts it back to the normal background, so a highlight from earlier does
    // not stay on it.
    setHigh(false);
}

void CreditRankItemY::setHigh(bool high) {
    mBg->setTexture(std::string(high ? kRowPictureDown : kRowPicture));
}

Ref<CreditRankItemH> CreditRankItemH::create() {
    return layout::create<CreditRankItemH>();
}

void CreditRankItemH::bind(layout::Binder& b) {
    b.member("mDate", mDate);
    b.member("mName", mName);
    b.member("mCredit", mCredit);
    b.member("mSex", mSex);
    b.member("mCreditIcon", mCreditIcon);
    b.member("mBg", mBg);
}

// The day as the server's calendar has it.
void CreditRankItemH::refresh() {
    const std::tm day =
        timet_to_tm(static_cast<std::time_t>(time_utc_to_localtime(mInfo.time, GlobalProxy::shared().timeOffset)));
    // tm_year counts from 1900 and tm_mon from 0, hence the additions: year 124, month 0, day 5
    // gives "2024-1-5". Months and days are not padded with zeros.
    mDate->setString(formatText("%d-%d-%d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday));
    mSex->setTexture(sexPicture(mInfo.sex));
    mName->setString(mInfo.name);
    mCredit->setString(gTQCommaPrint(mInfo.creditDay));
    setHigh(false);
}

void CreditRankItemH::setHigh(bool high) {
    mBg->setTexture(std::string(high ? kRowPictureDown : kRowPicture));
}

template <class Row, class Record>
TableCreditRank<Row, Record>::TableCreditRank(std::vector<Record> records, Size viewSize, Vec2 at)
    : mRecords(std::move(records)) {
    // The list view is a child of this node, so removing the table from the dialog takes the list
    // along with it.
    mTableView = addChild(ListView::create(viewSize));
    mTableView->setPosition(at);
    // The list pulls everything through these callbacks: makeRow gives a blank row and fillRow
    // gives it a record by index. They read mRecords, this table's own copy of the data, so a
    // later change in ChallengeProxy shows only when _refreshList builds a new table.
    mTableView->setSource({.count = [this] { return static_cast<int>(mRecords.size()); },
                           .rowSize = [](int) { return Row::kSize; },
                           .makeRow = [] { return Ref<Node>(Row::create()); },
                           .fillRow = {this,
                                       [this](Node& row, int index) {
                                           auto& item = static_cast<Row&>(row);
                                           // refresh reads the record stored by setInfo, so the
                                           // two calls must stay in this order. An index outside
                                           // the records makes at() throw.
                                           item.setInfo(mRecords.at(index));
                                           item.refresh();
                                       }},
                           .touched = {this,
                                       [this](Node&, int index) {
                                           playClick();
                                           getInfo(mRecords.at(index).gid);
                                       }},
                           .highlight = {this, [](Node& row, int) { static_cast<Row&>(row).setHigh(true); }},
                           .unhighlight = {this, [](Node& row, int) { static_cast<Row&>(row).setHigh(false); }}});
    // Comes last because the list needs its source, and the source needs mRecords, before rows can
    // be counted and filled.
    mTableView->reloadData();
}

// The constructor's body is in this source file alone, so these two instantiations are what other
// sources can link to. A table for a further row type needs its own line here.
template class TableCreditRank<CreditRankItemY, CreditRankY>;
template class TableCreditRank<CreditRankItemH, CreditRankH>;

void CreditRankDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("Credit");
    b.member("mBtnClose", mBtnClose);
    b.member("mTab1", mTab1).text("CreditLevel");
    b.member("mTab2", mTab2).text("YCreditRank");
    b.member("mTab3", mTab3).text("HCreditRank");
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnReward", mBtnReward).text("ReciveReward");
    b.member("mBtnLevelup", mBtnLevelup).text("LevelupCredit");
    b.member("mLevelLayer", mLevelLayer);
    b.member("mCurLayer", mCurLayer);
    b.member("mCurSubLayer", mCurSubLayer);
    b.member("mNextLayer", mNextLayer);
    b.member("mNone", mNone).text("NoneCredit");
    // In the two-element arrays index 0 belongs to the current title and index 1 to the next one.
    // For the credit fields, index 0 is what the player has and index 1 is what the next title
    // needs.
    b.members("mCreditIcon%d", mCreditIcon, 1);
    b.members("mLevel%d", mLevel, 1);
    b.members("mName%d", mName, 1);
    b.members("mAtk%d", mAtk, 1);
    b.members("mDef%d", mDef, 1);
    b.members("mLife%d", mLife, 1);
    b.members("mRewardTitle%d", mRewardTitle, 1);
    b.members("mRewardIcon%d", mRewardIcon, 1);
    b.members("mReward%d", mReward, 1);
    b.members("mCurCreditTitle%d", mCurCreditTitle, 1);
    b.members("mCurCredit%d", mCurCredit, 1);
    b.members("mTodayCreditTitle%d", mTodayCreditTitle, 1);
    b.members("mTodayCredit%d", mTodayCredit, 1);
    b.member("mTodayCanGetTip", mTodayCanGetTip);
    b.member("mTitle1", mTitle1);
    b.member("mTitle2", mTitle2);
    b.member("mRankTitleY", mRankTitleY).text("RankTitle");
    b.member("mNameTitleY", mNameTitleY).text("Name");
    b.member("mLevelTitleY", mLevelTitleY).text("Level");
    b.member("mCreditTitleY", mCreditTitleY).text("CreditPoint");
    b.member("mRewardTitleY", mRewardTitleY).text("AwardTitle");
    b.member("mDateTitleH", mDateTitleH).text("Date");
    b.member("mNameTitleH", mNameTitleH).text("Name");
    b.member("mCreditTitleH", mCreditTitleH).text("CreditPoint");
    b.member("mSelfInfo", mSelfInfo);
    b.member("mSelfTitle", mSelfTitle).text("SelfTitle");
    b.member("mTodayTitle", mTodayTitle).text("Today:");
    b.member("mToday", mToday);
    b.member("mPreTitle", mPreTitle).text("PreRank:");
    b.member("mPre", mPre);
    b.member("mNextRewardLeft", mNextRewardLeft);
    b.action("onBtnClose", &CreditRankDialog::onBtnClose);
    // The three tab buttons share one handler, which tells them apart by the sender.
    b.action("onTab1", &CreditRankDialog::onTab);
    b.action("onTab2", &CreditRankDialog::onTab);
    b.action("onTab3", &CreditRankDialog::onTab);
    b.action("onBtnHelp", &CreditRankDialog::onBtnHelp);
    b.action("onBtnReward", &CreditRankDialog::onBtnReward);
    b.action("onBtnLevelup", &CreditRankDialog::onBtnLevelup);
}

void CreditRankDialog::onLoaded() {
    // Both replies change data that the tabs draw, so the whole current tab is rebuilt, the list
    // included.
    observe(this, {"GetCreditDayRank", "UpgradeTitle"}, &CreditRankDialog::_refreshList);
    observe(this, {"TitleRewardRefresh"}, &CreditRankDialog::_refreshRewardBtn);
    // The button is brought up to date before the alert appears; the notification's object carries
    // the amount as an int.
    observe(this, {"GetTitleReward"}, [this](const NotificationObserver& seen) {
        _refreshRewardBtn();
        _onReward(seen.getObject().as<int>());
    });
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        // The payload is checked for null before its command is read. Only an error for the day
        // ranking sets the flag, which stops update from asking for it again; errors of other
        // commands leave it alone.
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        if (error && error->cmd == "GetCreditDayRank") mDayRefused = true;
    });
    mRewardTitle[0]->setString(tr("EveryDayReward"));
    mRewardTitle[1]->setString(tr("TodayReward"));
    mCurCreditTitle[0]->setString(tr("CurCredit"));
    mCurCreditTitle[1]->setString(tr("NeedCredit"));
    mTodayCreditTitle[0]->setString(tr("TodayCredit"));
    mTodayCreditTitle[1]->setString(tr("NeedCost"));
    for (Sprite* icon : mRewardIcon) icon->setTexture("icon_money.png");
    placeAfter(*mTodayTitle, *mToday);
    placeAfter(*mPreTitle, *mPre);
    // This text stays until _refreshList finds a projected place of kind At or Later.
    mPre->setString("N/A");
    scheduleUpdate();
    // Draws at once from the data already held, without waiting for a reply.
    _refreshList();
}

void CreditRankDialog::onTab(Button& sender) {
    // The position in this array becomes the tab number, so the order must match kTitleTab,
    // kDayTab and kHistoryTab as _refreshList pairs them with the buttons.
    const std::array<Button*, 3> tabs{mTab1, mTab2, mTab3};
    const auto it = std::ranges::find(tabs, &sender);
    if (it == tabs.end()) return;
    playSound(kSound);
    // Stored before any request, so that a reply which redraws the dialog draws the tab just
    // chosen.
    msCurTab = static_cast<int>(it - tabs.begin());
    // The first move to either ranking tab asks for the day's data; later moves draw what is held.
    // When the call returns true the redraw is left to the GetCreditDayRank notification,
    // otherwise the tab is drawn right away.
    if (msCurTab != kTitleTab && !mAskedDay) {
        mAskedDay = true;
        if (getCreditDayRank()) return;
    }
    _refreshList();
}

// Starts from a neutral state, with no table, the level layer hidden and both title buttons
// disabled, and then each case switches on what its tab needs. The title tab gets its layer and
// buttons back through _refreshLevelInfo.
void CreditRankDialog::_refreshList() {
    if (mDayTable) mDayTable->removeFromParent();
    if (mHistoryTable) mHistoryTable->removeFromParent();
    // The pointers are cleared after removal so that the next refresh does not touch a table that
    // is gone.
    mDayTable = nullptr;
    mHistoryTable = nullptr;
    mLevelLayer->setVisible(false);
    mBtnReward->setEnabled(false);
    mBtnLevelup->setEnabled(false);
    const ChallengeProxy& arena = ChallengeProxy::shared();
    switch (msCurTab) {
    case kDayTab: {
        std::vector<int> points;
        for (const CreditRankY& row : arena.creditRanks) points.push_back(row.creditDay);
        const UserVO& user = UserProxy::shared().user;
        // The place is worked out from today's points of the listed players and the player's own.
        // At prints the plain place and Later prints it through the "RankLater" text; any other
        // kind leaves the label as it was.
        const ProjectedPlace place = projectedPlace(points, user.creditDay);
        if (place.kind == ProjectedPlace::At) mPre->setString(gTQCommaPrint(place.place));
        if (place.kind == ProjectedPlace::Later) mPre->setString(trGrouped("RankLater", place.place));
        mDayTable = addChild(make<TableCreditRankY>(arena.creditRanks, kDayTableSize, kDayTableAt));
        mTitle1->setVisible(true);
        mSelfInfo->setVisible(true);
        mTitle2->setVisible(false);
        mToday->setString(gTQCommaPrint(user.creditDay));
        mBtnHelp->setEnabled(false);
        break;
    }
    case kHistoryTab:
        mHistoryTable = addChild(make<TableCreditRankH>(arena.creditHistory, kHistoryTableSize, kHistoryTableAt));
        mTitle2->setVisible(true);
        mTitle1->setVisible(false);
        mSelfInfo->setVisible(false);
        mBtnHelp->setEnabled(false);
        break;
    // Any tab number other than the two rankings is drawn as the title tab, the one tab where help
    // is enabled.
    default:
        mTitle1->setVisible(false);
        mTitle2->setVisible(false);
        mSelfInfo->setVisible(false);
        mBtnHelp->setEnabled(true);
        _refreshLevelInfo();
        break;
    }
    // The button of the open tab is disabled, so it cannot be pressed again while its tab shows.
    mTab1->setEnabled(msCurTab != kTitleTab);
    mTab2->setEnabled(msCurTab != kDayTab);
    mTab3->setEnabled(msCurTab != kHistoryTab);
}

// Fills the current side first and then the next side. Level 0 means no title: the current side is
// replaced by the "none" text and the next side shows title 1. A player at level 3 sees honour_3
// on the left fields and honour_4 on the right ones.
void CreditRankDialog::_refreshLevelInfo() {
    const UserVO& user = UserProxy::shared().user;
    const int level = user.title;
    const StaticChallenge& table = StaticChallenge::shared();
    mLevelLayer->setVisible(true);
    _refreshIntegralTip();
    mCurCredit[0]->setString(gTQCommaPrint(user.credit));
    mTodayCredit[0]->setString(gTQCommaPrint(user.creditDay));
    // The table is asked only for levels above 0, so a null here means either no title or a title
    // without a row, and the branch below separates the two by level.
    const xmlCredit* current = level > 0 ? table.getCredit(level) : nullptr;
    if (level == 0 || !current) {
        // A title that the table lacks is drawn as none, and cannot be raised.
        mCurSubLayer->setVisible(false);
        mNone->setVisible(level == 0);
        mReward[0]->setString("0");
        mBtnReward->setVisible(true);
        mBtnReward->setEnabled(false);
        mBtnLevelup->setVisible(true);
        // A player without a title may rise to the first one; the reward stays disabled, as there
        // is no title to pay it.
        mBtnLevelup->setEnabled(level == 0);
    } else {
        mCurSubLayer->setVisible(true);
        mNone->setVisible(false);
        _refreshRewardBtn();
        mBtnReward->setVisible(true);
        mBtnLevelup->setVisible(true);
        mBtnLevelup->setEnabled(true);
        mName[0]->setString(tr(formatText("honour_%d", level)));
        mCreditIcon[0]->setInfo(level);
        mLevel[0]->setString(formatText("LV. %d", level));
        for (Label* bonus : {mAtk[0], mDef[0], mLife[0]}) bonus->setString(formatText("+%d%%", current->bonus));
        mReward[0]->setString(gTQCommaPrint(current->money));
        // At the highest title the button is hidden, but the next side is still drawn if the table
        // has a row beyond it, since its visibility depends on the table and not on this limit.
        if (level >= UserProxy::shared().getCreditMaxLevel()) {
            mBtnLevelup->setVisible(false);
            mBtnLevelup->setEnabled(false);
        }
    }
    const xmlCredit* next = table.getCredit(level + 1);
    mNextLayer->setVisible(next != nullptr && (level == 0 || current));
    // The next layer is already hidden in this case, so its labels are left unfilled.
    if (level > 0 && !current) return;
    // Without a next title there is nothing to rise to.
    if (!next) {
        mBtnLevelup->setVisible(false);
        mBtnLevelup->setEnabled(false);
        return;
    }
    mCurCredit[1]->setString(gTQCommaPrint(next->honour));
    // The "k" is part of the shown text, because needcoin is already in thousands.
    mTodayCredit[1]->setString(formatText("%sk", gTQCommaPrint(next->needcoin)));
    mName[1]->setString(tr(formatText("honour_%d", level + 1)));
    mCreditIcon[1]->setInfo(level + 1);
    mLevel[1]->setString(formatText("LV. %d", level + 1));
    mReward[1]->setString(gTQCommaPrint(next->money));
    for (Label* bonus : {mAtk[1], mDef[1], mLife[1]}) bonus->setString(formatText("+%d%%", next->bonus));
}

void CreditRankDialog::_refreshIntegralTip() {
    mTodayCanGetTip->setString(
        integralTip(StaticChallenge::shared().getIntegralInfo(UserProxy::shared().user.creditDay)));
}

void CreditRankDialog::_refreshRewardBtn() {
    // Two conditions must both hold: the player has a title, and no waiting time remains. A
    // titleRewardTime of 0 or less counts as ready.
    mBtnReward->setEnabled(UserProxy::shared().user.title > 0 && ChallengeProxy::shared().titleRewardTime <= 0);
}

void CreditRankDialog::_onReward(int gems) {
    showAlert(
        {.text = formatText("%s: %s %s", tr("RewardTitle"), gTQCommaPrint(gems), tr("Money")), .onlyOneButton = true});
}

void CreditRankDialog::onBtnHelp() {
    // The dialog is opened by name without arguments, so the topic is passed through this static
    // and must be set before the popup call.
    HelpDialog::msHelpID = HelpID::Honour;
    Framework::shared().popup("HelpDialog");
}

void CreditRankDialog::onBtnReward() {
    playSound(kSound);
    // The result arrives as the GetTitleReward notification, which updates the button and shows
    // the amount.
    getTitleReward();
}

// Checks run in order: a next title must exist, then the credit must reach its honour, then the
// coins must suffice. With 900 credit against a need of 1000 the alert appears and the coins are
// not checked. Credit exactly equal to the need passes. After a successful upgrade the
// UpgradeTitle notification redraws the tab.
void CreditRankDialog::onBtnLevelup() {
    playSound(kSound);
    const xmlCredit* next = StaticChallenge::shared().getCredit(UserProxy::shared().user.title + 1);
    if (!next) return;
    if (UserProxy::shared().user.credit < next->honour)
        return showAlert({.text = tr("CreditPointNotEnough"), .onlyOneButton = true});
    if (gCheckCoin(next->needcoin * kCoinsPerThousand)) upgradeTitle();
}

// The daily data is asked for again once its payout time has come, unless the server refused it while open.
void CreditRankDialog::update(float) {
    const std::int64_t now = World::shared().now();
    const std::int64_t payout = ChallengeProxy::shared().creditRewardTime;
    // The payout time counts as reached when it equals the present moment, the same point at which
    // the countdown below arrives at 0.
    if (now >= payout && !mDayRefused) getCreditDayRank();
    // The remaining time is held at 0 once the payout has passed: payout 1000 at time 940 gives
    // 60, and at time 1005 gives 0 instead of -5.
    mNextRewardLeft->setString(formatText("%s %s", tr("RewardTimeLeft:"),
                                          countdownText(payout > now ? static_cast<double>(payout - now) : 0)));
}

} // namespace velmora
