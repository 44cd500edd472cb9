// Grids of picture buttons of which one stays chosen, like radio buttons: a tap highlights a button, clears the
// others and tells one callback. `TableTextView` adds a label on each button.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace velmora {

class TableView : public Layer {
public:
    // `selectItem(kNoChoice)` chooses nothing; a button with this tag clears the choice when tapped.
    static constexpr int kNoChoice = 1000;
    static constexpr int kTouchPriority = -128;
    static constexpr float kPadding = 5;

    struct Entry {
        std::string normalImage, selectedImage;
        int tag;
    };

    static Ref<TableView> create(const std::vector<Entry>& entries = {});
    static Ref<TableView> createWithArray(const std::vector<Ref<MenuItem>>& items);
    static Ref<TableView> menuWithArray(const std::vector<Ref<MenuItem>>& items) { return createWithArray(items); }

    void initWithArray(const std::vector<Ref<MenuItem>>& items);
    // The sender is the chosen button, or null when the choice was cleared.
    void setTarget(Callback<MenuItem*> callback) { target = std::move(callback); }
    void selectItem(int tag);
    void setItemPosition(int tag, Vec2 point);
    // Leaves `point` alone when no button has the tag.
    void getItemPosition(int tag, Vec2& point) const;
    void setHandlerPriority(int priority) { setTouchPriority(priority); }

    void alignItemsVertically() { alignItemsVerticallyWithPadding(kPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kPadding); }
    void alignItemsHorizontallyWithPadding(float padding);
    // The number of buttons in each row, from the top.
    void alignItemsInColumns(const std::vector<int>& counts);
    // The number of buttons in each column, from the left.
    void alignItemsInRows(const std::vector<int>& counts);

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    void setColor(Color value);
    Color getColor() const { return color; }
    void setOpacity(int value);
    int getOpacity() const { return opacity; }
    void setOpacityModifyRGB(bool) {}
    bool isOpacityModifyRGB() const { return false; }

    MenuItem* getSelectedItem() const { return selectedItem; }
    std::vector<MenuItem*> items() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override { state = 0; }

protected:
    void onExit() override;
    MenuItem* itemForTouch(const Touch& touch) const;

private:
    Color color;
    int opacity = 255;
    bool enabled = false;
    Callback<MenuItem*> target;
    int state = 0;
    MenuItem* selectedItem = nullptr;
};

class TableTextView : public TableView {
public:
    struct TextEntry {
        std::string normalImage, selectedImage;
        int tag;
        std::string text;
    };

    static Ref<TableTextView> create(const std::string& fontName, int fontSize, Color color,
                                     const std::vector<TextEntry>& entries);
    // Label i goes on button i.
    static Ref<TableTextView> createWithArray(const std::vector<Ref<MenuItem>>& items,
                                              const std::vector<Ref<Label>>& labels);

    Color getDisplayedColor() const { return getColor(); }
    int getDisplayedOpacity() const { return getOpacity(); }
    bool isCascadeColorEnabled() const { return false; }
    void setCascadeColorEnabled(bool) {}
    void updateDisplayedColor(Color) {}
    bool isCascadeOpacityEnabled() const { return false; }
    void setCascadeOpacityEnabled(bool) {}
    void updateDisplayedOpacity(int) {}
};

} // namespace velmora
