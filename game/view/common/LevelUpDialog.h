// Celebrates a new player level: level, attack, defence and life before and after, with fireworks and a fanfare.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/user/UserVO.h"

namespace velmora {

class LevelUpDialog : public Dialog {
public:
    static constexpr float kValueGap = 5;

    // The player before and after; the callers pass the saved snapshot and the current player.
    static void initWithLastVo(const UserVO& last, const UserVO& current) {
        msLastVo = last;
        msCurVo = current;
    }
    static inline UserVO msLastVo, msCurVo;
    // Opens the dialog on the rise that the last reply brought (the snapshot it took, beside the player now), if it
    // raised the level. Each rise is shown once: the snapshot then catches up with the player, so that a second look
    // at the same reply, by another screen or the same one, finds nothing to show.
    static bool popupRise();

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;
    // Tells the observers before it goes, so one may open a dialog above it first.
    void onBtnClose();

    Label *mLevel = nullptr, *mAttack = nullptr, *mDefense = nullptr, *mLife = nullptr;
    Label *LevelTitle = nullptr, *BaseAtkTitle = nullptr, *BaseDefTitle = nullptr, *BaseLifeTitle = nullptr;
    Node* mNodeTitle = nullptr;
    Button* mBtnClose = nullptr;

private:
    void _showTitle();
    void _fireworksLeft();
    void _fireworksRight();
    void _burst(float x, float y);
};

} // namespace velmora
