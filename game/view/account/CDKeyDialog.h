// Redeems a gift code. The code goes to the server as typed; what it gives is shown in an alert once it is taken.
#pragma once

#include <string>

#include "engine/Forward.h"
#include "game/core/screen/Dialog.h"

namespace engine {
class NineSlice;
class TextInput;
} // namespace engine

namespace velmora {

class CDKeyDialog : public Dialog {
public:
    static constexpr Vec2 kCodeBoxAt{335, 510};
    static constexpr Size kCodeBoxSize{360, 40};

    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override {}

    void onBtnOK();

    const std::string& getCode() const { return mCode; }

private:
    void _onExchanged();

    Label* mTitle = nullptr;
    Button *mBtnOK = nullptr, *mBtnClose = nullptr;
    Ref<NineSlice> mCodeSprite;
    TextInput* mCodeBox = nullptr;
    std::string mCode; // as typed, once its editing has ended
};

} // namespace velmora
