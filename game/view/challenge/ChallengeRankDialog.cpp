/*
 * Shows the arena ranking in a list whose rows are built on demand. The dialog keeps no records:
 * the list's callbacks read the proxy's ranks directly, and the answer to the request sent on
 * loading triggers a reload. A row takes its optional pictures out of the layout once, holds them,
 * and puts back those that its record calls for on each refresh. A tap on the row then asks for
 * the player by the gid in the row's own copy.
 */
#include "game/view/challenge/ChallengeRankDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/net/social/FriendCommands.h"
#include "game/net/social/RankCommands.h"
#include "game/view/challenge/ChallengeRules.h"

namespace velmora {

LAYOUT_CLASS(ChallengeRankItem);
LAYOUT_CLASS(ChallengeRankDialog);

namespace {

constexpr std::string_view kSound = "sound/snd_btn_02.mp3";

} // namespace

Ref<ChallengeRankItem> ChallengeRankItem::create() {
    return layout::create<ChallengeRankItem>();
}

void ChallengeRankItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mRank", mRank);
    b.member("mCapacity", mCapacity);
    b.member("mFirst", mFirst);
    b.member("mSecond", mSecond);
    b.member("mThird", mThird);
    b.member("mMan", mMan);
    b.member("mWomen", mWomen);
    b.member("mNoChange", mChange[0]);
    b.member("mUp", mChange[1]);
    b.member("mDown", mChange[2]);
    b.member("mBtnAllBg", mBtnAllBg);
    b.member("mBtnHalfBg", mBtnHalfBg);
    b.action("onBtnAllBg", &ChallengeRankItem::onBtnAllBg);
    b.action("onBtnHalfBg", &ChallengeRankItem::onBtnHalfBg);
}

void ChallengeRankItem::onLoaded() {
    // These nodes exclude one another, so they leave the tree here and refresh adds back the two a
    // record needs: a sex picture, and either a medal or the rank label.
    for (Node* node : std::initializer_list<Node*>{mFirst, mSecond, mThird, mMan, mWomen, mRank}) {
        // The reference is taken before the node leaves its parent; the other way round, the
        // parent's reference could be the last one and the raw member pointers would dangle.
        mKept.emplace_back(node);
        node->removeFromParent(Cleanup::No);
    }
    for (Button* button : {mBtnAllBg, mBtnHalfBg}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void ChallengeRankItem::setScrollView(ScrollView* view) {
    mBtnAllBg->setScrollView(view);
    mBtnHalfBg->setScrollView(view);
}

// A row is reused for other records as the list scrolls, so it starts from none of its pictures and no tap area.
void ChallengeRankItem::refresh() {
    for (const Ref<Node>& kept : mKept) kept->removeFromParent(Cleanup::No);
    for (Button* button : {mBtnAllBg, mBtnHalfBg}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    const int status = static_cast<int>(mInfo.status);
    // The status serves as the index of its picture: 0 shows unchanged, 1 risen, 2 fallen. Any
    // other value hides all three, and the order of the array must follow that of the status
    // values.
    for (int i = 0; i < std::ssize(mChange); ++i) mChange[i]->setVisible(i == status);
    mName->setString(mInfo.name);
    mLevel->setString(formatText("%d", mInfo.level));
    // Sex values 0 and 1 both get the man's picture, and those from 2 up the woman's.
    addChild(Ref<Node>(static_cast<int>(mInfo.sex) <= 1 ? mMan : mWomen));
    const std::array<Sprite*, 3> medals{mFirst, mSecond, mThird};
    // Positions count from 1, so position 3 takes medals[2] and position 4 falls to the text
    // label. Zero or a negative position also takes the label, which keeps the index inside the
    // array.
    const bool top = mInfo.position >= 1 && mInfo.position <= std::ssize(medals);
    if (top) {
        addChild(Ref<Node>(medals[mInfo.position - 1]));
    } else {
        mRank->setString(trGrouped("%dth", mInfo.position));
        addChild(Ref<Node>(mRank));
    }
    // One of the two tap areas is switched on: the full one for the taller medal rows, the half
    // one for the others. Both were switched off above, because a reused row may have changed from
    // one kind to the other.
    Button& tap = top ? *mBtnAllBg : *mBtnHalfBg;
    tap.setVisible(true);
    tap.setEnabled(true);
    mCapacity->setString(gGetBigNumberString(StaticChallenge::shared().getAward(mInfo.position)));
}

void ChallengeRankItem::_ask() {
    playSound(kSound);
    // This calls the free network command, not a getter: the class has no getInfo of its own.
    // Adding a member of that name would hide the command and change what this line means.
    getInfo(mInfo.gid);
}

void ChallengeRankItem::onBtnAllBg() {
    _ask();
}

void ChallengeRankItem::onBtnHalfBg() {
    _ask();
}

void ChallengeRankDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("YingXiongBang");
    b.member("mRankTitle", mRankTitle).text("RankTitle");
    b.member("mNameTitle", mNameTitle).text("Name");
    b.member("mLevelTitle", mLevelTitle).text("Level");
    b.member("mCapacityTitle", mCapacityTitle).text("AwardTitle");
    b.member("mChangeTitle", mChangeTitle).text("Change");
    b.member("mBtnClose", mBtnClose);
    b.member("mScrollView", mScrollView);
    b.action("onBtnClose", &ChallengeRankDialog::onBtnClose);
}

void ChallengeRankDialog::onLoaded() {
    observe(this, {"GetPvpRank"}, &ChallengeRankDialog::refresh);
    // Count and contents come from the proxy at the moment of each call. When the proxy's ranks
    // are replaced, the list must be reloaded before it fills further rows, or a stale index past
    // a shorter list would throw from at().
    mScrollView->setSource({.count = [] { return static_cast<int>(ChallengeProxy::shared().ranks.size()); },
                            .rowSize =
                                [](int index) {
                                    return Size{kListWidth, rankRowHeight(index)};
                                },
                            .makeRow =
                                [this] {
                                    const Ref<ChallengeRankItem> row = ChallengeRankItem::create();
                                    // Set once when the row is made; later fills keep it, since
                                    // the row stays in the same list.
                                    row->setScrollView(mScrollView);
                                    return Ref<Node>(row);
                                },
                            .fillRow = {this, [](Node& row, int index) {
                                            auto& item = dynamic_cast<ChallengeRankItem&>(row);
                                            item.setInfo(ChallengeProxy::shared().ranks.at(index));
                                            item.refresh();
                                        }}});
    // Sent last, when the observer and the source are both ready for the answer.
    getPvpRank();
}

// Rows from the top, the first three taller; only those in view and a few ahead are built, the rest as the player
// scrolls.
void ChallengeRankDialog::refresh() {
    mScrollView->reloadData();
}

ChallengeRankItem* ChallengeRankDialog::rowAt(int index) const {
    // The cast of a null pointer yields null, so a row that is not built passes through without a
    // separate check.
    return dynamic_cast<ChallengeRankItem*>(mScrollView->rowAt(index));
}

} // namespace velmora
