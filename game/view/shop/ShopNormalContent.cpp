/*
 * Shows the shop's renewing offers as a grid of rows and takes a purchase from the tap to the
 * server request. The offers live in `ShopProxy`; a row holds only its place in that list and
 * looks the offer up again when it draws or is tapped. A tap on Buy passes through the row's
 * target to `confirmPurchase`, and a confirmed one goes to `_buyItem`, which checks the list again
 * before sending. Notifications rebuild the rows, while `update` runs the countdown and asks for a
 * new list at expiry.
 */
#include "game/view/shop/ShopNormalContent.h"

#include "engine/base/World.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/shop/ShopProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"
#include "game/data/tables/records/PropTemplate.h"
#include "game/net/Checks.h"
#include "game/net/shop/ShopCommands.h"
#include "game/view/common/Renewal.h"
#include "game/view/player/PlayerClock.h"
#include "game/view/shop/ShopRules.h"

namespace velmora {

LAYOUT_CLASS(ShopBuyItem);
LAYOUT_CLASS(ShopNormalContent);

namespace {

// By cost type; honour points show the coin, as the shop has always drawn them.
constexpr const char* kCostIcons[] = {"icon_coin.png", "icon_money.png", "icon_coin.png", "icon_wb.png"};

std::vector<ShopBuyItemInfo>& offers() {
    return ShopProxy::shared().normalShop;
}

} // namespace

Ref<ShopBuyItem> ShopBuyItem::create() {
    return layout::create<ShopBuyItem>();
}

void ShopBuyItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mCurCost", mCurCost);
    b.member("mCurCostIcon", mCurCostIcon);
    b.member("mBtnBuy", mBtnBuy).text("Purchase");
    b.member("mBtnDetail", mBtnDetail);
    b.member("mNormalNode", mNormalNode);
    b.member("mNormalIcon", mNormalIcon);
    b.member("mNormalQuality", mNormalQuality);
    b.member("mNormalCount", mNormalCount);
    b.member("mSaleNode", mSaleNode);
    b.member("mSaleIcon", mSaleIcon);
    b.member("mFavorable", mFavorable);
    b.member("mNumRetainTitle", mNumRetainTitle).text("RetainCountTitle");
    b.member("mNumRetain", mNumRetain);
    b.member("mRetainTime", mRetainTime);
    b.action("onBtnBuy", &ShopBuyItem::onBtnBuy);
    b.action("onBtnDetail", &ShopBuyItem::onBtnDetail);
}

void ShopBuyItem::onLoaded() {
    // The layout's own height is kept once, because `refresh` places the name relative to it;
    // measuring from the current position instead would lower the name by `kNameDrop` at each
    // refresh.
    mNameY = mName->getPosition().y;
}

void ShopBuyItem::setData(int kind, int index) {
    mKind = kind;
    mIndex = index;
}

// Null for a kind other than 0 or a place outside the list. The pointer leads into the proxy's own
// list, so use it at once and don't keep it across a change of that list.
const ShopBuyItemInfo* ShopBuyItem::_getCurItem() const {
    const std::vector<ShopBuyItemInfo>& list = offers();
    return mKind == 0 && mIndex >= 0 && mIndex < std::ssize(list) ? &list[mIndex] : nullptr;
}

void ShopBuyItem::refresh() {
    // The sale parts are hidden before the early return below, so a row without an offer doesn't
    // show them either.
    mSaleNode->setVisible(false);
    mNormalNode->setVisible(true);
    for (Node* hidden : {static_cast<Node*>(mNumRetainTitle), static_cast<Node*>(mNumRetain),
                         static_cast<Node*>(mRetainTime), static_cast<Node*>(mFavorable)})
        hidden->setVisible(false);
    const ShopBuyItemInfo* offer = _getCurItem();
    if (!offer || offer->items.empty()) return;

    const int costType = static_cast<int>(offer->getCostType());
    // A cost type outside the icon table leaves the icon as it was.
    if (costType >= 0 && costType < std::ssize(kCostIcons)) mCurCostIcon->setImage(kCostIcons[costType]);
    mCurCost->setString(gTQCommaPrint(offer->getCurCost()));
    mCurCost->setColor(kCostColor);
    // The icon and the price are centred together on the row.
    const float width = getContentSize().width, iconWidth = mCurCostIcon->getContentSize().width;
    // Both sizes are read after the image and the text are set, since those decide them. With a
    // row 180 wide, an icon of 30 and a price of 45, the margin is (180 - 30 - 45 - 5) / 2 = 50,
    // which puts the icon's centre at 65 and the price's at 107.5.
    const float margin = (width - iconWidth - mCurCost->getContentSize().width - kCostGap) * 0.5f;
    mCurCostIcon->setPositionX(margin + iconWidth * 0.5f);
    mCurCost->setPositionX(margin + iconWidth + kCostGap + mCurCost->getContentSize().width * 0.5f);

    const ObjectCount& first = offer->items.front();
    mNormalIcon->setImage(xmlPropInfo::getIcon(first.id));
    const xmlPropInfo* info = StaticItem::shared().getPropInfo(first.id);
    // An item that the table lacks gets the frame of quality 1.
    mNormalQuality->setImage(formatText("item_quality_%d.png", info ? info->q : 1));
    mNormalCount->setString(formatText(" x%d", first.count));
    mName->setString(xmlPropInfo::getName(first.id));
    mName->setPositionY(mNameY - kNameDrop);
}

