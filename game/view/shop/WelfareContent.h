// The monthly card tab of the store: whether the card runs and for how many days, what it has paid so far, and a way
// to start it, which is buying gems.
#pragma once

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

class WelfareContent : public Node {
public:
    static constexpr int kSecondsADay = 86400;
    static constexpr Color kExpired{255, 0, 0}, kRunning{255, 255, 255};

    static Ref<WelfareContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh();
    void onBtnActive();

    Sprite* mWelfareFlag = nullptr;
    Label *mLeftTitle = nullptr, *mLeft = nullptr, *mInactive = nullptr, *mReceivedTitle = nullptr,
          *mReceivedTimes = nullptr, *mReceivedMoney = nullptr, *mDescTitle = nullptr, *mDesc = nullptr;
    Button* mBtnActive = nullptr;
};

// The days line of a running card: whole days, but never 0 while it runs; the word follows the number shown.
struct CardDays {
    int days;
    bool plural;
};
CardDays cardDays(int secondsLeft);

} // namespace velmora
