// Idle farming's log: each find is told in colour when its time comes and goes into the farming bag, with the
// lucky hours counting down above it. It redraws every frame from the farming state.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/hook/HookProxy.h"

namespace velmora {

class RichTextField;

// The offer of lucky hours, two or twenty-four, that the log and the bag both make. Its choices end with `owner`.
void offerLuckyDrop(const Node& owner);

class SpriteHook : public Dialog {
public:
    static constexpr Size kLogSize{580, 600};
    static constexpr Vec2 kLogAt{35, 205};
    static constexpr float kLogFontSize = 22;

    void bind(layout::Binder& b);
    void onLoaded();
    void update(float seconds) override;

    void onBtnHelp();
    void onBtnBag();
    void onBtnLucky();

    RichTextField* getLog() const { return mLog; }

    Button *mBtnClose = nullptr, *mBtnHelp = nullptr, *mBtnBag = nullptr, *mBtnLucky = nullptr;
    Label *mLuckyTitle = nullptr, *mLuckyTime = nullptr;
    Sprite* mBagFull = nullptr;

private:
    // Tells one event. `adding` also puts its find into the bag.
    void _writeEvent(const HookEventInfo& event, bool adding);
    void _showWait(std::int64_t serverNow);
    void _showLucky();

    RichTextField* mLog = nullptr;
    HookEventInfo mCurEvent; // the first pending one, as last seen; its time is 0 until there was one
    bool mFirstCountDown = true;
    std::int64_t mShownWait = -1;
};

} // namespace velmora
