/*
 * Draws the arena's opponents and carries a tap on them to its effect. The owner gives a row its
 * opponent with setInfo and then calls refresh, which copies the values into the labels and the
 * avatar; setInfo alone changes nothing on screen. A tap on the plain row is reported to the
 * owner's callback, while the challenge buttons go through one shared function that decides
 * between ending the cool-down, fighting and buying attempts.
 */
#include "game/view/challenge/ChallengeItems.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/net/social/ArenaCommands.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/challenge/ChallengeRules.h"
#include "game/view/common/UserImage.h"
#include "game/view/shop/DlgBuyItem.h"

namespace velmora {

LAYOUT_CLASS(ChallengeItem);
LAYOUT_CLASS(ChallengeScaleItem);
LAYOUT_CLASS(ChallengeFreedomItem);

namespace {

constexpr std::string_view kChallengeSound = "sound/snd_btn_02.mp3";

// Shared by the three row types, so name, level and avatar look alike in each. The avatar also
// receives the gid, which identifies the player it stands for.
void drawCommon(const ChallengeEnemyInfo& info, Label& name, Label& level, UserImage& avatar) {
    name.setString(info.name);
    level.setString(formatText("LV. %d", info.level));
    avatar.setAvatar(info.avatar);
    avatar.setVipLevel(info.vip);
    avatar.setGid(info.gid);
}

void drawValues(const ChallengeEnemyInfo& info, Label& attack, Label& defense, Label& life) {
    attack.setString(gWKTPrint(info.atk));
    defense.setString(gWKTPrint(info.def));
    life.setString(gWKTPrint(info.life));
}

} // namespace

void challengeOpponent(const ChallengeEnemyInfo& opponent, bool ranked) {
    ChallengeProxy& arena = ChallengeProxy::shared();
    // With the clock at 1000 and a cool-down ending at 1060, the purchase dialog opens even if
    // attempts remain. At 1060 the wait is over, and 4 used of 5 allowed starts a fight, while 5
    // of 5 offers more attempts.
    switch (challengeStep(World::shared().now(), arena.pvpCDTime, arena.pvpTimes, arena.pvpMaxTimes)) {
    case ChallengeStep::ClearCoolDown: Framework::shared().popup("BuyPvpDialog"); return;
    case ChallengeStep::Fight:
        // The reply reads the other side from here.
        arena.opponent = opponent;
        DlgFight::readyAhead({.figure = true, .sex = opponent.sex});
        // The two commands have replies of their own, which the arena screen observes separately:
        // after a free fight it also drops its drawn opponents.
        if (ranked)
            pvpChallengePlayer(opponent.gid);
        else
            pvpFreedomChallengePlayer(opponent.gid);
        return;
    case ChallengeStep::BuyAttempts:
        // The shop dialog is given its type and title before it is opened by name, as the popup
        // call itself carries no parameters for it.
        DlgBuyItem::initWithType(DlgBuyItemType::ArenaAttempts, 0, tr("BuyTitle"));
        Framework::shared().popup("DlgBuyItem");
        return;
    }
}

Ref<ChallengeItem> ChallengeItem::create() {
    return layout::create<ChallengeItem>();
}

void ChallengeItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mRankTitle", mRankTitle).text("Rank");
    b.member("mRank", mRank);
    b.member("mAvatar", mAvatar);
    b.member("mBtnBg", mBtnBg);
    b.action("onBtnBg", &ChallengeItem::onBtnBg);
}

// The avatar and the background button are both given the scroll view, because each takes touches
// inside the list that may turn out to be drags.
void ChallengeItem::setScrollView(ScrollView* view) {
    mAvatar->parentScrollView = view;
    mBtnBg->setScrollView(view);
}

void ChallengeItem::refresh() {
    drawCommon(mInfo, *mName, *mLevel, *mAvatar);
    mRank->setString(gTQCommaPrint(mInfo.rank));
}

void ChallengeItem::onBtnBg() {
    playSound(kChallengeSound);
    // The owner may rearrange the list during this call and take this very row out of its parent,
    // so nothing here touches the row afterwards.
    mTarget(*this);
}

Ref<ChallengeScaleItem> ChallengeScaleItem::create() {
    return layout::create<ChallengeScaleItem>();
}

void ChallengeScaleItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mRankTitle", mRankTitle).text("Rank");
    b.member("mRank", mRank);
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    b.member("mAvatar", mAvatar);
    b.member("mBtnChallenge", mBtnChallenge).text("Pvp");
    b.member("mBtnDetail", mBtnDetail).text("SeeDetail");
    b.action("onBtnChallenge", &ChallengeScaleItem::onBtnChallenge);
    b.action("onBtnDetail", &ChallengeScaleItem::onBtnDetail);
}

void ChallengeScaleItem::setScrollView(ScrollView* view) {
    mScrollView = view;
    mAvatar->parentScrollView = view;
    mBtnChallenge->setScrollView(view);
    mBtnDetail->setScrollView(view);
}

void ChallengeScaleItem::refresh() {
    drawCommon(mInfo, *mName, *mLevel, *mAvatar);
    mRank->setString(gTQCommaPrint(mInfo.rank));
    drawValues(mInfo, *mAttack, *mDefense, *mLife);
}

void ChallengeScaleItem::onBtnChallenge() {
    playSound(kChallengeSound);
    challengeOpponent(mInfo, true);
}

void ChallengeScaleItem::onBtnDetail() {
    // The handler is called directly, so the detail button has no lookup of its own and follows
    // whatever the avatar does.
    mAvatar->onBtnBg();
}

void ChallengeFreedomItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mLevel", mLevel);
    b.member("mAttack", mAttack);
    b.member("mDefense", mDefense);
    b.member("mLife", mLife);
    b.member("mAvatar", mAvatar);
    b.member("mBtnChallenge", mBtnChallenge).text("Pvp");
    b.action("onBtnChallenge", &ChallengeFreedomItem::onBtnChallenge);
}

void ChallengeFreedomItem::refresh() {
    if (!mInfo) {
        // An empty row only resets the avatar's gid; the labels keep the last opponent's text. The
        // arena screen hides the whole block in this case, so the old text is not seen.
        mAvatar->setGid(UserImage::kNoGid);
        return;
    }
    drawCommon(*mInfo, *mName, *mLevel, *mAvatar);
    drawValues(*mInfo, *mAttack, *mDefense, *mLife);
}

void ChallengeFreedomItem::setEnabled(bool enabled) {
    mBtnChallenge->setEnabled(enabled);
}

void ChallengeFreedomItem::onBtnChallenge() {
    // The stored opponent is optional, and reading it while empty would be undefined behaviour;
    // the check also keeps the tap silent.
    if (!mInfo) return;
    playSound(kChallengeSound);
    challengeOpponent(*mInfo, false);
}

} // namespace velmora
