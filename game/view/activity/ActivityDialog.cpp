/*
 * Shows the notice board of events and the standings of a ranking event. On load the board copies
 * the listed events and builds one button for each; `refresh` then stacks the buttons and places a
 * single shared panel under the open one. A tap changes which event is open and lays everything
 * out again. The panel's button requests a ranking, and the notification observed by the board
 * opens the result dialog, which reads the players from `GlobalProxy`. The lists of events,
 * holders and buttons run in parallel, so one index serves all three.
 */
#include "game/view/activity/ActivityDialog.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/RankCommands.h"

namespace velmora {

LAYOUT_CLASS(ActivityItem);
LAYOUT_CLASS(ActivityDialog);
LAYOUT_CLASS(ActivityResultItem);
LAYOUT_CLASS(ActivityResultDialog);

namespace {

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr float kTitleFontSize = 30;
constexpr float kBgOpacity = 127;

} // namespace

// For 5 players this gives 87 * 3 + 80 * 2 = 421. Zero or a negative count gives 0. The result
// dialog steps its rows by the same constants, so the two must change together.
float rankingHeight(int n) {
    using D = ActivityResultDialog;
    if (n <= D::kTopRows) return D::kTopRowStep * static_cast<float>(std::max(n, 0));
    return D::kTopRowStep * D::kTopRows + D::kRowStep * static_cast<float>(n - D::kTopRows);
}

// The table's order is kept, and events marked forever skip the clock test but still have to be
// enabled.
std::vector<xmlActivity> listedActivities(const std::vector<xmlActivity>& all) {
    const GlobalProxy& clock = GlobalProxy::shared();
    std::vector<xmlActivity> listed;
    for (const xmlActivity& event : all)
        if (event.enable == 1 && (event.forever || clock.isTimeInRange(event.displayStart, event.displayEnd)))
            listed.push_back(event);
    return listed;
}

Ref<ActivityItem> ActivityItem::create() {
    return layout::create<ActivityItem>();
}

void ActivityItem::bind(layout::Binder& b) {
    b.member("mBg", mBg);
    b.member("mBaseNode", mBaseNode);
    b.member("mBtnDetail", mBtnDetail).text("SeeRank");
    b.action("onBtnDetail", &ActivityItem::onBtnDetail);
}

// The lines stand from the bottom up, so the first line is at the top, over the see-ranking button if there is one.
void ActivityItem::refresh() {
    // One panel is reused for every event, so the lines of the previous one must go first.
    mBaseNode->removeAllChildren();
    mBaseNode->setPositionX(kTextX);
    float y = kFirstLineY;
    const bool ranked = mEvent.result == 1;
    mBtnDetail->setVisible(ranked);
    mBtnDetail->setEnabled(ranked);
    if (ranked) {
        mBtnDetail->setPosition(kDetailAt);
        // The button's room lifts the text: lines start at 20 without a button and at 100 with
        // one.
        y += kButtonRoom;
    }
    // Going backwards through the content puts the last line lowest. With no button and two labels
    // 26 high, they stand at 20 and 46, y ends at 72 and the panel is 97 high.
    for (auto line = mEvent.content.rbegin(); line != mEvent.content.rend(); ++line) {
        Ref<Label> label = Label::create(*line, kFont, kFontSize);
        // The width is set before the height is read below, since wrapping decides how tall a
        // label becomes.
        label->setDimensions({kLineWidth, 0});
        label->setHorizontalAlignment(HAlign::Left);
        label->setColor(kTextColor);
        label->setAnchorPoint({0, 0});
        label->setPosition({0, y});
        y += label->getContentSize().height;
        mBaseNode->addChild(label);
    }
    mHeight = y + kBottomRoom;
    mBg->setContentSize({kBgWidth, mHeight});
    mBg->setPosition({kBgWidth * 0.5f, mHeight * 0.5f});
    mBg->setOpacity(kBgOpacity);
}

// Only sends the request; `ActivityDialog` observes the ranking notifications and decides what to
// show. A ranked event with any other id gets a toast and sends nothing.
void ActivityItem::onBtnDetail() {
    playClick();
    if (mEvent.id == ActivityId::kFirstRanking)
        getLevelRank();
    else if (mEvent.id == ActivityId::kSecondRanking)
        getNewRank();
    else
        showToast(tr("ActivityHasNoClose"));
}

void ActivityDialog::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnBg1", mBtnBg1);
    b.member("mBtnBg2", mBtnBg2);
    b.member("mTitle", mTitle).text("Notice");
    b.action("onBtnClose", &ActivityDialog::onBtnClose);
}

