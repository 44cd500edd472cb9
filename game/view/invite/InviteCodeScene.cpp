/*
 * Runs the invitation screen: a player enters a friend's code once, shares their own, and collects
 * a rebate from those they invited. The buttons send requests and leave the labels alone; the
 * replies come back as notifications, whose observers tell the amount gained and call `refresh`.
 * `refresh` reads everything from `UserProxy` and the static tables and can run at any time after
 * `onLoaded` has made the code box.
 */
#include "game/view/invite/InviteCodeScene.h"

#include "engine/layout/Layout.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/platform/Bridge.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/NetController.h"
#include "game/net/social/FriendCommands.h"
#include "game/view/common/UserInfo.h"
#include "game/view/friend/FriendRules.h"
#include "game/view/home/MainMenu.h"

namespace velmora {

LAYOUT_CLASS(InviteCodeScene);

namespace {

constexpr Color kPlaceholderColor{255, 255, 255};

void placeAfter(Label* value, const Label* title) {
    // The title's text has to be set first, since its width counts: a title at x 40 that is 120
    // wide puts the value at 160 plus `kValueGap`.
    value->setPositionX(title->getPosition().x + title->getContentSize().width + InviteCodeScene::kValueGap);
}

void tellAmount(std::string_view key, int amount) {
    showAlert({.text = tr(key, gTQCommaPrint(amount)), .onlyOneButton = true});
}

} // namespace

// A caption "Hi", a link L and a code C give "Hi Download link is: L  My Code is: C". The caption
// is joined on outside `formatText`, so a percent sign in a translation is not read as a format.
std::string inviteShareText(const std::string& caption, const std::string& link, const std::string& code) {
    // The literals stay English in every language.
    return caption + formatText(" Download link is: %s", link) + formatText("  My Code is: %s", code);
}

void InviteCodeScene::bind(layout::Binder& b) {
    // Titles and buttons get their fixed texts here by key. The labels for values are bound
    // without one, and `refresh` fills them.
    b.member("mTitle", mTitle).text("InviteFriend");
    b.member("mFriendCodeTitle", mFriendCodeTitle).text("FriendCodeTitle");
    b.member("mFriendCodeLayer", mFriendCodeLayer);
    b.member("mFriendFid", mFriendFid);
    b.member("mRewardTitle", mRewardTitle).text("AwardTitle");
    b.member("mReward", mReward);
    b.member("mSelfCodeTitle", mSelfCodeTitle).text("YouCodeTitle");
    b.member("mSelfCode", mSelfCode);
    b.member("mServerTitle", mServerTitle).text("ServerTitle");
    b.member("mServer", mServer);
    b.member("mInvitedTitle", mInvitedTitle).text("Invited");
    b.member("mInvited", mInvited);
    b.member("mPaidTitle", mPaidTitle).text("Paid");
    b.member("mPaid", mPaid);
    b.member("mRechargeTitle", mRechargeTitle).text("Rebate");
    b.member("mTotalTitle", mTotalTitle).text("TotalRecharge");
    b.member("mTotal", mTotal);
    b.member("mNewTitle", mNewTitle).text("NewRecharge");
    b.member("mNew", mNew);
    b.member("mTipTitle", mTipTitle).text("Tip");
    b.member("mTip", mTip).text("InviteTip");
    b.member("mBtnConfirm", mBtnConfirm).text("OK");
    b.member("mBtnShare", mBtnShare).text("Share");
    b.member("mBtnReceive", mBtnReceive).text("Draw");
    b.member("mBtnBack", mBtnBack);
    b.member("mRectBg1", mRectBg1);
    b.member("mRectBg2", mRectBg2);
    b.member("mRectBg3", mRectBg3);
    b.member("mUserInfo", mUserInfo);
    b.member("mMainMenu", mMainMenu);
    b.action("onBtnConfirm", &InviteCodeScene::onBtnConfirm);
    b.action("onBtnShare", &InviteCodeScene::onBtnShare);
    b.action("onBtnReceive", &InviteCodeScene::onBtnReceive);
    b.action("onBtnBack", &InviteCodeScene::onBtnBack);
}

void InviteCodeScene::onLoaded() {
    observe(this, {"SetParentFid"}, [this] {
        // This amount is the fixed reward from the static table, while the rebate below brings its
        // own amount with the notification, as an int in its object.
        tellAmount("GetCoinDesc", StaticGlobal::shared().invite.reward);
        refresh();
    });
    observe(this, {"DrawSubRebate"}, [this](const NotificationObserver& seen) {
        tellAmount("GetMoneyDesc", seen.getObject().as<int>());
        refresh();
    });
    observe(this, {"GetSelfInfo", "Async"}, &InviteCodeScene::refresh);

    // The code box is made here and not in the layout, so it has to exist before the first
    // `refresh`, which uses it without a test.
    mCodeBox = mFriendCodeLayer->addChild(TextInput::create(kCodeBoxSize, NineSlice::create("blank.png")));
    mCodeBox->setName("mCodeBox");
    mCodeBox->setAnchorPoint({0.5f, 0.5f});
    // `kCodeBoxAt` is given in the scene's coordinates; the layer's position is taken off because
    // the box is the layer's child.
    mCodeBox->setPosition(kCodeBoxAt - mFriendCodeLayer->getPosition());
    // Once is enough: the place depends on the title's width and not on the value that `refresh`
    // writes later.
    placeAfter(mSelfCode, mSelfCodeTitle);
    placeAfter(mServer, mServerTitle);
    if (GlobalProxy::shared().rateUrl.empty()) {
        mBtnShare->setVisible(false);
        mBtnShare->setEnabled(false);
    }
    refresh();
    // Asked for last, when the observers are registered and the screen already shows the numbers
    // held so far.
    NetController::shared().async(0, 1);
}

void InviteCodeScene::refresh() {
    const UserProxy& users = UserProxy::shared();
    const std::string& parent = users.user.parentFid;
    // A set `parentFid` means that a friend's code was accepted. The box and the confirm button
    // then give way to a label with that code. Both cases set every one of these switches, as the
    // same screen goes from one to the other when "SetParentFid" arrives.
    const bool named = !parent.empty();
    mFriendCodeLayer->setVisible(!named);
    mCodeBox->setVisible(!named);
    mCodeBox->setTouchEnabled(!named);
    mBtnConfirm->setEnabled(!named);
    mFriendFid->setVisible(named);
    if (named) {
        mFriendFid->setString(formatText("%s%s", tr("FriendCodeTitle"), parent));
    } else {
        mReward->setString(gGetBigNumberString(StaticGlobal::shared().invite.reward));
        mCodeBox->setPlaceholder({});
        mCodeBox->setPlaceholderColor(kPlaceholderColor);
    }
    mSelfCode->setString(users.getSelfInviteCode());
    // The lookup gives null for a server it does not know, and the label is then left blank.
    const ServerInfo* server = users.getServer(users.serverId);
    mServer->setString(server ? server->name : std::string());
    mInvited->setString(formatText("%d", users.subCount));
    mPaid->setString(formatText("%d", users.subVipCount));
    mTotal->setString(gTQCommaPrint(users.subRebate));
    mNew->setString(gTQCommaPrint(users.subRebateRemainder));
    // Any remainder enables the button, even one below the least amount. With a minimum of 100 and
    // 30 to draw, a tap is answered by `onBtnReceive` with the reason, where a disabled button
    // would tell nothing.
    mBtnReceive->setEnabled(users.subRebateRemainder > 0);
}

// The code goes out as typed, with its server's prefix; only its last nine digits are compared with the own.
void InviteCodeScene::onBtnConfirm() {
    playClick();
    const std::string& code = mCodeBox->getText();
    // `friendCodeRefusal` returns the key of the reason, or an empty text when the code may be
    // sent. After sending, the box stays as it is until the reply makes `refresh` hide it.
    if (const std::string_view refusal = friendCodeRefusal(code, UserProxy::shared().user.fid); !refusal.empty())
        return showToast(tr(refusal));
    setParentFid(code);
}

void InviteCodeScene::onBtnReceive() {
    playClick();
    const int least = StaticGlobal::shared().invite.minRebate;
    // The minimum itself is enough: with a minimum of 100, 99 is refused and 100 is sent. The
    // amount drawn is told only when "DrawSubRebate" arrives.
    if (UserProxy::shared().subRebateRemainder < least)
        return showAlert({.text = tr("InviteGetTip", gTQCommaPrint(least)), .onlyOneButton = true});
    drawSubRebate();
}

void InviteCodeScene::onBtnShare() {
    playClick();
    bridge::share("", "Play with me!",
                  inviteShareText(tr("FBFeedCaption1_TQ"), GlobalProxy::shared().storeUrl,
                                  UserProxy::shared().getSelfInviteCode()));
}

void InviteCodeScene::onBtnBack() {
    playClick();
    Framework::shared().changeToLastState();
}

} // namespace velmora
