/*
 * Shows a window of daily login prizes as a grid, with one button that either claims today's prize
 * or closes the card. refresh derives everything from UserProxy and the reward rules, and sets
 * mClaimableId, which is -1 when nothing can be claimed and alone decides what the button does. A
 * claim goes out from onBtnClose; its reply, after a short delay, leads to _claimed, which
 * announces the prize and refreshes. The dialog at the end wraps the card, and sets the static
 * msCloseState before creating it.
 */
#include "game/view/reward/LoginRewardContent.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetErrors.h"
#include "game/net/reward/RewardCommands.h"
#include "game/view/reward/RewardRules.h"

namespace velmora {

using namespace act;

LAYOUT_CLASS(LoginRewardContent);
LAYOUT_CLASS(LoginRewardDialog);

namespace {

constexpr const char* kLabelFont = "Linux Libertine.ttf";
constexpr float kDayFontSize = 20, kAmountFontSize = 30, kSurpriseFontSize = 42;
// The two pulses are amounts added to a sprite's scale, not factors.
constexpr float kPiecePulse = 0.05f, kPulse = 0.2f, kQuarterTurn = 90;

Label* addLabel(Node& cells, const std::string& text, float fontSize, Vec2 at) {
    Label* label = cells.addChild(Label::create(text, kLabelFont, fontSize));
    label->setColor({255, 255, 255});
    label->setPosition(at);
    return label;
}

// The prize's picture, or none for a type that has no picture.
Sprite* addPrize(Node& cells, const xmlLoginReward& row, Vec2 at) {
    using C = LoginRewardContent;
    const auto picture = [&](const char* file, Vec2 place) {
        Sprite* sprite = cells.addChild(Sprite::create(file));
        sprite->setPosition(place);
        return sprite;
    };
    switch (row.type) {
    case LoginRewardType::Coin:
    case LoginRewardType::Money: {
        // Coins and money share one layout of picture and amount; the money picture also depends
        // on the day, with day 2 having its own.
        const bool coins = row.type == LoginRewardType::Coin;
        Sprite* prize = picture(coins          ? "choujiang_tongbi03.png"
                                : row.day == 2 ? "choujiang_baoshi01.png"
                                               : "choujiang_baoshi03.png",
                                at);
        addLabel(cells, gTQCommaPrint(row.num), kAmountFontSize, at - Vec2{0, C::kAmountDrop})
            ->setOutline(Color{20, 13, 36});
        return prize;
    }
    case LoginRewardType::Equip: {
        // The piece itself is not revealed: a question mark stands over a plain background. The
        // background is returned, so the pulse moves it and not the mark.
        Sprite* piece = picture("equip_bg_orange.jpg", at - Vec2{C::kPieceShift, 0});
        piece->setScale(C::kPieceScale);
        addLabel(cells, "?", kSurpriseFontSize, at);
        return piece;
    }
    case LoginRewardType::Box: return picture("baoxiang_tong.png", at - Vec2{C::kChestShift, 0});
    case LoginRewardType::SecondBox: return picture("baoxiang_yin.png", at - Vec2{C::kChestShift, 0});
    }
    // The caller has to accept null: the cell then has its day label only, and refresh leaves out
    // the pulse.
    return nullptr;
}

} // namespace

Ref<LoginRewardContent> LoginRewardContent::create() {
    return layout::create<LoginRewardContent>();
}

void LoginRewardContent::bind(layout::Binder& b) {
    b.member("mDay", mDay);
    b.member("mLight", mLight);
    b.member("mBlueLight", mBlueLight);
    b.member("mBtnClose", mBtnClose);
    b.member("mNextNode", mNextNode);
    b.member("mCard", mCard);
    b.member("mTip1", mTip1).text("ThereAre1");
    b.member("mTip2", mTip2).text("ThereAre2");
    b.member("mYouGet", mYouGet).text("RewardTitle");
    b.action("onBtnClose", &LoginRewardContent::onBtnClose);
}

void LoginRewardContent::onLoaded() {
    observe(this, {"GetLoginReward2"}, [this] {
        // The button still holds the claim during this delay, as mClaimableId changes only in the
        // refresh that _claimed makes.
        scheduleOnce("claimed", kClaimDelay, {this, [this](float) { _claimed(); }});
    });
    // A refused claim (the day has turned while the card was open) leaves the card stale: its button then closes it,
    // or the player would be held on a claim that can only fail again.
    observe(this, {kNetError}, [this](const NotificationObserver& seen) {
        const NetErrorInfo* error = seen.getObject().get<NetErrorInfo>();
        // Errors of other commands are ignored, and so is one that arrives when nothing is
        // claimable.
        if (!error || error->cmd != "GetLoginReward2" || mClaimableId < 0) return;
        // With -1 the next tap takes the closing branch of onBtnClose.
        mClaimableId = -1;
        mBtnClose->setTitle(tr("Close"));
    });
    // Must exist before the first refresh, which empties and fills it. The lights are not in it,
    // so they survive each refresh.
    mCells = addChild(make<Node>());
    mBlueLight->setScale(kBlueLightScale);
    refresh();
}

void LoginRewardContent::refresh() {
    const UserProxy& users = UserProxy::shared();
    const int today = users.loginDays;
    const std::vector<xmlLoginReward> window = reward::loginWindow(StaticGlobal::shared().loginRewards, today);
    // card.claimable and card.nextAt are positions in this window, not days or reward ids.
    const reward::LoginCard card = reward::loginCard(window, today, users.loginRewardSts == 1);

    mCells->removeAllChildren();
    // Reset first, so a window without a claimable prize leaves the button without a claim.
    mClaimableId = -1;
    // The lights' actions repeat for ever, so without the stops each refresh would add another on
    // top of the last.
    mLight->stopAllActions();
    mBlueLight->stopAllActions();
    Sprite* claimable = nullptr;
    LoginRewardType claimableType = LoginRewardType::Coin;
    Vec2 nextAt;
    for (int i = 0; i < std::ssize(window); ++i) {
        const xmlLoginReward& row = window[i];
        const int line = i / 3;
        const Vec2 at{kFirstX + static_cast<float>(i % 3) * kColumnStep, kFirstY - static_cast<float>(line) * kRowStep};
        // Day 1 has a text key of its own.
        addLabel(*mCells, tr(row.day > 1 ? "lr_1" : "lr_2", row.day), kDayFontSize, at + Vec2{0, kDayLabelRise});
        Sprite* prize = addPrize(*mCells, row, at);
        if (i == card.claimable) {
            mClaimableId = row.id;
            mLight->setPosition(at);
            claimable = prize;
            claimableType = row.type;
        }
        // nextAt is optional; when it is empty, no cell matches and the blue light is hidden
        // below.
        if (card.nextAt && i == *card.nextAt) nextAt = at;
    }

    // The line points at the next prize, which glows in the grid; with none in the grid, it says nothing.
    const bool nextLine = mClaimableId < 0 && card.daysToNext != 0 && card.nextAt.has_value();
    // The heading and the next-prize line never show together, and with an empty window neither
    // shows.
    mYouGet->setVisible(!nextLine && !window.empty());
    mNextNode->setVisible(nextLine);
    if (nextLine) {
        mDay->setString(formatText("%d", card.daysToNext));
        // Replaces the text set in bind, with a separate key for a single day.
        mTip2->setString(tr(card.daysToNext > 1 ? "ThereAre2" : "ThereAre3"));
    }

    if (mClaimableId >= 0) {
        mBtnClose->setVisible(true);
        mBtnClose->setEnabled(true);
        mBtnClose->setTitle(tr("Draw"));
        mLight->setVisible(true);
        // The turn is relative, so repeating a quarter turn makes a steady spin with a full circle
        // every four rounds.
        mLight->runAction(repeatForever(rotateBy(kTurnTime, kQuarterTurn)));
        mBlueLight->setVisible(false);
        if (claimable) {
            // The pulse returns to the scale the picture started with, which for an equipment
            // piece is kPieceScale. A coin picture at scale 1 swells to 1.2 and back.
            const float scale = claimable->getScaleX();
            const float grow = claimableType == LoginRewardType::Equip ? kPiecePulse : kPulse;
            claimable->runAction(repeatForever(
                sequence(delay(kPulseRest), scaleTo(kPulseTime, scale + grow), scaleTo(kPulseTime, scale))));
        }
        // While a prize can be claimed, msCloseState has no say: the button must be there to draw
        // it.
        return;
    }
    mLight->setVisible(false);
    mBlueLight->setVisible(card.nextAt.has_value());
    mBlueLight->setPosition(nextAt);
    mBlueLight->runAction(
        repeatForever(sequence(scaleTo(kTurnTime, kBlueLightLow), scaleTo(kTurnTime, kBlueLightScale))));
    // With nothing to claim, the card's owner decides through the static state whether the button
    // closes the card, is gone, or stays as a disabled "Draw".
    switch (msCloseState) {
    case LoginCloseState::Close:
        mBtnClose->setVisible(true);
        mBtnClose->setEnabled(true);
        mBtnClose->setTitle(tr("Close"));
        break;
    case LoginCloseState::Hidden:
        mBtnClose->setVisible(false);
        mBtnClose->setEnabled(false);
        break;
    case LoginCloseState::Claimed:
        mBtnClose->setVisible(true);
        mBtnClose->setEnabled(false);
        mBtnClose->setTitle(tr("Draw"));
        break;
    }
}

void LoginRewardContent::onBtnClose() {
    playClick();
    // Nothing is changed here on a claim; the card waits for the reply or the error that onLoaded
    // observes.
    if (mClaimableId >= 0)
        getLoginReward2(mClaimableId);
    else
        mTarget();
}

void LoginRewardContent::_claimed() {
    const LoginReward& last = UserProxy::shared().loginReward;
    // The first match wins, so one prize is announced at most, with coins before money and money
    // before equipment. When all three are empty, the card is just refreshed.
    if (last.coin > 0)
        showAlert({.text = tr("GetCoinDesc", gTQCommaPrint(last.coin)), .onlyOneButton = true});
    else if (last.money > 0)
        showAlert({.text = tr("GetMoneyDesc", gTQCommaPrint(last.money)), .onlyOneButton = true});
    else if (last.equip)
        Framework::shared().popup("AwardEquipDialog", *last.equip);
    refresh();
    post("RefreshCornerMark");
}

Rect LoginRewardContent::shownBox() const {
    const Rect card = mCard->boundingBox(), button = mBtnClose->boundingBox();
    // Covers the card and the button from the lower bottom to the higher top: a card from 200 to
    // 700 and a button from 150 to 210 give 150 to 700, a height of 550. The x and the width are
    // the card's alone, and a hidden button still counts.
    const float bottom = std::min(card.y, button.y), top = std::max(card.top(), button.top());
    return {card.x, bottom, card.width, top - bottom};
}

void LoginRewardDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("LoginAward");
    b.member("mNodePar0", mNodePar0);
    b.member("mNodePar1", mNodePar1);
}

void LoginRewardDialog::onLoaded() {
    // Set before the card is created, since the card reads it in the refresh it runs on loading.
    LoginRewardContent::msCloseState = LoginCloseState::Close;
    Ref<LoginRewardContent> card = LoginRewardContent::create();
    if (card) {
        // The card calls this target when its button closes it, so it is set before the card is
        // shown.
        card->setTarget({this, &LoginRewardDialog::_close});
        mCard = addChild(card);
    }
    // Each holder gets its own fire; if the particle file cannot be loaded, the holders stay empty
    // and the dialog still works.
    for (Node* holder : {mNodePar0, mNodePar1})
        if (Ref<ParticleSystem> fire = ParticleSystem::create("fire.plist")) holder->addChild(fire);
}

// The next welcome dialog opens before this one goes.
void LoginRewardDialog::_close() { // NOLINT(bugprone-virtual-near-miss): not an override, as the header says
    post("PopupLoginDialog");
    close();
}

} // namespace velmora
