/*
 * Fills the bag's item grid anew on each refresh: the sub-tab in the static msType picks a list
 * from PropProxy, bag::ItemGrid gives the slot positions, and the scroll container takes the
 * nodes. A sub-tab tap and an observed notification both end in that same refresh. As msType is
 * static, a newly created tab opens on the sub-tab chosen last. mItems holds plain pointers to
 * children of the container, so the two are emptied and filled together.
 */
#include "game/view/prop/PItemContent.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Sound.h"
#include "game/core/screen/Dialog.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/LevelUpDialog.h"
#include "game/view/prop/BagRules.h"

namespace velmora {

LAYOUT_CLASS(PItemContent);

namespace {

// The tab lies in a state: its controls keep the state's layer, whatever dialog is open when they are made.
constexpr int kGridPriority = Dialog::kStateLayer - 2;
constexpr int kIconPriority = -1;

} // namespace

Ref<PItemContent> PItemContent::create() {
    return layout::create<PItemContent>();
}

void PItemContent::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
    b.member("mCount", mCount);
    b.member("mBtnSell", mBtnSell).text("239");
    b.member("mBtnBuy", mBtnBuy).text("Expand");
    b.member("mNoneTip", mNoneTip).text("ItemNoneTip");
    b.member("mTab1", mTabs[0]).text("MaterialLower");
    b.member("mTab2", mTabs[1]).text("Gem");
    b.member("mTab3", mTabs[2]).text("Other");
    b.member("mTopNode", mTopNode);
    b.action("onBtnSell", &PItemContent::onBtnSell);
    b.action("onBtnBuy", &PItemContent::onBtnBuy);
    b.action("onTab", &PItemContent::onTab);
}

void PItemContent::onLoaded() {
    // A single handler serves all these names, so a name added here redraws the grid with no
    // further code.
    observe(this,
            {"BuyItem", "BuyLimitItem", "ExchangeCollection", "SellProp", "UseProp", "GemFactoryGet",
             "GemFactoryBuyOri", "GemFactoryIdentify", "GemFactoryIdentifyAll"},
            &PItemContent::_onNotification);
    mScrollView->setTouchPriority(kGridPriority);
    for (Button* tab : mTabs) tab->setTouchPriority(kGridPriority);
    mCount->setVisible(false);
    refresh();
}

void PItemContent::onTab(Button& sender) {
    // The button's place in mTabs is the item kind: a tap on mTabs[2] sets msType to 2. A sender
    // outside the array changes nothing.
    const auto found = std::ranges::find(mTabs, &sender);
    if (found == mTabs.end()) return;
    msType = static_cast<int>(found - mTabs.begin());
    refresh();
}

// Neither button acts yet beyond its click.
void PItemContent::onBtnSell() {
    playClick();
}

void PItemContent::onBtnBuy() {
    playClick();
}

void PItemContent::refresh() {
    mScrollView->getContainer()->removeAllChildren();
    // The pointers went stale with the children removed above, so getItems must not keep them.
    mItems.clear();
    const std::vector<PropInfo> items = PropProxy::shared().getPropList(static_cast<ItemTType>(msType));
    // Done before the empty check, so the buttons follow msType even when the chosen kind has no
    // items.
    for (int i = 0; i < kTabs; ++i) mTabs[i]->setEnabled(i != msType);
    // An empty list shows only the tip; the last two lines of the method undo this once there are
    // items again.
    if (items.empty()) {
        mNoneTip->setVisible(true);
        mScrollView->setVisible(false);
        return;
    }
    const bag::ItemGrid grid = bag::ItemGrid::of(static_cast<int>(items.size()));
    Node* content = mScrollView->getContainer();
    mScrollView->setContainerSize({bag::ItemGrid::kWidth, grid.height});
    for (int slot = 0; slot < grid.slots; ++slot) {
        // Slots beyond the last item get a bare frame: with 7 items in a grid of 10 slots, slots 7
        // to 9 are frames and do not enter mItems.
        if (slot >= std::ssize(items)) {
            const Ref<Sprite> frame = Sprite::create("lingjian_kuang.png");
            frame->setPosition(grid.frameAt(slot));
            content->addChild(frame);
            continue;
        }
        const Ref<ItemCount> item = ItemCount::create(items[slot].id, items[slot].count, false);
        item->setPosition(grid.itemAt(slot));
        item->mIcon->setTouchPriority(kIconPriority);
        item->mIcon->mBtn->setScrollView(mScrollView);
        item->mIcon->setShowBtns(true);
        mItems.push_back(content->addChild(item));
    }
    mScrollView->scrollToTop();
    mNoneTip->setVisible(false);
    mScrollView->setVisible(true);
}

void PItemContent::_onNotification(const NotificationObserver& observer) {
    refresh();
    // Only the use of an item goes on to the level-up dialog, and only after the grid has been
    // redrawn.
    if (observer.getName() == "UseProp") LevelUpDialog::popupRise();
}

} // namespace velmora
