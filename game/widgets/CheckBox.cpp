/*
 * Toggles between two buttons, of which one at a time is a child of the box. A tap on either
 * reaches tapped, which clicks, swaps them through select and then calls the owner's callback. The
 * box holds references to both, so the one taken out lives on.
 */
#include "game/widgets/CheckBox.h"

#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/Dialog.h"

namespace velmora {
namespace {

constexpr int kLeadOverMask = 4;

} // namespace

Ref<CheckBox> CheckBox::create(const std::string& checkedImage, const std::string& uncheckedImage,
                               Callback<CheckBox&> onChange) {
    auto box = make<CheckBox>();
    box->uncheckedButton = Button::create(uncheckedImage, {box.get(), &CheckBox::onBtnNormal});
    box->checkedButton = Button::create(checkedImage, {box.get(), &CheckBox::onBtnSelect});
    // The unticked picture sets the size for both, so the box does not jump when toggled.
    const Size size = box->uncheckedButton->getContentSize();
    for (Button* button : {box->uncheckedButton.get(), box->checkedButton.get()}) {
        button->setPreferredSize(size);
        button->setPosition(size.center());
        button->setZoomOnTouchDown(false);
    }
    box->setContentSize(size);
    box->setAnchorPoint({0.5f, 0.5f});
    box->target = std::move(onChange);
    box->addChild(box->uncheckedButton);
    return box;
}

// Asked where it joins, not where it is made, so that a box built under a newer dialog still ranks by its own.
void CheckBox::onEnter() {
    if (ownPriority) return;
    const int priority = Dialog::priorityAhead(*this, kLeadOverMask);
    uncheckedButton->setTouchPriority(priority);
    checkedButton->setTouchPriority(priority);
}

void CheckBox::select(bool state) {
    isSelect = state;
    Button* shown = state ? checkedButton.get() : uncheckedButton.get();
    Button* gone = state ? uncheckedButton.get() : checkedButton.get();
    // The button leaving may be the one whose tap is being handled, so it is removed without
    // cleanup and can be added again later. The parent checks make a repeated select with the same
    // state harmless.
    if (gone->getParent() == this) gone->removeFromParent(Cleanup::No);
    if (shown->getParent() != this) addChild(Ref<Button>(shown));
}

// Marks the priority as chosen by the owner, so onEnter no longer replaces it.
void CheckBox::setTouchPriority(int priority) {
    ownPriority = true;
    uncheckedButton->setTouchPriority(priority);
    checkedButton->setTouchPriority(priority);
}

void CheckBox::setVisible(bool visible) {
    Node::setVisible(visible);
    uncheckedButton->setEnabled(visible);
    checkedButton->setEnabled(visible);
}

void CheckBox::onBtnNormal() {
    tapped();
}

void CheckBox::onBtnSelect() {
    tapped();
}

void CheckBox::tapped() {
    playClick();
    // Toggled before the callback, so getIsSelect already gives the new state there.
    select(!isSelect);
    activate();
}

} // namespace velmora
