// Small pictures with a number: the red or green count badge, the currency icon with an amount, and a grey sprite.
#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "game/core/Engine.h"

namespace engine {
class Label;
}

namespace velmora {

// A dot with a number on it, from "Count.layout". Callers show and hide it.
class Count : public Node {
public:
    static constexpr int kMostShown = 9;

    // The owner is not used: the layout binds to the badge itself.
    static Ref<Node> create(const Node* owner);
    static Ref<Count> create() { return make<Count>(); }

    void bind(layout::Binder& b);
    // "9+" above 9.
    void setCount(int n);
    // Shown with that number while it is above 0, else hidden.
    void showNumber(int n);
    void setRed();
    void setGreen();

    Sprite* mBg = nullptr;
    Label* mCount = nullptr;
};

enum class MoneyType { Coin = 1, Gem = 2 };

// A currency picture with an amount after it; screens' layouts embed it as "MoneyIcon".
class MoneyIcon : public Node {
public:
    static constexpr float kGap = 5;

    void bind(layout::Binder& b);
    // Any other value keeps the picture.
    void setType(int type);
    void setType(MoneyType type) { setType(static_cast<int>(type)); }
    // With thousands separators.
    void setCount(int n);
    int getCount() const { return count; }
    // Centres [icon][gap][amount] as one group on x.
    void setMoneyPosX(float x);
    // The node's content size is kept at half of the icon and the amount, beside each other.
    void updateContentSize();

    Sprite* mIcon = nullptr;
    Label* mCount = nullptr;

private:
    int count = 0;
};

// A sprite drawn in shades of grey; its colour and opacity leave its look alone.
class KVGraySprite : public Sprite {
public:
    // Null when the picture cannot be loaded.
    static Ref<KVGraySprite> create(const std::string& file);
};

} // namespace velmora
