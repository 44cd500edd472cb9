// The quit question of the back key. To hold the player back it shows the next login reward and how soon it comes.
#pragma once

#include <optional>

#include "game/core/screen/Dialog.h"
#include "game/data/tables/records/Rewards.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

// The first row, by id, whose day lies after `loginDays`; none when every reward is behind the player.
std::optional<xmlLoginReward> nextLoginReward(const std::map<int, xmlLoginReward>& rows, int loginDays);

class ExitDialog : public Dialog {
public:
    static constexpr Vec2 kRewardAt{320, 485}, kAmountAt{320, 451};

    // Set from the moment a dialog's layout has loaded until that dialog is gone.
    static inline bool msPopup = false;

    ~ExitDialog() override;

    void bind(layout::Binder& b);
    void onLoaded();

    void onBtnOK();
    void onBtnCancel();

    // The reward shown, if any.
    const std::optional<xmlLoginReward>& getReward() const { return mReward; }

    Node *mBlueLight = nullptr, *mNextNode = nullptr;
    Label *mDesc = nullptr, *mTip = nullptr;
    Button *mBtnOK = nullptr, *mBtnCancel = nullptr;

private:
    void _createReward();
    void _addPicture(const std::string& file, float scale = 1);
    void _addLabel(const std::string& text, float fontSize, Vec2 at);

    std::optional<xmlLoginReward> mReward;
};

} // namespace velmora
