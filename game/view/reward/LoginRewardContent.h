// The login card: six days of the login calendar around the player's login-day count, today's prize lit while it can
// be claimed, else how many days remain until the next. The login dialog and the reward centre show it.
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/scene/Layer.h"
#include "game/core/Engine.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

// What the button does while nothing can be claimed.
enum class LoginCloseState { Close = 0, Hidden = 1, Claimed = 2 };

class LoginRewardContent : public Layer {
public:
    // Set by the opener just before it makes the card.
    static inline LoginCloseState msCloseState = LoginCloseState::Close;

    static constexpr float kFirstX = 185, kColumnStep = 134, kFirstY = 494, kRowStep = 165;
    static constexpr float kDayLabelRise = 60, kAmountDrop = 34, kChestShift = 5, kPieceShift = 2;
    static constexpr float kPieceScale = 0.24f, kBlueLightScale = 0.8f, kBlueLightLow = 0.6f;
    static constexpr float kClaimDelay = 0.2f, kPulseRest = 2, kPulseTime = 0.3f, kTurnTime = 0.5f;

    static Ref<LoginRewardContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void onBtnClose();
    // Called by the button when nothing can be claimed.
    void setTarget(Callback<> target) { mTarget = std::move(target); }

    int claimableId() const { return mClaimableId; }
    // What it shows, the card and its button below it, in its own space.
    Rect shownBox() const;
    Node* cells() const { return mCells; }

    Label *mDay = nullptr, *mTip1 = nullptr, *mTip2 = nullptr, *mYouGet = nullptr;
    Sprite *mLight = nullptr, *mBlueLight = nullptr;
    Button* mBtnClose = nullptr;
    Node *mNextNode = nullptr, *mCard = nullptr;

private:
    void _claimed();

    Node* mCells = nullptr;
    int mClaimableId = -1;
    Callback<> mTarget;
};

class LoginRewardDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();

    LoginRewardContent* card() const { return mCard; }

    Label* mTitle = nullptr;
    Node *mNodePar0 = nullptr, *mNodePar1 = nullptr;

private:
    // Opens the next welcome dialog, then closes; a step of its own, not another `close`.
    void _close(); // NOLINT(bugprone-virtual-near-miss)

    LoginRewardContent* mCard = nullptr;
};

} // namespace velmora
