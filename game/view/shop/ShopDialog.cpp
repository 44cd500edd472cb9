/*
 * Shows the shop's material and sale pages, one at a time, and the name and description of an
 * offered item. The chosen tab is kept in the static `msCurTab`, from which `refresh` builds the
 * page; `onLoaded` sets the tab but builds nothing itself.
 */
#include "game/view/shop/ShopDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/data/player/shop/Offers.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/view/shop/ShopNormalContent.h"
#include "game/view/shop/ShopSaleContent.h"

namespace velmora {

LAYOUT_CLASS(ShopDialog);
LAYOUT_CLASS(BuyItemDetailDialog);

void ShopDialog::bind(layout::Binder& b) {
    b.member("mContainer", mContainer);
    b.member("mBtnClose", mBtnClose);
    b.member("mTab1", mTab1).text("MaterialShop");
    b.member("mTab2", mTab2).text("SaleShop");
    b.action("onTab1", &ShopDialog::onTab);
    b.action("onTab2", &ShopDialog::onTab);
    b.action("onBtnClose", [this] { close(); });
}

void ShopDialog::onLoaded() {
    msCurTab = ShopTab::Material;
}

void ShopDialog::onCleanup() {
    // The static tab outlives the dialog, so it is put back here as well as on loading.
    msCurTab = ShopTab::Material;
    Dialog::onCleanup();
}

void ShopDialog::refresh() {
    // The old page is dropped whole, so its state does not survive a change of tab.
    mContainer->removeAllChildren();
    const bool material = msCurTab == ShopTab::Material;
    Ref<Node> content = material ? Ref<Node>(ShopNormalContent::create()) : Ref<Node>(ShopSaleContent::create());
    mContent = content ? mContainer->addChild(content) : nullptr;
    // The open tab's button is disabled, which is how a tab shows that it is chosen.
    mTab1->setEnabled(!material);
    mTab2->setEnabled(material);
}

void ShopDialog::onTab(Button& tab) {
    // Any other sender would otherwise be taken for the sale tab.
    if (&tab != mTab1 && &tab != mTab2) return;
    playClick();
    msCurTab = &tab == mTab1 ? ShopTab::Material : ShopTab::Sale;
    refresh();
}

void BuyItemDetailDialog::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDesc", mDesc);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &BuyItemDetailDialog::onBtnClose);
}

void BuyItemDetailDialog::refresh() {
    const ShopBuyItemInfo* offer = getUserData().get<ShopBuyItemInfo>();
    // Without an offer the labels keep their text; `front()` below needs at least one item.
    if (!offer || offer->items.empty()) return;
    mName->setString(xmlPropInfo::getName(offer->items.front().id));
    mDesc->setString(xmlPropInfo::getDesc(offer->items.front().id));
}

} // namespace velmora
