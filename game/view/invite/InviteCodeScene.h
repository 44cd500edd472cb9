// The invite screen: the player's own code and server to pass on, the entry of the code of whoever invited the player
// (once, for coins), the counters of the players invited and the rebate from their purchases, drawn as gems.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class NineSlice;
class TextInput;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class MainMenu;
class UserInfo;

class InviteCodeScene : public Layer {
public:
    static constexpr Size kCodeBoxSize{280, 40};
    static constexpr Vec2 kCodeBoxAt{255, 710};
    static constexpr float kValueGap = 5;

    void bind(layout::Binder& b);
    void onLoaded();

    void refresh();
    void onBtnConfirm();
    void onBtnReceive();
    void onBtnShare();
    void onBtnBack();

    Label *mTitle = nullptr, *mFriendCodeTitle = nullptr, *mFriendFid = nullptr, *mRewardTitle = nullptr,
          *mReward = nullptr, *mSelfCodeTitle = nullptr, *mSelfCode = nullptr, *mServerTitle = nullptr,
          *mServer = nullptr, *mInvitedTitle = nullptr, *mInvited = nullptr, *mPaidTitle = nullptr, *mPaid = nullptr,
          *mRechargeTitle = nullptr, *mTotalTitle = nullptr, *mTotal = nullptr, *mNewTitle = nullptr, *mNew = nullptr,
          *mTipTitle = nullptr, *mTip = nullptr;
    Node* mFriendCodeLayer = nullptr;
    Button *mBtnConfirm = nullptr, *mBtnShare = nullptr, *mBtnReceive = nullptr, *mBtnBack = nullptr;
    NineSlice *mRectBg1 = nullptr, *mRectBg2 = nullptr, *mRectBg3 = nullptr;
    TextInput* mCodeBox = nullptr;
    UserInfo* mUserInfo = nullptr;
    MainMenu* mMainMenu = nullptr;
};

// The text that the share sheet carries: the caption, the download link and the player's code.
std::string inviteShareText(const std::string& caption, const std::string& link, const std::string& code);

} // namespace velmora
