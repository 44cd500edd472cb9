// Idle farming's bag: the lucky bag above the normal one, five finds to a row, with the room left, enlarging and
// collecting all into the inventory.
#pragma once

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/hook/HookProxy.h"

namespace velmora {

class SpriteHookPackage : public Dialog {
public:
    static constexpr float kHeadingGap = 218; // between the two panels: the divider and the second heading
    static constexpr float kWidth = 600;

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnExpand();
    void onBtnGet();
    void onBtnLucky();

    ScrollView* mScroll = nullptr;
    Label* mCapacity = nullptr;
    Button *mBtnExpand = nullptr, *mBtnGet = nullptr, *mBtnClose = nullptr;

private:
    void _addHeading(Node& container, Vec2 at, const std::string& key);
    void _addPanel(Node& container, HookBagType bag, float top, float height);
    void _addEmptyMessage(Node& container, HookBagType bag, float top);

    float mCentreX = 0;
};

} // namespace velmora
