// After a lost fight in a normal stage: what the run has gathered, and four ways on: revive, take the spoils for gems,
// give up, or give up and start the stage again.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/view/tower/dialogs/StageSummary.h"

namespace velmora {

class MoneyIcon;

class DlgTowerFailed : public Dialog {
public:
    // Where giving up leads.
    enum class WayOut { StageList = 0, SameStage = 3 };

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnCancel();
    void onBtnGet();
    void onBtnContinue();
    void onBtnDoAgain();
    void _goIntensify();

private:
    void onGaveUp();
    void onPaidSpoils();
    void onRevived();

    StageSummary mSummary;
    WayOut mWayOut = WayOut::StageList;
    Label* mLoseTips = nullptr;
    Button *mBtnCancel = nullptr, *mBtnGet = nullptr, *mBtnContinue = nullptr, *mBtnDoAgain = nullptr;
    MoneyIcon *mMoneyGet = nullptr, *mMoneyContinue = nullptr;
};

} // namespace velmora
