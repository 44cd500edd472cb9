/*
 * Runs the arena screen with its two tabs, the ranked list and the free challenges. Entering a tab
 * either requests the ranked list or draws free opponents, and server answers come back as
 * notifications that lead to _refresh, which draws the current tab and then the values common to
 * both. Ranked rows come from a pool that is refilled on each redraw; free opponents are kept in a
 * list of their own until a fight or the refresh button replaces them. The countdown and the
 * attempts are redrawn on each update instead.
 */
#include "game/view/challenge/ChallengeScene.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Dialog.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/net/social/ArenaCommands.h"
#include "game/view/challenge/ChallengeItems.h"
#include "game/view/challenge/ChallengeRules.h"
#include "game/view/challenge/CreditRankDialog.h"
#include "game/view/common/HelpDialog.h"
#include "game/view/common/UserInfo.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/home/MainMenu.h"
#include "game/view/pointshop/ChallengeShopDialog.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(ChallengeScene);

namespace {

constexpr std::string_view kTabSound = "sound/snd_btn_02.mp3", kListSound = "sound/snd_btn_01.mp3";
constexpr std::int64_t kDaySeconds = 86400;
constexpr int kLesson = 2; // the lesson that the arena opens

ChallengeProxy& arena() {
    return ChallengeProxy::shared();
}

// Puts the value behind the caption's scaled width, taking the caption's x as its left edge. A
// caption at 20, 100 wide at scale 0.5, with a gap of 5, puts the value at 75.
void placeAfter(const Node& caption, Node& value, float gap) {
    value.setPositionX(caption.getPosition().x + caption.getContentSize().width * caption.getScaleX() + gap);
}

} // namespace

void ChallengeScene::bind(layout::Binder& b) {
    b.member("mRankTitle", mRankTitle).text("Rank");
    b.member("mRank", mRank);
    b.member("mAwardTitle", mAwardTitle).text("Award");
    b.member("mImageCoin", mImageCoin);
    b.member("mAward", mAward);
    b.member("mGetTimeTitle", mGetTimeTitle).text("GetTime");
    b.member("mGetTime", mGetTime);
    b.member("mPvpCountTitle", mPvpCountTitle).text("LeaveChallengeCount");
    b.member("mPvpCount", mPvpCount);
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    b.member("mScrollView", mScrollView);
    b.member("mRectBg", mRectBg);
    b.member("mFreedomLayer", mFreedomLayer);
    b.members("mFreedomItem%d", mFreedomItem, 1);
    b.members("mFreedomName%d", mFreedomName, 1);
    b.members("mFreedomDesc%d", mFreedomDesc, 1);
    b.members("mDiffNode%d", mDiffNode, 1);
    b.member("mTab1", mTab1).text("RankList");
    b.member("mTab2", mTab2).text("FreedomPvp");
    b.member("mBtnRefresh", mBtnRefresh).text("Refresh");
    b.member("mBtnShop", mBtnShop).text("AshShop");
    b.member("mBtnCredit", mBtnCredit).text("CreditRank");
    b.member("mCreditIcon", mCreditIcon);
    b.member("mCreditRewardNew", mCreditRewardNew);
    b.member("mBtnRank", mBtnRank).text("YingXiongBang");
    b.member("mRankIcon", mRankIcon);
    b.member("mBtnZhanJi", mBtnZhanJi).text("ZhanJi");
    b.member("mZhanJiIcon", mZhanJiIcon);
    b.member("mBtnHelp", mBtnHelp);
    b.member("mBtnBg", mBtnBg);
    b.member("mTopNode", mTopNode);
    b.member("mTopButtons", mTopButtons);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    // Both tabs share this action; the handler tells them apart by the sender.
    b.action("onTab", &ChallengeScene::onTab);
    b.action("onBtnShop", &ChallengeScene::onBtnShop);
    b.action("onBtnCredit", &ChallengeScene::onBtnCredit);
    b.action("onBtnRank", &ChallengeScene::onBtnRank);
    b.action("onBtnZhanJi", &ChallengeScene::onBtnZhanJi);
    b.action("onBtnHelp", &ChallengeScene::onBtnHelp);
    b.action("onBtnRefresh", &ChallengeScene::onBtnRefresh);
    // A second action name for the same handler, so a layout may use either.
    b.action("onRefreshBtnClick", &ChallengeScene::onBtnRefresh);
}

