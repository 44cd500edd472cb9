// A drop-down list: a head row that shows the choice, and labelled rows below it while the list is open.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace velmora {

// A picture item with an optional label in its middle.
class ToggleItem : public MenuItem {
public:
    static Ref<ToggleItem> create(const std::string& normalImage, const std::string& selectedImage,
                                  Callback<Button&> handler = {});
    // Replaces the earlier label.
    void addLabel(const std::string& text, const std::string& fontName, float fontSize, Color color);
    Label* getLabel() const { return label; }

private:
    Label* label = nullptr;
};

class ComboBox : public Layer {
public:
    static constexpr int kOpenTouchPriority = kMenuTouchPriority - 1; // ahead of every menu
    static constexpr const char* kClickSound = "sound/snd_btn_02.ogg";

    static Ref<ComboBox> create(const std::string& headNormalImage, const std::string& headSelectedImage,
                                const std::string& itemNormalImage, const std::string& itemSelectedImage,
                                int headLabelX);

    void addItem(const std::string& text, int tag);
    // No row with the tag clears the choice. No callback.
    void selectItem(int tag);
    int getCurTag() const { return curTag; }
    void setCurTag(int tag) { curTag = tag; }
    // Told of the chosen row before the choice changes.
    void setTarget(Callback<ToggleItem&> callback) { target = std::move(callback); }
    void openList(bool open);
    bool isListOpen() const { return isOpen; }

    ToggleItem* getHead() const { return head; }
    const std::vector<ToggleItem*>& getItems() const { return items; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { setTouchEnabled(false); }

private:
    void refreshList();
    void onBtnMenu(Button& sender);
    void placeLabel(ToggleItem& item, const std::string& text) const;

    std::string itemNormalImage, itemSelectedImage;
    int headLabelX = 0;
    std::string fontName = "Linux Libertine.ttf";
    float fontSize = 24;
    Color fontColor{255, 255, 255};
    Menu* menu = nullptr;
    ToggleItem* head = nullptr;
    std::vector<ToggleItem*> items;
    Callback<ToggleItem&> target;
    bool isOpen = false;
    ToggleItem* touchInMenu = nullptr; // the row that the running touch began on
    int curTag = -1;
};

} // namespace velmora