void ActivityDialog::onLoaded() {
    GlobalProxy::shared().eventNew = false;
    observe(this, {"GetLevelRank", "GetNewRank"}, &ActivityDialog::_onRank);
    Ref<Node> container = make<Node>();
    mContainer = mScrollView->getContainer()->addChild(container);
    Ref<ActivityItem> item = ActivityItem::create();
    // The panel may be missing if its layout gives none, so `refresh` tests `mItem` before each
    // use and the buttons still work.
    if (item) mItem = mContainer->addChild(item);
    mEvents = listedActivities(StaticGlobal::shared().getAllActivity());
    for (const xmlActivity& event : mEvents) _createBtn(event);
    // The first event starts open; with no events, `mOpen` stays empty and the panel is hidden.
    if (!mEvents.empty()) mOpen = 0;
    scheduleUpdate();
}

void ActivityDialog::update(float) {
    mTitle->setString(formatText("%s %s", tr("ServerTime"), GlobalProxy::shared().getServerTimeStr()));
}

// Adds to `mButtons` and `mNodes` together, in the order of `mEvents`. `refresh` and `onBtnClick`
// rely on that shared index, so none of the three may be reordered or filtered alone.
void ActivityDialog::_createBtn(const xmlActivity& event) {
    Ref<Node> holder = make<Node>();
    Ref<Button> button = Button::create("huodong_btn_normal_up.png", {this, &ActivityDialog::onBtnClick});
    button->setTag(kButtonTag);
    button->setActionName("onBtnClick");
    button->setPreferredSize(kButtonSize);
    button->setTitle(event.name);
    button->setTitleFontSize(kTitleFontSize);
    button->setTitleColor(kTitleColor);
    button->setZoomOnTouchDown(false);
    button->setScrollView(mScrollView);
    // The button hangs from its top left corner.
    button->setPosition({kButtonSize.width * 0.5f, -kButtonSize.height * 0.5f});
    mButtons.push_back(holder->addChild(button));
    mNodes.push_back(mContainer->addChild(holder));
    _setBtnState(*mButtons.back(), false);
}

void ActivityDialog::_setBtnState(Button& button, bool open) {
    button.setBackground(open ? "huodong_btn_sel_up.png" : "huodong_btn_normal_up.png");
    button.setBackground(open ? "huodong_btn_sel_down.png" : "huodong_btn_normal_down.png", Button::State::Highlighted);
}

// Lays the list out downwards from y = 0, so positions are negative. With three events, the second
// open and a panel 100 high, the holders stand at 0, -105 and -325, the panel at -320, and the
// list is 430 high.
void ActivityDialog::refresh() {
    const float previousHeight = mListHeight;
    float y = 0;
    for (int i = 0; i < std::ssize(mNodes); ++i) {
        mNodes[i]->setPosition({kLeft, y});
        const bool open = mOpen == i;
        _setBtnState(*mButtons[i], open);
        if (!open) {
            y -= kClosedStep;
            continue;
        }
        y -= kOpenStep;
        if (mItem) {
            mItem->setActivity(mEvents[i]);
            // The panel's height is known only after its own refresh, so this has to precede the
            // placing below.
            mItem->refresh();
            // The panel grows upwards from its origin, so it is placed its full height below the
            // open button.
            mItem->setPosition({kLeft, y - mItem->height()});
            y -= mItem->height() + kPanelGap;
        }
    }
    if (mItem) mItem->setVisible(mOpen.has_value());
    mListHeight = std::abs(y);
    // Raising the container by the list's height brings the negative positions into the scroll
    // area, from 0 at the bottom to the list's height at the top.
    mContainer->setPosition({0, mListHeight});
    mScrollView->setContainerSize({kContentWidth, mListHeight});
    const float viewHeight = mScrollView->getViewSize().height;
    // The first layout, or a list that fits the view, is aligned to the top: a view of 800 and a
    // list of 1000 give an offset of -200.
    if (!mLaidOut || mListHeight <= viewHeight) {
        mScrollView->setContentOffset({0, viewHeight - mListHeight});
    } else {
        // Keeps the distance from the top of the list, so the tapped button does not jump. If the
        // list grows from 1000 to 1150 at offset -100, the offset becomes -250. When it shrinks,
        // the cap at 0 keeps the end of the list from rising above the bottom of the view.
        const float offset = mScrollView->getContentOffset().y - (mListHeight - previousHeight);
        mScrollView->setContentOffset({0, std::min(offset, 0.0f)});
    }
    mLaidOut = true;
}

void ActivityDialog::onBtnClick(Button& sender) {
    playClick();
    const auto found = std::ranges::find(mButtons, &sender);
    if (found == mButtons.end()) return;
    const int index = static_cast<int>(found - mButtons.begin());
    // Tapping the open event closes it; tapping another moves the panel there. An empty optional
    // equals no index, so with nothing open any tap opens.
    mOpen = mOpen == index ? std::nullopt : std::optional<int>(index);
    refresh();
}