// The layout pins the bars and lets the list grow; the three free blocks spread over the extra height.
void ChallengeScene::onLoaded() {
    // A new list may hold other opponents, so the old selection and scroll position mean nothing:
    // the first row is expanded and the view goes to the top.
    observe(this, {"GetPvpChallengeList"}, [this] {
        mSelectIndex = 0;
        mScrollTop = true;
        _refresh();
    });
    observe(this, {"PvpChallengePlayer"}, [] { Framework::shared().popup("DlgFight", 2); });
    observe(this, {"PvpFreedomChallengePlayer"}, [this] {
        Framework::shared().popup("DlgFight", 2);
        // The fight used up the drawn opponents. Dropping them makes the redraw that follows the
        // fight's closing take new ones, and the flag lets that redraw ask the server if the pool
        // has run out.
        mFreedomList.clear();
        mMayAskFreedom = true;
    });
    observe(this, {"BuyPvpTimes"}, [] { showToast(tr("164")); });
    observe(this, {"ForegroundRefresh"}, [] {
        // Asks again on return to the foreground only where the ranked tab has nothing to show; a
        // list already held is left as it is.
        if (arena().enemies.empty() && msCurTab == kRanked) getPvpChallengeList();
    });
    observe(this, {"TitleRewardRefresh", "GetTitleReward"}, &ChallengeScene::_refreshRewardNew);
    observe(this, {"PvpGetFreedomList", "VDlgFightClose"}, &ChallengeScene::_refresh);

    // The bars above the list outrank its rows, and the panel's ground swallows what the rows under it would take.
    // They rank from the state's layer, not from the top dialog's, or a dialog left open while the arena was built
    // would lose its touches to them.
    for (Button* button : {mBtnRank, mBtnZhanJi, mBtnCredit, mBtnShop, mBtnHelp, mTab1, mTab2, mBtnRefresh})
        button->setTouchPriority(Dialog::priorityAhead(*this, 3));
    mBtnBg->setTouchPriority(Dialog::priorityAhead(*this, 2));
    mScrollView->setTouchPriority(Dialog::priorityAhead(*this, 1));
    _placeValues();
    // One above the number of children, which puts the menu over siblings left at low orders. It
    // has to be worked out again when children are added.
    mMainMenu->setZOrder(static_cast<int>(getChildren().size()) + 1);
    scheduleUpdate();
    QNPlayerGuide::startIfDue(kLesson);
    const UserVO& user = UserProxy::shared().user;
    // The player's own values are drawn once, on loading; _refreshCommon does not touch them.
    mAttack->setString(gWKTPrint(user.atk));
    mDefense->setString(gWKTPrint(user.def));
    mLife->setString(gWKTPrint(user.life));
    // The extra height is shared out so that the lowest block stays put. With three slots and 90
    // extra, the blocks move up by 60, 30 and 0.
    const float spread = VisibleRect::msBlackSize.height / kFreeSlots;
    for (int i = 0; i < kFreeSlots; ++i)
        mDiffNode[i]->setPositionY(mDiffNode[i]->getPosition().y + spread * (kFreeSlots - 1 - i));
    for (int i = 0; i < kFreeSlots; ++i) {
        // Captions by slot number until opponents arrive; _refreshFree then replaces them by the
        // opponent's tier.
        mFreedomName[i]->setString(tr(formatText("FreedomPvpDiff%d", i + 1)));
        mFreedomDesc[i]->setString(tr(formatText("FreedomPvpDesc%d", i + 1)));
    }
    _refreshRewardNew();
    // Comes last, as it may draw at once and needs the observers and positions set up above. The
    // current tab is static, so a new visit opens on the tab used before.
    _changeTab();
}

// A later visit starts from a fresh list.
void ChallengeScene::onCleanup() {
    arena().clearEnemyList();
    Layer::onCleanup();
}

