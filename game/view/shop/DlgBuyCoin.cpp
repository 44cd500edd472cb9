/*
 * Draws four offers and buys the one whose button is pressed. `refresh` works out each price from
 * a unit price, the offer's amount and its percentage, and keeps it in `mPrices`. `onBtnBuy` turns
 * the pressed button into an index and uses it for both `mPrices` and `kMultiOffers`, so buttons,
 * prices and offers must stay in the same order. The static type decides the currency in both
 * steps.
 */
#include "game/view/shop/DlgBuyCoin.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/prop/PropCommands.h"
#include "game/net/shop/StoreCommands.h"
#include "game/view/shop/DlgBuyItem.h"
#include "game/view/shop/StoreRules.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(DlgBuyCoin);

void DlgBuyCoin::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mDesc", mDesc);
    b.member("mBtnClose", mBtnClose);
    b.members("mBtn%d", mBtns);
    b.members("mMoney%d", mMoneys);
    b.action("onBtnBuy", &DlgBuyCoin::onBtnBuy);
    b.action("onBtnClose", &DlgBuyCoin::onBtnClose);
}

void DlgBuyCoin::onLoaded() {
    mTitle->setString(msTitle);
}

void DlgBuyCoin::refresh() {
    const bool coins = msType == DlgBuyCoinType::CoinsForGems;
    std::int64_t unit = 0;
    if (coins) {
        const StaticShop& shop = StaticShop::shared();
        // The unit price depends on how many coin purchases were made before. An offer of several
        // purchases is priced at this one step for all of them; the price does not climb within
        // the offer.
        unit = shop.buycoin.money.orLast(UserProxy::shared().buyCoinTimes);
        mDesc->setString(tr("BuyItemDesc", gTQCommaPrint(unit),
                            gTQCommaPrint(shop.getBuyCoin(UserProxy::shared().user.level)), tr("Coin")));
    } else {
        unit = StaticItem::shared().gem.ori;
        // Any index other than 0 chooses the shortage wording.
        mDesc->setString(tr(msIndex != 0 ? "YuanShiEnough" : "BuyYuanShiTen",
                            gTQCommaPrint(discountedPrice(kMultiOffers[0].roughStones, unit, 100)),
                            kMultiOffers[0].roughStones));
    }
    for (int k = 0; k < kOptions; ++k) {
        const MultiOffer& offer = kMultiOffers[k];
        const int lots = coins ? offer.coinPurchases : offer.roughStones;
        mPrices[k] = discountedPrice(lots, unit, offer.percent);
        // Type and count are set before the icon is placed, because the centring below measures
        // its width.
        mMoneys[k]->setType(coins ? MoneyType::Gem : MoneyType::Coin);
        mMoneys[k]->setCount(checkedPrice(mPrices[k]));
        mBtns[k]->setTitle(tr(coins ? "BuyTimes" : "BuyItemCount", lots));
        // Centred under its button.
        mMoneys[k]->setPositionX(mBtns[k]->getPosition().x - mMoneys[k]->getContentSize().width / 2);
    }
}

void DlgBuyCoin::onBtnBuy(Button& button) {
    playClick();
    // One handler serves the four buttons, so the offer is found by the button's address. A button
    // outside the array buys nothing, but the dialog still closes.
    const auto pressed = std::ranges::find(mBtns, &button);
    if (pressed != mBtns.end()) {
        const auto k = static_cast<std::size_t>(pressed - mBtns.begin());
        // The price charged against is the one last drawn; it is not worked out again here.
        const int price = checkedPrice(mPrices[k]);
        if (msType == DlgBuyCoinType::CoinsForGems) {
            // `buyCoin` is given a number of purchases, not an amount of coins.
            if (gCheckMoney(price)) buyCoin(kMultiOffers[k].coinPurchases);
        } else if (gCheckCoin(price)) {
            gemFactoryBuyOri(kMultiOffers[k].roughStones);
        }
    }
    // Also when the check failed: the shortage's own offer follows.
    close();
}

} // namespace velmora