void ShopBuyItem::onBtnBuy() {
    playClick();
    if (const ShopBuyItemInfo* offer = _getCurItem()) mBuyTarget(*offer);
}

void ShopBuyItem::onBtnDetail() {
    playClick();
    if (const ShopBuyItemInfo* offer = _getCurItem()) Framework::shared().popup("BuyItemDetailDialog", *offer);
}

Ref<ShopNormalContent> ShopNormalContent::create() {
    return layout::create<ShopNormalContent>();
}

void ShopNormalContent::bind(layout::Binder& b) {
    b.member("mScrollView", mScrollView);
    b.member("mRefreshNode", mRefreshNode);
    b.member("mRefreshCost", mRefreshCost);
    b.member("mBtnRefresh", mBtnRefresh).text("Refresh");
    b.member("mTime", mTime);
    b.member("mTimeTitle", mTimeTitle).text("RefreshTime");
    b.action("onBtnRefresh", &ShopNormalContent::onBtnRefresh);
}

void ShopNormalContent::onLoaded() {
    // The observers are in place before `_requestExpired` below can send a request, so its answer
    // finds them.
    observe(this, {"RefreshShop", "GetShop", "GetSelfInfo"}, [this] { _drawList(); });
    observe(this, {"BuyItem"}, [this] {
        _drawList();
        showAlert({.text = GlobalProxy::shared().reward.getRewardStr(), .onlyOneButton = true});
    });
    mRefreshCost->setString(gTQCommaPrint(StaticShop::shared().refreshMoney));
    _drawList();
    // A list that expired before the tab opened is asked for at once, without waiting for the
    // first `update`.
    _requestExpired();
    scheduleUpdate();
}

void ShopNormalContent::_requestExpired() {
    const std::int64_t refreshAt = ShopProxy::shared().shopRefreshTime;
    // This runs on each `update`, so the renewal time itself serves as the guard: one request for
    // each value. If the list expires at 1000, the first call at or after 1000 sends and stores
    // 1000, and later calls return here. Once the proxy holds 4600, the guard no longer matches,
    // and the next request waits for that time.
    if (World::shared().now() < refreshAt || mRequestedFor == refreshAt) return;
    // The server client holds back a second one while the first awaits its answer.
    mRequestedFor = refreshAt;
    getShop();
}

void ShopNormalContent::update(float) {
    // The difference is zero or negative from expiry until a later renewal time arrives.
    showRenewal(*mTime, *mTimeTitle, static_cast<double>(ShopProxy::shared().shopRefreshTime - World::shared().now()),
                "GetShop");
    _requestExpired();
}

void ShopNormalContent::onBtnRefresh() {
    if (gCheckMoney(StaticShop::shared().refreshMoney)) refreshShop();
}

void ShopNormalContent::_drawList() {
    Node* container = mScrollView->getContainer();
    // `mRows` holds plain pointers to the container's children, so the two are emptied together.
    container->removeAllChildren();
    mRows.clear();
    // These are places in the whole list, while `i` counts cells. If the second of four offers is
    // sold out, `shown` is {0, 2, 3}: the row in cell 1 gets index 2 and so finds its own offer.
    const std::vector<int> shown = shop::shownOffers(offers());
    for (int i = 0; i < std::ssize(shown); ++i) {
        Ref<ShopBuyItem> row = ShopBuyItem::create();
        // A row that can't be created leaves its cell empty; the others keep their places.
        if (!row) continue;
        row->setData(0, shown[i]);
        row->setBuyTarget({this, &ShopNormalContent::confirmPurchase});
        row->setAnchorPoint({0, 0});
        row->setPosition(shop::offerCell(i));
        row->refresh();
        mRows.push_back(container->addChild(row));
    }
    mScrollView->setContainerSize({kContentWidth, kContentHeight});
    mScrollView->scrollToTop();
}

void ShopNormalContent::confirmPurchase(const ShopBuyItemInfo& offer) {
    // The offer is captured by value because the parameter refers to an entry of the live list,
    // which may be replaced while the question is open.
    showAlert({.text = tr("ShopBuyTip"), .onOk = {this, [this, offer] { _buyItem(offer); }}});
}

// A redraw may have changed the list since the question was asked: only the same offer at the same price is bought.
void ShopNormalContent::_buyItem(const ShopBuyItemInfo& offer) {
    const ShopBuyItemInfo* now = shop::sameOffer(offers(), offer);
    if (!now) return;
    // The price is checked against the player's means before anything is sent; a cost type other
    // than these two sends nothing.
    const int price = now->getCurCost();
    switch (now->getCostType()) {
    case CostType::Coin:
        if (gCheckCoin(price)) buyItem(now->id);
        break;
    case CostType::Money:
        if (gCheckMoney(price)) buyItem(now->id);
        break;
    default: break;
    }
}

} // namespace velmora
