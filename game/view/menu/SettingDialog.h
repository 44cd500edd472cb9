// The device's switches: sounds, music, story captions, the life-potion tip and six reminders, kept in the settings
// store and written back only on Save. It also leads to linking the account.
#pragma once

#include <array>

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class CheckBox;

// The stored switches in the order that Save writes them. All but the life-potion tip store "off": a ticked box is a
// stored false.
enum class SettingSwitch {
    Sound,
    Music,
    Caption,
    PushEnergyFull,
    PushFreeLottery,
    PushFridayMeet,
    PushDailyTask,
    PushPowerFull,
    PushWorldboss,
    EatHPTip
};
inline constexpr int kSettingSwitchCount = 10;

class SettingDialog : public Dialog {
public:
    static constexpr float kBoxGap = 30; // from a title's position to its box's middle
    static constexpr float kLinkButtonY = 220;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnSave();
    void onBtnAddictionIntent();
    void onBtnRealNameRegister();
    void onBtnSwitchServer();

    CheckBox* getBox(SettingSwitch which) const { return mBoxes[static_cast<int>(which)]; }

    Button *mBtnClose = nullptr, *mBtnSave = nullptr, *mBtnSwitchServer = nullptr, *mBtnAddictionIntent = nullptr,
           *mBtnRealNameRegister = nullptr;
    Label *mTitle = nullptr, *mSoundTitle = nullptr, *mMusicTitle = nullptr, *mCaptionTitle = nullptr,
          *mEatHPTitle = nullptr, *mPushTitle = nullptr;
    Label *mPushEnergyFullTitle = nullptr, *mPushPowerFullTitle = nullptr, *mPushFreeLotteryTitle = nullptr,
          *mPushDailyTaskTitle = nullptr, *mPushWorldbossTitle = nullptr, *mPushFridayMeetTitle = nullptr;

private:
    CheckBox* _push(SettingSwitch which, Label& title);
    void _restart();

    std::array<CheckBox*, kSettingSwitchCount> mBoxes{};
};

} // namespace velmora
