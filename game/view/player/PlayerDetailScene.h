// The own player page: a frame with a title and a close button around the scroll view that holds the sheet
// (`PlayerDetailContent`). It opens from one's own avatar or the header bar, with no parameter.
#pragma once

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class PlayerDetailScene : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();

    ScrollView* mScrollView = nullptr;
    Button* mBtnClose = nullptr;
    Label* mTitle = nullptr;
};

} // namespace velmora