void ChallengeScene::_placeValues() {
    placeAfter(*mRankTitle, *mRank, kValueGap);
    placeAfter(*mAwardTitle, *mImageCoin, kValueGap);
    // The coin must already be in place, because the award is measured from it; swapping these two
    // calls would place the award by the coin's old position.
    placeAfter(*mImageCoin, *mAward, kValueGap);
    placeAfter(*mGetTimeTitle, *mGetTime, kValueGap);
    placeAfter(*mPvpCountTitle, *mPvpCount, kValueGap);
}

void ChallengeScene::onTab(Button& sender) {
    playSound(kTabSound);
    if (&sender == mTab1)
        msCurTab = kRanked;
    else if (&sender == mTab2)
        msCurTab = kFree;
    else
        return;
    _changeTab();
}

void ChallengeScene::_changeTab() {
    // The tab in use cannot be tapped again, so a switch always comes from the other one.
    mTab1->setEnabled(msCurTab != kRanked);
    mTab2->setEnabled(msCurTab != kFree);
    if (msCurTab == kRanked) {
        // The list of drawn rows is emptied together with the container, so onBtnItemBg finds no
        // row that is no longer shown.
        mShowItems.clear();
        mScrollView->getContainer()->removeAllChildren();
        mFreedomLayer->setVisible(false);
        mScrollView->setVisible(true);
        mBtnRefresh->setVisible(false);
        // Nothing is drawn on this path yet: the list stays empty until the answer's observer
        // calls _refresh.
        getPvpChallengeList();
        return;
    }
    // Each entry into the free tab grants one request, which _refreshFree uses up if it finds no
    // opponents.
    mMayAskFreedom = true;
    _refresh();
}

void ChallengeScene::_refresh() {
    if (msCurTab == kRanked)
        _refreshRanked();
    else
        _refreshFree();
    _refreshCommon();
}

// The pool of rows follows the length of each list: one expanded row and a plain row for every other opponent.
void ChallengeScene::_refreshRanked() {
    const std::vector<ChallengeEnemyInfo>& list = arena().getChallengeList();
    const int n = static_cast<int>(list.size());
    // For ten opponents the pool holds nine plain rows. It is rebuilt only when the length changes
    // or the expanded row does not exist yet; otherwise the same nodes are filled with new
    // records.
    if (std::ssize(mItems) != std::max(0, n - 1) || !mScaleItem) {
        mItems.clear();
        for (int i = 0; i + 1 < n; ++i) {
            mItems.push_back(ChallengeItem::create());
            mItems.back()->setScrollView(mScrollView);
            mItems.back()->setBgTarget({this, &ChallengeScene::onBtnItemBg});
        }
        if (!mScaleItem) {
            mScaleItem = ChallengeScaleItem::create();
            mScaleItem->setScrollView(mScrollView);
        }
    }
    // A selection left over from a longer list is pulled back: index 7 in a list of five becomes
    // 4, and an empty list gives 0.
    mSelectIndex = std::clamp(mSelectIndex, 0, std::max(0, n - 1));
    // Saved before the container is emptied and resized, and put back at the end, so a tap on a
    // row does not make the list jump.
    mLastOffset = mScrollView->getContentOffset();
    mShowItems.clear();
    Node& container = *mScrollView->getContainer();
    // Detached without cleanup, as the pool still holds these rows and the loop below adds them
    // again.
    container.removeAllChildren(Cleanup::No);

    const float height = rankedListHeight(n);
    // Rows are placed from the top down with y growing upwards. For ten rows y starts at 1073; an
    // expanded first row lands at 909, the next at 808, and the last one reaches 0.
    float y = height;
    std::size_t plain = 0;
    for (int k = 0; k < n; ++k) {
        Node* row = nullptr;
        float rowHeight = 0;
        if (k == mSelectIndex) {
            mScaleItem->setInfo(list[k]);
            mScaleItem->refresh();
            row = mScaleItem.get();
            rowHeight = kScaleRowHeight;
        } else {
            ChallengeItem& item = *mItems.at(plain++);
            item.setInfo(list[k]);
            item.refresh();
            row = &item;
            rowHeight = kPlainRowHeight;
        }
        // The first row keeps its full height. Later ones advance by 2 less and so cover the lower
        // edge of the row above, in step with rankedListHeight.
        if (k > 0) rowHeight -= kRankedRowOverlap;
        y -= rowHeight;
        row->setPosition({0, y});
        container.addChild(Ref<Node>(row));
        mShowItems.push_back(row);
    }
    mScrollView->setContainerSize({kListWidth, height});
    if (mScrollTop) {
        mScrollTop = false;
        // The offset that shows the top of the content: a view of 500 over a container of 1073
        // gives -573, while 0 would show the bottom.
        mLastOffset = {0, mScrollView->getViewSize().height - height};
    }
    mScrollView->setContentOffset(mLastOffset);
    // The free tab's buttons are switched off while the ranked list is shown; _refreshFree turns
    // them on again.
    for (ChallengeFreedomItem* item : mFreedomItem) item->setEnabled(false);
    mBtnRefresh->setEnabled(false);
}