void ActivityDialog::_onRank() {
    if (GlobalProxy::shared().activityResult.hasResult)
        Framework::shared().popup("ActivityResultDialog");
    else
        showToast(tr("ActivityHasNoClose"));
}

// The row comes back without its player's data on screen; the caller has to call `refresh`, and
// must expect null when the layout fails.
Ref<ActivityResultItem> ActivityResultItem::create(const ActivityPlayer& player) {
    Ref<ActivityResultItem> row = layout::create<ActivityResultItem>();
    if (row) row->mPlayer = player;
    return row;
}

void ActivityResultItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mRank", mRank);
    b.member("mMan", mMan);
    b.member("mWomen", mWomen);
    b.member("mFirst", mFirst);
    b.member("mSecond", mSecond);
    b.member("mThird", mThird);
    b.member("mBtnAllBg", mBtnAllBg);
    b.member("mBtnHalfBg", mBtnHalfBg);
    b.action("onBtnAllBg", &ActivityResultItem::onBtnAllBg);
    b.action("onBtnHalfBg", &ActivityResultItem::onBtnHalfBg);
}

// The marks are kept off the row until the player's own are put back.
void ActivityResultItem::onLoaded() {
    // The `Ref` members keep the detached marks alive until `refresh` picks the ones this player
    // needs.
    for (Node* mark :
         {static_cast<Node*>(mMan.get()), static_cast<Node*>(mWomen.get()), static_cast<Node*>(mFirst.get()),
          static_cast<Node*>(mSecond.get()), static_cast<Node*>(mThird.get()), static_cast<Node*>(mRank.get())})
        mark->removeFromParent(Cleanup::No);
    for (Button* button : {mBtnAllBg, mBtnHalfBg}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

// The parent test lets `refresh` run again without adding a node that is already on the row.
void ActivityResultItem::_putBack(const Ref<Node>& node) {
    if (!node->getParent()) addChild(node);
}

void ActivityResultItem::refresh() {
    mName->setString(mPlayer.name);
    mLevel->setString(formatText("%d", mPlayer.level));
    // Values below 2 show `mMan`, all others `mWomen`.
    _putBack(static_cast<int>(mPlayer.sex) < 2 ? Ref<Node>(mMan) : Ref<Node>(mWomen));
    const Ref<Sprite> medals[] = {mFirst, mSecond, mThird};
    // Positions 1 to 3 index the medals from zero, so position 2 takes `medals[1]`. Anything else,
    // including 0, is written as a number and uses the other button.
    if (mPlayer.position >= 1 && mPlayer.position <= 3) {
        _putBack(medals[mPlayer.position - 1]);
        mBtnAllBg->setVisible(true);
        mBtnAllBg->setEnabled(true);
    } else {
        mRank->setString(trGrouped("%dth", mPlayer.position));
        _putBack(mRank);
        mBtnHalfBg->setVisible(true);
        mBtnHalfBg->setEnabled(true);
    }
}

void ActivityResultItem::onBtnAllBg() {
    playClick();
    getInfo(mPlayer.gid);
}

void ActivityResultItem::onBtnHalfBg() {
    playClick();
    getInfo(mPlayer.gid);
}

void ActivityResultDialog::bind(layout::Binder& b) {
    b.member("mBtnClose", mBtnClose);
    b.member("mScrollView", mScrollView);
    b.member("mTitle", mTitle).text("SeeRank");
    b.member("mRankTitle", mRankTitle).text("RankTitle");
    b.member("mNameTitle", mNameTitle).text("Name");
    b.member("mLevelTitle", mLevelTitle).text("Level");
    b.action("onBtnClose", &ActivityResultDialog::onBtnClose);
}

void ActivityResultDialog::refresh() {
    const std::vector<ActivityPlayer>& players = GlobalProxy::shared().activityResult.players;
    const int n = static_cast<int>(players.size());
    const float height = rankingHeight(n);
    mScrollView->setContainerSize({kWidth, height});
    // Starts the ranking at its top row, whether or not it fills the view.
    mScrollView->setContentOffset({0, mScrollView->getViewSize().height - height});
    Node* container = mScrollView->getContainer();
    container->removeAllChildren();
    float s = 0;
    for (int k = 0; k < n; ++k) {
        // `s` is the distance from the top of the list to the bottom of row k. Four players make a
        // height of 341 and rows at 254, 167, 80 and 0. It advances before the null test, so a row
        // that fails to load leaves a gap and the others keep their places.
        s += k < kTopRows ? kTopRowStep : kRowStep;
        Ref<ActivityResultItem> row = ActivityResultItem::create(players[k]);
        if (!row) continue;
        row->setPosition({0, height - s});
        row->refresh();
        row->mBtnAllBg->setScrollView(mScrollView);
        row->mBtnHalfBg->setScrollView(mScrollView);
        container->addChild(row);
    }
}

} // namespace velmora
