// The bag's item tab: the items as a grid of five a row, in three sub-tabs (materials; gems, stones and diamonds;
// event items). A tap on an item opens its detail with the item's actions; the tab redraws on the replies that
// change the items.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace engine {
class Button;
class Label;
class ScrollView;
namespace layout {
class Binder;
}
} // namespace engine

namespace velmora {

class ItemCount;
class NotificationObserver;

class PItemContent : public Layer {
public:
    static constexpr int kTabs = 3;
    // The sub-tab, which is also the kind of item listed: 0 materials, 1 gems and stones, 2 event items.
    static inline int msType = 0;

    static Ref<PItemContent> create();

    void bind(layout::Binder& b);
    void onLoaded();
    void onTab(Button& sender);
    void onBtnSell();
    void onBtnBuy();
    void refresh();

    const std::vector<ItemCount*>& getItems() const { return mItems; }

    ScrollView* mScrollView = nullptr;
    Label *mCount = nullptr, *mNoneTip = nullptr;
    Button *mBtnSell = nullptr, *mBtnBuy = nullptr;
    std::array<Button*, kTabs> mTabs{};
    Node* mTopNode = nullptr;

private:
    void _onNotification(const NotificationObserver& observer);

    std::vector<ItemCount*> mItems;
};

} // namespace velmora