void ChallengeScene::onBtnItemBg(ChallengeItem& row) {
    playSound(kListSound);
    const auto it = std::ranges::find(mShowItems, &row);
    if (it == mShowItems.end()) return;
    // Rows are recorded in drawing order, so the place found here is also the opponent's index in
    // the proxy's list. The redraw then expands that opponent and shrinks the former one to a
    // plain row.
    mSelectIndex = static_cast<int>(it - mShowItems.begin());
    mScrollTop = false;
    _refresh();
}

void ChallengeScene::_hideFreeBlocks() {
    for (int i = 0; i < kFreeSlots; ++i) {
        mDiffNode[i]->setVisible(false);
        // The opponent is cleared before refresh, which reads it to decide what to draw.
        mFreedomItem[i]->setInfo(std::nullopt);
        mFreedomItem[i]->refresh();
        mFreedomItem[i]->setEnabled(false);
    }
    mBtnRefresh->setVisible(true);
    // Refresh stays usable although no block is shown; it is the player's way to ask again after
    // an empty answer.
    mBtnRefresh->setEnabled(true);
}

// Draws from the pools; once they cannot fill the slots, asks the server once, and after a reply that still cannot,
// waits for Refresh or the tab.
void ChallengeScene::_refreshFree() {
    mShowItems.clear();
    mScrollView->getContainer()->removeAllChildren(Cleanup::No);
    mScrollView->setVisible(false);
    mFreedomLayer->setVisible(true);
    // A list already drawn is kept, so redraws for other reasons, such as a closing fight window,
    // do not swap the opponents under the player.
    if (mFreedomList.empty()) mFreedomList = arena().getFreedomChallenger();
    if (mFreedomList.empty()) {
        _hideFreeBlocks();
        if (mMayAskFreedom) {
            // Cleared before asking. The answer leads back into this method, and with the flag
            // still set an answer without opponents would send request after request.
            mMayAskFreedom = false;
            pvpGetFreedomList();
        }
        return;
    }
    mBtnRefresh->setVisible(true);
    mBtnRefresh->setEnabled(true);
    for (int i = 0; i < kFreeSlots && i < std::ssize(mFreedomList); ++i) {
        const ChallengeEnemyInfo& opponent = mFreedomList[i];
        mFreedomItem[i]->setEnabled(true);
        mDiffNode[i]->setVisible(true);
        mFreedomItem[i]->setInfo(opponent);
        mFreedomItem[i]->refresh();
        // Tiers count from 0 and the text keys from 1, so tier 2 reads "FreedomPvpDiff3". The
        // caption follows the opponent's tier, not the slot.
        const int difficulty = static_cast<int>(opponent.tier) + 1;
        mFreedomName[i]->setString(tr(formatText("FreedomPvpDiff%d", difficulty)));
        mFreedomDesc[i]->setString(tr(formatText("FreedomPvpDesc%d", difficulty)));
    }
}

void ChallengeScene::onBtnRefresh() {
    playSound(kTabSound);
    if (msCurTab != kFree) return;
    // Replaces the shown opponents even if none of them was fought, unlike _refreshFree, which
    // draws from the pool only when its list is empty.
    mFreedomList = arena().getFreedomChallenger();
    if (mFreedomList.empty()) {
        // This path sends the request itself, so the flag is cleared to keep the redraw on its
        // answer from sending another. The blocks on screen stay until that answer arrives.
        mMayAskFreedom = false;
        pvpGetFreedomList();
        return;
    }
    _refresh();
}

