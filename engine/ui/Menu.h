// Picture buttons that come before most other controls: their priority is -128 unless an ancestor hands one down.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

class MenuItem : public Button {
public:
    static Ref<MenuItem> create(const std::string& image, const std::string& pressed, Callback<Button&> handler = {});
    MenuItem();

protected:
    int defaultTouchPriority() const override { return kMenuTouchPriority; }
};

// Holds items, and gives them one priority.
class Menu : public Layer {
public:
    static Ref<Menu> create() { return make<Menu>(); }

    void setTouchPriority(int priority) override;
    void setEnabled(bool enabled);

protected:
    int defaultTouchPriority() const override { return kMenuTouchPriority; }
};

} // namespace engine
