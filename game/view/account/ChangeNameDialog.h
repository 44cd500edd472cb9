// A new name for the player. The first change is free, every later one costs more gems; the dialog closes once the
// server has taken the name.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace engine {
class NineSlice;
class TextInput;
} // namespace engine

namespace velmora {

class ChangeNameDialog : public Dialog {
public:
    static constexpr int kLongestName = 8;
    static constexpr Vec2 kNameBoxAt{335, 510};
    static constexpr Size kNameBoxSize{360, 40};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnChange();

    const std::string& getName() const { return mName; }

private:
    Label *mNameTitle = nullptr, *mFirstTitle = nullptr, *mMoney = nullptr;
    Button *mBtnChange = nullptr, *mBtnClose = nullptr;
    Ref<NineSlice> mNameSprite;
    Sprite* mMoneyIcon = nullptr;
    TextInput* mNameBox = nullptr;
    std::string mName; // as typed, once its editing has ended
};

} // namespace velmora
