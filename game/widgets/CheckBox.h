// A tick box of two picture buttons, one shown at a time; a tap toggles it, clicks and tells the owner.
#pragma once

#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
}

namespace velmora {

class CheckBox : public Node {
public:
    // Unticked; unless given a priority, its buttons rank 4 ahead of the mask of the dialog that it joins.
    static Ref<CheckBox> create(const std::string& checkedImage, const std::string& uncheckedImage,
                                Callback<CheckBox&> onChange = {});

    // No sound and no callback.
    void select(bool state);
    bool getIsSelect() const { return isSelect; }
    void setTarget(Callback<CheckBox&> onChange) { target = std::move(onChange); }
    void setTouchPriority(int priority) override;
    void onEnter() override;
    // A hidden box takes no touch: its buttons are disabled too.
    void setVisible(bool visible);
    void activate() { target(*this); }

    Button* getCheckedButton() const { return checkedButton.get(); }
    Button* getUncheckedButton() const { return uncheckedButton.get(); }

private:
    void onBtnNormal();
    void onBtnSelect();
    void tapped();

    Ref<Button> uncheckedButton, checkedButton;
    Callback<CheckBox&> target;
    bool isSelect = false;
    bool ownPriority = false;
};

} // namespace velmora
