/*
 * Offers one of four supplies and sends the purchase for the button pressed. `refresh` picks a
 * draw method by the static `msType`, and each of them hands its prices to `_show`, which stores
 * them in `msMaxCost` and `msMinCost`. The button handlers test those stored prices against the
 * player's gems or coins and then send the command, so a draw must come before a press. Energy is
 * the exception in layout: it has a single purchase, on the larger button.
 */
#include "game/view/shop/DlgBuyItem.h"

#include <limits>

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/challenge/ChallengeProxy.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticItem.h"
#include "game/data/tables/StaticShop.h"
#include "game/net/Checks.h"
#include "game/net/buy/SupplyCommands.h"
#include "game/net/dungeon/CleanOutCommands.h"
#include "game/net/prop/PropCommands.h"
#include "game/net/social/ArenaCommands.h"
#include "game/view/shop/BuyMoneyDialog.h"
#include "game/view/shop/StoreRules.h"
#include "game/widgets/Badges.h"

namespace velmora {

LAYOUT_CLASS(DlgBuyItem);

namespace {

constexpr const char* kSell = "sound/snd_sell.mp3";
constexpr float kMoneyGap = 2;

int arenaPrice() {
    return StaticChallenge::shared().buypvptimes;
}

int roughStonePrice() {
    return StaticItem::shared().gem.ori;
}

} // namespace

// Prices are worked out in 64 bits and narrowed only here. 3,000,000,000 becomes 2,147,483,647; a
// bare cast could wrap to a negative number, which a shortage check would let pass.
int checkedPrice(std::int64_t price) {
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

void DlgBuyItem::bind(layout::Binder& b) {
    b.member("mTitle", mTitle);
    b.member("mDesc", mDesc);
    b.member("mMoneyOne", mMoneyOne);
    b.member("mMoneyTen", mMoneyTen);
    b.member("mBtnOne", mBtnOne).text("BuyOne");
    b.member("mBtnTen", mBtnTen).text("BuyTen");
    b.member("mCloseBtn", mCloseBtn);
    b.action("onBtnOne", &DlgBuyItem::onBtnOne);
    b.action("onBtnTen", &DlgBuyItem::onBtnTen);
    b.action("onCloseBtnClick", &DlgBuyItem::onBtnClose);
}

void DlgBuyItem::onLoaded() {
    mMoneyOne->setType(MoneyType::Gem);
    mMoneyTen->setType(MoneyType::Gem);
    // An empty title leaves the text already there. Energy and mop-ups set their own title when
    // drawn, so this one matters for arena fights and rough stones.
    if (!msTitle.empty()) mTitle->setString(msTitle);
}

void DlgBuyItem::onCleanup() {
    // The title is static and outlives the dialog. Without this, a later opening that gives no
    // title would show the previous one.
    msTitle.clear();
    Dialog::onCleanup();
}

void DlgBuyItem::refresh() {
    // A new kind of supply needs a case here and in both button handlers.
    switch (msType) {
    case DlgBuyItemType::ArenaAttempts: return _drawArena();
    case DlgBuyItemType::RawGems: return _drawStones();
    case DlgBuyItemType::Energy: return _drawEnergy();
    case DlgBuyItemType::MopUps: return _drawMopUps();
    }
}

// The uncapped prices are stored for the handlers, while the icons show them capped to `int`. The
// large price belongs to the "Ten" widgets and the small one to the "One" widgets, whatever
// amounts they stand for.
void DlgBuyItem::_show(std::int64_t large, std::int64_t small, int moneyType) {
    msMaxCost = large;
    msMinCost = small;
    mMoneyTen->setType(moneyType);
    mMoneyOne->setType(moneyType);
    mMoneyTen->setCount(checkedPrice(large));
    mMoneyOne->setCount(checkedPrice(small));
}

// The number of fights comes from the table but the factor of nine is fixed, so the saving depends
// on the table. At 20 gems a fight the large purchase costs 180; with 10 fights a day that makes
// one of them free.
void DlgBuyItem::_drawArena() {
    const std::int64_t price = arenaPrice();
    const int daily = StaticChallenge::shared().times;
    mDesc->setString(tr("NumChallengeEnough", gTQCommaPrint(price), 1));
    mBtnTen->setTitle(tr("BuyCount", daily));
    mBtnOne->setTitle(tr("BuyCount", 1));
    // The larger purchase is the day's fights for nine times one fight.
    _show(kArenaLargeFactor * price, price, static_cast<int>(MoneyType::Gem));
}

void DlgBuyItem::_drawStones() {
    const std::int64_t price = roughStonePrice();
    // The small amount is priced at 100 percent and the large one at 90, so only the large one is
    // discounted.
    const std::int64_t small = discountedPrice(kStonesSmall, price, 100),
                       large = discountedPrice(kStonesLarge, price, 90);
    mDesc->setString(tr(msIndex != 0 ? "YuanShiEnough" : "BuyYuanShiTen", gTQCommaPrint(small), kStonesSmall,
                        gTQCommaPrint(large), kStonesLarge));
    mBtnTen->setTitle(tr("BuyItemCount", kStonesLarge));
    mBtnOne->setTitle(tr("BuyItemCount", kStonesSmall));
    _show(large, small, static_cast<int>(MoneyType::Coin));
}

void DlgBuyItem::_drawEnergy() {
    const StaticShop& shop = StaticShop::shared();
    const UserProxy& users = UserProxy::shared();
    const int bought = users.buyEnergyTimes;
    // Never below zero, even if more was bought than is now allowed: 3 allowed and 5 bought shows
    // 0 left. The offer is still drawn then, and `onBtnTen` deals with the used-up allowance.
    const int left = std::max(0, users.getNumBuyEnergy() - bought);
    const int price = energyPrice(shop.energy.money, bought);
    mTitle->setString(tr("BuyEnergyTitle"));
    mDesc->setString(tr("BuyEnergy", gTQCommaPrint(price), shop.energy.energy, left));
    mBtnTen->setTitle(tr("BuyTitle"));
    // Only one purchase exists, so the small button and its price are hidden and the large button
    // moves to the middle.
    mBtnOne->setVisible(false);
    mBtnOne->setEnabled(false);
    mMoneyOne->setVisible(false);
    const float centre = VisibleRect::center().x;
    mBtnTen->setPositionX(centre);
    // The price goes in as the large one because `onBtnTen` charges `msMaxCost`; the small price
    // has no use here.
    _show(price, 0, static_cast<int>(MoneyType::Gem));
    mMoneyTen->setMoneyPosX(centre - kMoneyGap);
}

void DlgBuyItem::_drawMopUps() {
    const DungeonsProxy& dungeons = DungeonsProxy::shared();
    const std::int64_t price = dungeons.getBuyClearOutTimesCost();
    mTitle->setString(tr("Purchase"));
    mDesc->setString(tr("VipBuyAutoRunTip", gTQCommaPrint(price), 1, dungeons.getRetainBuyClearOutTimes()));
    mBtnTen->setTitle(tr("BuyCount", kMopUpsLarge));
    mBtnOne->setTitle(tr("BuyCount", 1));
    // Ten runs cost exactly ten times one run, with no discount: 5 gems each makes 50.
    _show(kMopUpsLarge * price, price, static_cast<int>(MoneyType::Gem));
}

void DlgBuyItem::onBtnOne() {
    playSound(kSell);
    // Closing comes before the balance check, so anything a shortage opens follows this dialog.
    // The type and the prices used afterwards are static, and `onCleanup` clears only the title.
    close();
    switch (msType) {
    case DlgBuyItemType::ArenaAttempts:
        if (gCheckMoney(checkedPrice(msMinCost))) buyPvpTimes(1);
        break;
    case DlgBuyItemType::RawGems:
        if (gCheckCoin(checkedPrice(msMinCost))) gemFactoryBuyOri(kStonesSmall);
        break;
    case DlgBuyItemType::MopUps:
        if (gCheckMoney(checkedPrice(msMinCost))) buyDungeonCleanOutTimes(1);
        break;
    // The small button is hidden for energy, so there is nothing to buy.
    case DlgBuyItemType::Energy: break;
    }
}

// The sound is chosen in each case and not up front, because energy plays the selling sound only
// when the purchase goes through and a plain click otherwise.
void DlgBuyItem::onBtnTen() {
    close();
    switch (msType) {
    case DlgBuyItemType::ArenaAttempts:
        playSound(kSell);
        if (gCheckMoney(checkedPrice(msMaxCost))) buyPvpTimes(StaticChallenge::shared().times);
        break;
    case DlgBuyItemType::RawGems:
        playSound(kSell);
        if (gCheckCoin(checkedPrice(msMaxCost))) gemFactoryBuyOri(kStonesLarge);
        break;
    case DlgBuyItemType::MopUps:
        playSound(kSell);
        if (gCheckMoney(checkedPrice(msMaxCost))) buyDungeonCleanOutTimes(kMopUpsLarge);
        break;
    case DlgBuyItemType::Energy:
        // The allowance is tested before the gems. A player with none left gets the alert below,
        // not a shortage check.
        if (UserProxy::shared().buyEnergyTimes < UserProxy::shared().getNumBuyEnergy()) {
            if (gCheckMoney(checkedPrice(msMaxCost))) {
                playSound(kSell);
                buyEnergy();
            } else {
                playClick();
            }
            break;
        }
        playClick();
        // The dialog is already closing when this alert appears, so its callback captures nothing
        // and calls a static method.
        showAlert({.text = tr("NCError20000011"),
                   .onOk = [] { _buyMoney(); },
                   .okLabel = tr("Recharge"),
                   .showClose = false,
                   .closesOnButton = true});
        break;
    }
}

void DlgBuyItem::_buyMoney() {
    // The tab is static and has to be chosen before the popup, which is given only the dialog's
    // name.
    BuyMoneyDialog::msCurTab = BuyMoneyTab::Packs;
    Framework::shared().popup("BuyMoneyDialog");
}

} // namespace velmora
