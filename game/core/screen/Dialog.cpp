/*
 * Carries a dialog from its touch layer at construction, through opening over a mask and a single
 * fill, to its removal.
 */
#include "game/core/screen/Dialog.h"

#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/Mask.h"

namespace velmora {

int Dialog::layerOf(const Node* node) {
    const auto* dialog = dynamic_cast<const Dialog*>(node);
    if (!dialog && node) dialog = node->findAncestor<Dialog>();
    return dialog ? dialog->mLayer : kStateLayer;
}

Dialog::Dialog() {
    // With mLayer -18 the controls get -23, between this mask and the next one at -26.
    setChildTouchPriority(mLayer - kControlLead);
}

void Dialog::popup() {
    const Ref<Node> container = Node::create();
    container->addChild(Mask::create(msDialogOpacity, mLayer));
    container->addChild(Ref(this));
    mContainer = container.get();
    Framework::shared().getLayerDialog()->addChild(container);
    // A dialog closed while being added is not filled.
    if (!mClosed) fill();
}

void Dialog::fill() {
    if (!std::exchange(mFilled, true)) refresh();
}

void Dialog::close() {
    // Set first, so a nested call returns at once.
    if (std::exchange(mClosed, true)) return;
    Framework::shared().removeDialog(this);
    msDialogOpacity = kMaskOpacity;
    (mContainer ? mContainer : this)->removeFromParent();
}

void Dialog::onBtnClose() {
    playClick();
    close();
}

} // namespace velmora
