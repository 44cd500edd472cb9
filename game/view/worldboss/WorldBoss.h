// The world boss: its picture and life, whether its window is open and for how long, the rest after an attack, and
// the ways to fight it, rank against it and spend its medals. The status is worked out anew every frame.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace velmora {

class MoneyIcon;
class ProgressText;

class WorldBoss : public Dialog {
public:
    static constexpr Vec2 kLifeBarAt{320, 780};
    static constexpr float kLifeFontSize = 20, kCoolDownFontSize = 24;

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    void onBtnHelp();
    void onBtnAdvFight();
    void onBtnShowList();
    void onBtnTemple();
    void onBtnFight();

    ProgressText* getLifeBar() const { return mLifeBar; }

    Button *mBtnClose = nullptr, *mBtnHelp = nullptr, *mBtnAdvFight = nullptr, *mBtnShowList = nullptr,
           *mBtnTemple = nullptr, *mBtnFight = nullptr;
    MoneyIcon* mMoneyIcon = nullptr;
    Node *mShowBoss = nullptr, *mKillerNode = nullptr;
    Label *mKillerTitle = nullptr, *mBeginTime = nullptr, *mKillerName = nullptr, *mFightTime = nullptr,
          *mBossName = nullptr;

private:
    void _refreshBoss();
    void _refreshStatus();
    // In a rest, the offer to end it; false when there is none to end.
    bool _offerToEndRest();

    ProgressText* mLifeBar = nullptr;
};

} // namespace velmora
