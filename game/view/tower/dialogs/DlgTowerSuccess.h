// After the exit of a normal stage: what the run earned, the experience bar running up to the new level (a level-up
// dialog at each level passed), the offer to befriend a stranger helper, news of a feature the level opens, and the
// ways on: back, the same stage again, or the next one.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/user/UserVO.h"
#include "game/view/tower/dialogs/StageSummary.h"

namespace velmora {

class ProgressText;

class DlgTowerSuccess : public Dialog {
public:
    // What the dialog tells once the level-up and add-helper dialogs are done.
    enum Promotion : int {
        kNone = 0,
        kAddHelper = 1,
        kPvp = 2,
        kTrain = 3,
        kTech = 4,
        kProficiency = 5,
        kElite = 6,
        kRefine = 7,
        kRecast = 9,
        kAutoRun = 10,
    };
    // The promotion that reaching `level` brings, by the tables; kNone for most levels.
    static Promotion promotionAt(int level);
    // The experience added in a frame of `seconds`: a whole level a second, and at least 1.
    static int expStep(float seconds, int levelFill);

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    void update(float seconds) override;

    void _startAddExp() { mAddingExp = true; }
    void _finishAddExp() { mExpDone = true; }
    void _finishAddFriend();
    void _jumpToPacket();

    void onBtnClose();
    void onBtnDoAgain();
    void onBtnNext();

    const UserVO& getShownUser() const { return mShown; }
    bool isExpDone() const { return mExpDone; }
    int getPromotion() const { return mPromotion; }

private:
    void onLevelUpClosed();
    void showButtons();
    // False when the player is sent to the bag first.
    bool leavingChecks();

    StageSummary mSummary;
    UserVO mShown, mBefore;
    bool mAddingExp = false, mExpDone = false, mPaused = false, mButtonsShown = false;
    int mPromotion = kNone;
    ProgressText* mExpBar = nullptr;
    Label* mLevel = nullptr;
    Button *mBtnClose = nullptr, *mBtnDoAgain = nullptr, *mBtnNext = nullptr;
};

} // namespace velmora
