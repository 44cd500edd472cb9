/*
 * Fills one shop card from an offer and sends the purchase for it. create() copies the offer into
 * the card and then draws it, and later taps work from that copy, so a changed offer needs a new
 * card. A buy tap compares the price with the balance of the offer's currency, then sends a shop
 * command or shows why it cannot. A detail tap hands the offer to the dialog at the end, which
 * names and describes the same first item.
 */
#include "game/view/pointshop/ChallengeBuyItem.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Checks.h"
#include "game/net/NetErrors.h"
#include "game/net/shop/ShopCommands.h"
#include "game/net/social/RankCommands.h"

namespace velmora {

LAYOUT_CLASS(ChallengeBuyItem);
LAYOUT_CLASS(ChallengeBuyItemDetailDialog);

namespace {

constexpr float kCostGap = 5;
constexpr Color kCostColor{255, 255, 255};
constexpr int kFirstQuality = 1;

// Id 0 stands for an empty bundle, so callers can look up a name or icon without testing the list
// first.
int firstItem(const PvpBuyItemInfo& offer) {
    return offer.items.empty() ? 0 : offer.items.front().id;
}

} // namespace

// Coins have no case of their own: CostType::Coin gets its picture from the default branch.
const char* costPicture(CostType type) {
    switch (type) {
    case CostType::Money: return "icon_money.png";
    case CostType::PvpCoin: return "icon_ash.png";
    case CostType::WbCoin: return "icon_wb.png";
    default: return "icon_coin.png";
    }
}

Ref<ChallengeBuyItem> ChallengeBuyItem::create(const PvpBuyItemInfo& offer) {
    Ref<ChallengeBuyItem> row = layout::create<ChallengeBuyItem>();
    // The copy has to be in place before refresh(), which reads price, currency and item from
    // mOffer.
    row->mOffer = offer;
    row->setUserData(offer.id);
    row->refresh();
    return row;
}

void ChallengeBuyItem::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mCurCostIcon", mCurCostIcon);
    b.member("mCurCost", mCurCost);
    b.member("mBtnBuy", mBtnBuy).text("Purchase");
    b.member("mBtnDetail", mBtnDetail);
    b.member("mItemNode", mItemNode);
    b.member("mItemIcon", mItemIcon);
    b.member("mItemQuality", mItemQuality);
    b.member("mItemCount", mItemCount);
    b.member("mPackNode", mPackNode);
    b.member("mPackIcon", mPackIcon);
    b.member("mCoinNode", mCoinNode);
    b.member("mCoinCount", mCoinCount);
    b.action("onBtnBuy", &ChallengeBuyItem::onBtnBuy);
    b.action("onBtnDetail", &ChallengeBuyItem::onBtnDetail);
}

// Icon and price stand together in the middle of the card.
void ChallengeBuyItem::refresh() {
    // Text and picture are set before the widths are read below, since the centring depends on
    // both.
    mCurCost->setString(gTQCommaPrint(mOffer.getCurCost()));
    mCurCost->setColor(kCostColor);
    mCurCostIcon->setTexture(costPicture(mOffer.costType));
    // The icon's width is multiplied by its scale to get the width it takes on the card. With a
    // card of 192, an icon of 30 and a price of 57, the margin is (192 - 30 - 57 - 5) / 2 = 50, so
    // the icon is placed at 65 and the price starts at 85.
    const float width = getContentSize().width, icon = mCurCostIcon->getContentSize().width * mCurCostIcon->getScaleX();
    const float margin = (width - icon - mCurCost->getContentSize().width - kCostGap) * 0.5f;
    mCurCostIcon->setPositionX(margin + icon * 0.5f);
    // Anchored at its left edge, the label can be placed by where the text begins, whatever its
    // length.
    mCurCost->setAnchorPoint({0, 0.5f});
    mCurCost->setPositionX(margin + icon + kCostGap);
    mPackNode->setVisible(false);
    mCoinNode->setVisible(false);
    mItemNode->setVisible(true);
    const int id = firstItem(mOffer);
    const xmlPropInfo* item = StaticItem::shared().getPropInfo(id);
    mItemIcon->setTexture(xmlPropInfo::getIcon(id));
    // An id without an entry in the item table gets the frame of quality 1 instead of reading
    // through a null pointer.
    mItemQuality->setTexture(formatText("item_quality_%d.png", item ? item->q : kFirstQuality));
    mItemCount->setString(formatText(" x%d", mOffer.items.empty() ? 0 : mOffer.items.front().count));
    mName->setString(xmlPropInfo::getName(id));
}

// The command follows the cost type, not the shop on show; coins are checked as coins.
void ChallengeBuyItem::onBtnBuy() {
    playClick();
    const int price = mOffer.getCurCost();
    switch (mOffer.costType) {
    case CostType::PvpCoin:
        // A price equal to the balance passes; one point short shows the toast and sends nothing.
        if (price > ChallengeProxy::shared().pvpCoin)
            return showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::Honour))));
        return pvpBuyItem(mOffer.id);
    case CostType::WbCoin:
        if (price > GlobalProxy::shared().wbCoin)
            return showToast(tr(errorTextKey(static_cast<int>(NetErrorCode::BossPoints))));
        return buyWBItem(mOffer.id);
    case CostType::Coin:
        if (gCheckCoin(price)) pvpBuyItem(mOffer.id);
        return;
    default:
        if (gCheckMoney(price)) pvpBuyItem(mOffer.id);
    }
}

void ChallengeBuyItem::onBtnDetail() {
    playClick();
    // The offer travels as the dialog's user data, which its refresh() reads back as a
    // PvpBuyItemInfo.
    Framework::shared().popup("ChallengeBuyItemDetailDialog", mOffer);
}

void ChallengeBuyItemDetailDialog::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDesc", mDesc);
    b.member("mBtnClose", mBtnClose);
    b.action("onBtnClose", &ChallengeBuyItemDetailDialog::onBtnClose);
}

void ChallengeBuyItemDetailDialog::refresh() {
    const PvpBuyItemInfo* offer = getUserData().get<PvpBuyItemInfo>();
    // Opened without an offer, the dialog falls back to item id 0, as it does for an empty bundle.
    const int id = offer ? firstItem(*offer) : 0;
    mName->setString(xmlPropInfo::getName(id));
    mDesc->setString(xmlPropInfo::getDesc(id));
}

} // namespace velmora
