// Another player's page, the answer to "GetInfo": his panel (`OtherDetailContent`) and a button that asks him to be
// a friend. The parameter is the `OtherDetailInfo` to show.
#pragma once

#include "game/core/screen/Dialog.h"

namespace engine {
class Button;
class Label;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class OtherDetailContent;

class OtherDetailDialog : public Dialog {
public:
    void bind(layout::Binder& b);
    void onLoaded();
    void refresh() override;

    void onBtnSend();

    Button *mBtnClose = nullptr, *mBtnSend = nullptr;
    Label* mTitle = nullptr;
    OtherDetailContent* mDetail = nullptr;
};

} // namespace velmora
