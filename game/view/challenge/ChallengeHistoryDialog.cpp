/*
 * Lists the arena's past fights and starts their replays. The dialog asks the server for the
 * history as it loads and hands the proxy's list to a table, which copies it and fills its rows
 * from that copy. A tap on a row stores the fight as the proxy's replay and requests its round;
 * the answer is observed twice, by the dialog to open the fight and by the rows to take taps
 * again.
 */
#include "game/view/challenge/ChallengeHistoryDialog.h"

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/net/NetErrors.h"
#include "game/net/social/ArenaCommands.h"
#include "game/view/battle/DlgFight.h"

namespace velmora {

LAYOUT_CLASS(ChallengeHistoryItem);
LAYOUT_CLASS(ChallengeHistoryDialog);

namespace {

constexpr std::string_view kSound = "sound/snd_btn_02.mp3";
constexpr Color kWonColor{176, 255, 112}, kLostColor{255, 160, 160};
constexpr float kPressDuration = 0.1f, kPressedScale = 0.9f, kRestScale = 0.7f;
// The elapsed time of a fight has no cap in days.
constexpr int kNoDayCap = 0;

} // namespace

Ref<ChallengeHistoryItem> ChallengeHistoryItem::create() {
    return layout::create<ChallengeHistoryItem>();
}

void ChallengeHistoryItem::bind(layout::Binder& b) {
    b.member("mContent", mContent);
    b.member("mWin", mWin);
    b.member("mBtnPlay", mBtnPlay);
    b.member("mSpritePlay", mSpritePlay);
    b.action("onBtnPlay", &ChallengeHistoryItem::onBtnPlay);
}

// A refused replay ends the wait as its answer does: the row takes the next tap.
void ChallengeHistoryItem::onLoaded() {
    observe(this, {"GetPvpHistoryRound"}, [this] { mBusy = false; });
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        // The error notice is shared by other commands, so the name is compared; a failure
        // elsewhere must not release a row that still waits for its replay.
        if (error && error->cmd == "GetPvpHistoryRound") mBusy = false;
    });
}

// The other player's name is shown as it is, whatever it holds.
void ChallengeHistoryItem::refresh() {
    const std::string elapsed = GlobalProxy::shared().getPassedTimeStr(mInfo.time, kNoDayCap);
    const std::string coin = gTQCommaPrint(mInfo.coin);
    // Only a result of 1 counts as won; any other value is drawn as a loss. Together with the side
    // the player was on, this picks one of four texts and one of four pictures, so a new outcome
    // needs a change in both places.
    const bool won = mInfo.result == 1;
    std::string text;
    if (!mInfo.isDefender)
        text = won ? trGrouped("HistoryItem1", elapsed, mInfo.name, coin, mInfo.rank)
                   : tr("HistoryItem2", elapsed, mInfo.name, coin);
    else
        text = won ? tr("HistoryItem4", elapsed, mInfo.name) : tr("HistoryItem3", elapsed, mInfo.name, mInfo.rank);
    mContent->setString(text);
    mContent->setColor(won ? kWonColor : kLostColor);
    mWin->setTexture(mInfo.isDefender ? (won ? "shengli_beidong.png" : "shibai_beidong.png")
                                      : (won ? "shengli_zhudong.png" : "shibai_zhudong.png"));
    mBtnPlay->setVisible(mInfo.hasReplay);
    mSpritePlay->setVisible(mInfo.hasReplay);
}

void ChallengeHistoryItem::onBtnPlay() {
    playSound(kSound);
    // From the tap until the round's answer or its error, further taps play the sound but send no
    // second request.
    if (mBusy) return;
    mBusy = true;
    // The scales are absolute, not relative to the present one: the icon goes to 0.9 and ends at
    // 0.7 after 0.2 seconds in all, so a different resting size in the layout must be matched by
    // the constant.
    mSpritePlay->runAction(
        act::sequence({act::scaleTo(kPressDuration, kPressedScale), act::scaleTo(kPressDuration, kRestScale)}));
    // Stored before the request goes out, so the record is in place whenever the answer opens the
    // fight.
    ChallengeProxy::shared().replay = mInfo;
    DlgFight::readyAhead({.figure = true, .sex = mInfo.sex});
    getPvpHistoryRound(mInfo.index);
}

Ref<TableHistory> TableHistory::create(std::vector<ChallengeHistory> records) {
    return make<TableHistory>(std::move(records));
}

TableHistory::TableHistory(std::vector<ChallengeHistory> records) : mRecords(std::move(records)) {
    mTableView = addChild(ListView::create(kViewSize));
    mTableView->setPosition(kViewAt);
    // The callbacks read the member vector at the time of the call, so replacing its contents and
    // reloading is enough to show a new list. They capture this table, which also holds the list
    // view as its child.
    mTableView->setSource({.count = [this] { return static_cast<int>(mRecords.size()); },
                           .rowSize = [](int) { return ChallengeHistoryItem::kSize; },
                           .makeRow = [] { return Ref<Node>(ChallengeHistoryItem::create()); },
                           .fillRow = {this, [this](Node& row, int index) {
                                           auto& item = static_cast<ChallengeHistoryItem&>(row);
                                           item.setInfo(mRecords.at(index));
                                           item.refresh();
                                       }}});
    // Comes after the source is set, since the reload takes its row count and contents from there.
    mTableView->reloadData();
}

void TableHistory::setRecords(std::vector<ChallengeHistory> records) {
    mRecords = std::move(records);
    mTableView->reloadData();
}

void ChallengeHistoryDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("ZhanJi");
    b.member("mName", mName);
    b.member("mNone", mNone);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &ChallengeHistoryDialog::onBtnClose);
}

void ChallengeHistoryDialog::onLoaded() {
    // Both observers are registered before the request is sent, so its answer finds them.
    observe(this, {"GetPvpHistory"}, &ChallengeHistoryDialog::refresh);
    observe(this, {"GetPvpHistoryRound"}, [] { Framework::shared().popup("DlgFight"); });
    getPvpHistory();
}

// The dialog shows the list that it holds when it opens, and the server's answer fills the same rows again.
void ChallengeHistoryDialog::refresh() {
    const std::vector<ChallengeHistory>& history = ChallengeProxy::shared().history;
    // The first call builds the table and later ones reuse it; adding another each time would
    // stack tables over one another. An empty history still gets a table, with the notice shown
    // beside it.
    if (mTable)
        mTable->setRecords(history);
    else
        mTable = addChild(TableHistory::create(history));
    mNone->setVisible(history.empty());
}

} // namespace velmora
