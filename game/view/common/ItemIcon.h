// The shared small views of one item: its icon in the quality frame (a tap opens its detail), the icon with a count,
// and the picture of an arena honour title.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Forward.h"
#include "engine/scene/Node.h"
#include "game/core/Engine.h"

namespace velmora {

// An amount with thousands separators as the digits of "diamonds_number.png" draw them: its twelfth glyph, after "9"
// and ":", is ";", the comma. The item icons' values and the gem packs are written so.
std::string amountDigits(std::int64_t amount);

class ItemIcon : public Node {
public:
    static constexpr int kEmpty = -1;
    static constexpr float kValueScale = 0.8f;

    static Ref<ItemIcon> create(int id, bool gray);

    void bind(layout::Binder& b);
    // `kEmpty` leaves an untappable slot with its frame; any other id draws the item.
    void setInfo(int id, bool gray);
    // Draws the item. An id that the item table does not know shows the first quality's frame alone.
    void setGray(bool gray);
    void setTouch(bool touch);
    void setTouchPriority(int priority) override;
    void setShowBtns(bool show) { showBtns = show; }
    int getID() const { return itemId; }
    bool isGray() const { return gray; }

    void onBtn();

    Button* mBtn = nullptr;
    Sprite *mIcon = nullptr, *mQuality = nullptr;
    Node* mNodeValue = nullptr;
    ColorLayer* mMask = nullptr;

private:
    int itemId = kEmpty;
    bool gray = false;
    bool showBtns = false;
};

class ItemCount : public Node {
public:
    static Ref<ItemCount> create(int id, int count, bool gray);

    void bind(layout::Binder& b);
    void setInfo(int id, int count, bool gray);
    void setCount(int n);
    // Shows the text; the number stays.
    void setCount(const std::string& text);
    int getCount() const { return count; }

    ItemIcon* mIcon = nullptr;
    Label* mCount = nullptr;

private:
    int count = 0;
};

class CreditIcon : public Node {
public:
    void bind(layout::Binder& b);
    // A level below 1 shows no picture.
    void setInfo(int level);
    int getLevel() const { return level; }

    Node* mBaseNode = nullptr;
    Sprite* mIcon = nullptr;
    Button* mBtn = nullptr;

private:
    int level = 0;
};

} // namespace velmora
