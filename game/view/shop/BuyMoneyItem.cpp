/*
 * Fills one gem pack's row and starts its purchase. `create` stores the pack id as the row's user
 * data, and `refresh` reads it back into `mPackId`, looks the pack up in `StaticShop` and draws
 * it. `onBtnBuy` looks the pack up again by `mPackId`, so `refresh` has to run before a tap can
 * find the right one. An id the table lacks leaves the row undrawn and the button without effect.
 */
#include "game/view/shop/BuyMoneyItem.h"

#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/platform/Bridge.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticShop.h"
#include "game/view/common/ItemIcon.h"

namespace velmora {

LAYOUT_CLASS(BuyMoneyItem);

namespace {

constexpr const char* kPackSheet = "buymoney.plist";
constexpr const char *kPromoted = "zuanshi_cuxiao.jpg", *kPromotedSelected = "zuanshi_select.jpg";
constexpr const char* kDigits = "diamonds_number.png";

// The button art and the description line both depend on this test. The value also picks the text,
// so sale 2 shows "Sale_2"; a further kind of sale needs its number here and a text of its own.
bool isPromoted(int sale) {
    return sale == 1 || sale == 2;
}

} // namespace

Ref<BuyMoneyItem> BuyMoneyItem::create(int packId) {
    Ref<BuyMoneyItem> row = layout::create<BuyMoneyItem>();
    if (row) row->setUserData(packId);
    return row;
}

void BuyMoneyItem::bind(layout::Binder& b) {
    b.member("mMoney", mMoney);
    b.member("mName", mName);
    b.member("mChip", mChip);
    b.member("mDesc", mDesc);
    b.member("mDescBg", mDescBg);
    b.member("mDescNode", mDescNode);
    b.member("mNodePrice", mNodePrice);
    b.member("mDollor", mDollor);
    b.member("mBg", mBg);
    b.member("mBtnBuy", mBtnBuy);
    b.action("onBtnBuy", &BuyMoneyItem::onBtnBuy);
}

void BuyMoneyItem::refresh() {
    mPackId = getUserData().as<int>();
    const auto found = StaticShop::shared().packs.find(mPackId);
    if (found == StaticShop::shared().packs.end()) return;
    const xmlBuyMoney& pack = found->second;

    // The sheet is added before a frame is asked for by name. Pack 3 takes "zuanshi_3.png".
    SpriteFrameCache::shared().addSheet(kPackSheet);
    mMoney->setFrame(formatText("zuanshi_%d.png", mPackId));
    mName->setString(trId("consume_%d", mPackId));
    mChip->setString(tr("Giving", gTQCommaPrint(pack.chip)));

    if (isPromoted(pack.sale)) {
        mBtnBuy->setInsets(std::nullopt);
        mBtnBuy->setBackground(kPromoted, Button::State::Normal);
        mBtnBuy->setBackground(kPromotedSelected, Button::State::Highlighted);
        mBtnBuy->setBackground(kPromoted, Button::State::Disabled);
    }

    // The first-purchase line outranks the promotion line: until the player has paid, every row
    // drawn shows it, and a promoted pack is marked by its button alone.
    const bool paid = UserProxy::shared().user.pay > 0;
    if (!paid) {
        mDesc->setString(trGrouped("FirstChargeTip", pack.money));
        mDescNode->setVisible(true);
    } else if (isPromoted(pack.sale)) {
        mDesc->setString(trId("Sale_%d", pack.sale));
        mDescNode->setVisible(true);
    } else {
        mDesc->setString(" ");
        mDescNode->setVisible(false);
    }
    // Measured after the text is set, since the width follows it: a text 120 wide gives a
    // background of 170. The height stays as it was.
    mDescBg->setContentSize({mDesc->getContentSize().width + kDescPadding, mDescBg->getContentSize().height});

    // The digits are created anew on each refresh, so the former ones must go first or the two
    // numbers would overlap.
    mNodePrice->removeAllChildren();
    Ref<AtlasLabel> amount = AtlasLabel::create(amountDigits(pack.money), kDigits, kPriceGlyph, '0');
    // Anchored at its left edge, the number grows to the right from the node's origin, however
    // many digits it has.
    amount->setAnchorPoint({0, 0.5f});
    mNodePrice->addChild(amount);

    mDollor->setString(formatText("%s", pack.dollar));
}

void BuyMoneyItem::onBtnBuy() {
    playClick();
    const auto found = StaticShop::shared().packs.find(mPackId);
    if (found == StaticShop::shared().packs.end()) return;
    // Noted before the host's store is called, so whatever handles the outcome already finds the
    // pack's id here.
    UserProxy::shared().buyingMoneyId = mPackId;
    bridge::gpPurchase(found->second.identifier);
}

} // namespace velmora