void ChallengeScene::_refreshCommon() {
    const int rank = arena().rank;
    mRank->setString(gTQCommaPrint(rank));
    mAward->setString(gTQCommaPrint(StaticChallenge::shared().getAward(rank)));
    // Placed again after the new texts are set.
    _placeValues();
    // Runs once only: a second lift would add the parent's offset to positions that already
    // include it.
    if (mFirstRefresh) {
        mFirstRefresh = false;
        _liftTopButtons();
    }
}

// The ranking, history and honour buttons stand above the list, as children of the screen itself.
void ChallengeScene::_liftTopButtons() {
    // Adding the old parent's position keeps the buttons where they were on screen: with the
    // parent at (0, 800), a button at (50, 20) moves to (50, 820). This holds as long as the
    // parent is neither scaled nor turned.
    const Vec2 lift = mTopButtons->getPosition();
    for (Node* node : std::initializer_list<Node*>{mBtnRank, mBtnZhanJi, mZhanJiIcon, mRankIcon, mBtnCredit,
                                                   mCreditIcon, mCreditRewardNew}) {
        // Keeps the node alive between leaving the old parent and joining this one.
        const Ref<Node> keep(node);
        node->removeFromParent(Cleanup::No);
        node->setPosition(node->getPosition() + lift);
        addChild(keep);
    }
    // Seven more children have joined since the menu's order was set, so it is raised again.
    mMainMenu->setZOrder(static_cast<int>(getChildren().size()) + 1);
}

void ChallengeScene::_refreshRewardNew() {
    const UserVO& user = UserProxy::shared().user;
    // The badge needs three things at once: the arena's level, a title above 0, and a reward time
    // of 0 or less. It is checked on loading and on the two title notifications, not on each
    // update.
    const bool due = user.level >= StaticChallenge::shared().level && user.title > 0 && arena().titleRewardTime <= 0;
    mCreditRewardNew->setVisible(due);
    if (due) mCreditRewardNew->setCount(1);
}

void ChallengeScene::update(float) {
    ChallengeProxy& proxy = arena();
    const std::int64_t now = World::shared().now();
    // Once the payout time is reached, it moves on by one day per update; with both at 1000 it
    // becomes 87400 and the text shows one day. A time of 0 or less is left alone, and the text
    // then counts as zero remaining.
    if (proxy.pvpRewardTime > 0 && proxy.pvpRewardTime <= now) proxy.pvpRewardTime += kDaySeconds;
    mGetTime->setString(payoutCountdownText(proxy.pvpRewardTime - now));
    const UserProxy& account = UserProxy::shared();
    // Read afresh on each update, so bought or used attempts show without a notification.
    mPvpCount->setString(attemptsText(account.user.level, StaticChallenge::shared().level, proxy.pvpTimes,
                                      proxy.pvpMaxTimes, account.getNumBuyPvpTimes()));
}

void ChallengeScene::onBtnShop() {
    playSound(kTabSound);
    // Dialogs are opened by name alone, so the shop to show is passed through a static that must
    // be set before the popup. The honour ranking's tab and the help page are chosen the same way
    // below.
    ChallengeShopDialog::msShopID = ChallengeShopDialog::kHonourShop;
    Framework::shared().popup("ChallengeShopDialog");
}

void ChallengeScene::onBtnCredit() {
    playSound(kTabSound);
    CreditRankDialog::msCurTab = 0;
    Framework::shared().popup("CreditRankDialog");
}

void ChallengeScene::onBtnRank() {
    playSound(kListSound);
    Framework::shared().popup("ChallengeRankDialog");
}

void ChallengeScene::onBtnZhanJi() {
    playSound(kListSound);
    Framework::shared().popup("ChallengeHistoryDialog");
}

void ChallengeScene::onBtnHelp() {
    playSound(kTabSound);
    HelpDialog::msHelpID = HelpID::Arena;
    Framework::shared().popup("HelpDialog");
}

} // namespace velmora
