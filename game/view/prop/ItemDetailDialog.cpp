/*
 * Shows one item and, when msShowBtns is set, the actions its record allows. refresh takes the
 * item's id from the user data, picks the buttons, spreads them out and hangs price tags over the
 * sale buttons. The plus and minus buttons change mChosen, which the counter, the single sale's
 * tag and the sale itself share. The handlers for using, selling and exchanging only send a
 * command; the dialog closes when the reply reaches _onNotification.
 */
#include "game/view/prop/ItemDetailDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/prop/PropCommands.h"
#include "game/view/gem/GemRules.h"

namespace velmora {

LAYOUT_CLASS(ItemDetailDialog);

namespace {

constexpr float kTagFontSize = 22, kCoinX = -60, kTagGap = 5;

} // namespace

// The flag is static and outlives the dialog. Left set, it would give the action buttons to the
// next dialog, even one opened only to show an item. It therefore has to be set again before each
// opening that wants them.
ItemDetailDialog::~ItemDetailDialog() {
    msShowBtns = false;
}

void ItemDetailDialog::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mDesc", mDesc);
    b.member("mIcon", mIcon);
    b.member("mCount", mCount);
    b.member("mCountNode", mCountNode);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnUse", mBtnUse).text("Use");
    b.member("mBtnUseAll", mBtnUseAll).text("UseAll");
    b.member("mBtnExchange", mBtnExchange).text("Exchange");
    b.member("mBtnIdentify", mBtnIdentify).text("Identify");
    b.member("mBtnSell", mBtnSell).text("Sell");
    b.member("mBtnSellAll", mBtnSellAll).text("SellAll");
    b.member("mBtnAdd", mBtnAdd);
    b.member("mBtnSub", mBtnSub);
    b.action("onBtnClose", &ItemDetailDialog::onBtnClose);
    b.action("onBtnUse", &ItemDetailDialog::onBtnUse);
    b.action("onBtnUseAll", &ItemDetailDialog::onBtnUseAll);
    b.action("onBtnSell", &ItemDetailDialog::onBtnSell);
    b.action("onBtnSellAll", &ItemDetailDialog::onBtnSellAll);
    b.action("onBtnExchange", &ItemDetailDialog::onBtnExchange);
    b.action("onBtnIdentify", &ItemDetailDialog::onBtnIdentify);
    b.action("onBtnAdd", &ItemDetailDialog::onBtnAdd);
    b.action("onBtnSub", &ItemDetailDialog::onBtnSub);
}

void ItemDetailDialog::onLoaded() {
    observe(this, {"UseProp", "ExchangeCollection", "SellProp"}, &ItemDetailDialog::_onNotification);
}

// An item without a record costs 0, so callers need no check of their own.
int ItemDetailDialog::_price() const {
    const xmlPropInfo* row = StaticItem::shared().getPropInfo(mItemId);
    return row ? row->s : 0;
}

void ItemDetailDialog::refresh() {
    mChosen = 1;
    mItemId = getUserData().as<int>();
    mName->setString(xmlPropInfo::getName(mItemId));
    mIcon->setTexture(xmlPropInfo::getIcon(mItemId));
    mDesc->setString(xmlPropInfo::getDesc(mItemId));
    // The counter and its buttons start hidden; only the branch for selling all brings them back.
    for (Node* node : {static_cast<Node*>(mCountNode), static_cast<Node*>(mBtnAdd), static_cast<Node*>(mBtnSub)})
        node->setVisible(false);
    mBtnAdd->setEnabled(false);
    mBtnSub->setEnabled(false);

    // An item without a record has nothing to offer but its name.
    const xmlPropInfo* row = StaticItem::shared().getPropInfo(mItemId);
    if (!msShowBtns || !row) {
        for (Button* button : {mBtnUse, mBtnUseAll, mBtnSell, mBtnSellAll, mBtnIdentify, mBtnExchange})
            button->setVisible(false);
        mBtnExchange->setEnabled(false);
        return;
    }

    mHeld = PropProxy::shared().getItemCount(mItemId);
    bool sell = row->canSell();
    const bool sellAll = sell && mHeld > 1;
    bool exchange = StaticItem::shared().canExchange(mItemId);
    const bool use = row->canUse();
    const bool identify = row->canIdentify();

    // Two different questions: the static table says whether the item belongs to an exchange at
    // all, which with the running event makes the button visible, while PropProxy says whether the
    // exchange can be made now, which enables it. With the exchange on offer the single sale is
    // withdrawn.
    if (exchange && GlobalProxy::shared().hasActivity(kCollectionEvent)) {
        mBtnExchange->setVisible(true);
        mBtnExchange->setEnabled(PropProxy::shared().canExchange(mItemId));
        sell = false;
    } else {
        mBtnExchange->setVisible(false);
        mBtnExchange->setEnabled(false);
        exchange = false;
    }
    mBtnUse->setVisible(use);
    mBtnUseAll->setVisible(use);
    mBtnSell->setVisible(sell);
    mBtnSellAll->setVisible(sellAll);
    mBtnIdentify->setVisible(identify);

    // The order of this list is the order in which the positions are handed out. Hidden buttons
    // are left out, so they leave no hole in the row.
    std::vector<Button*> shown;
    for (Button* button : {mBtnUse, mBtnUseAll, mBtnExchange, mBtnIdentify, mBtnSell, mBtnSellAll})
        if (button->isVisible()) shown.push_back(button);
    const std::vector<float> xs =
        gem::detailButtonXs(static_cast<int>(shown.size()), Director::shared().getWinSize().width / 2);
    for (std::size_t i = 0; i < xs.size(); ++i) shown[i]->setPositionX(xs[i]);

    if (sell) {
        const Ref<Node> tag = _createSellNode(_price());
        // The tag copies the button's position, so it must be made after the buttons have been
        // spread out. It carries kSellTag because _refreshCount looks it up to change the amount;
        // the tag for selling all needs no such mark, as its amount does not follow the counter.
        tag->setPosition(mBtnSell->getPosition() + engine::Vec2{0, kTagRaise});
        addChild(tag, {}, kSellTag);
    }
    if (sellAll) {
        const Ref<Node> tag = _createSellNode(_price() * mHeld);
        tag->setPosition(mBtnSellAll->getPosition() + engine::Vec2{0, kTagRaise});
        addChild(tag);
        for (Node* node : {static_cast<Node*>(mCountNode), static_cast<Node*>(mBtnAdd), static_cast<Node*>(mBtnSub)})
            node->setVisible(true);
        mBtnAdd->setEnabled(true);
        mBtnSub->setEnabled(true);
        _refreshMaterial();
    }
}

// Coin and amount are laid out from the left around the node's origin: with a coin 30 wide, the
// amount starts at -60 + 30 + 5 = -25.
Ref<Node> ItemDetailDialog::_createSellNode(int amount) {
    Ref<Node> tag = Node::create();
    const Ref<Sprite> coin = Sprite::create("icon_coin.png");
    coin->setAnchorPoint({0, 0.5f});
    coin->setPositionX(kCoinX);
    tag->addChild(coin, {}, kCoinTag);
    const Ref<Label> label = Label::create(gTQCommaPrint(amount), "Linux Libertine.ttf", kTagFontSize);
    label->setAnchorPoint({0, 0.5f});
    label->setPositionX(kCoinX + coin->getContentSize().width + kTagGap);
    tag->addChild(label, {}, kAmountTag);
    return tag;
}

// Starts the counter again from what is held now: 1, or 0 when nothing is left.
void ItemDetailDialog::_refreshMaterial() {
    mHeld = PropProxy::shared().getItemCount(mItemId);
    mChosen = mHeld <= 0 ? 0 : 1;
    _refreshCount();
}

void ItemDetailDialog::_refreshCount() {
    // The tag is there only when the single sale is offered; without it just the counter changes.
    // At a price of 120 with 3 chosen, the tag reads 360.
    if (Node* tag = getChildByTag(kSellTag))
        if (auto* label = dynamic_cast<Label*>(tag->getChildByTag(kAmountTag)))
            label->setString(gTQCommaPrint(static_cast<std::int64_t>(mChosen) * _price()));
    mCount->setString(formatText("%d", mChosen));
}

void ItemDetailDialog::onBtnUse() {
    playClick();
    useProp({{mItemId, 1}});
}

void ItemDetailDialog::onBtnUseAll() {
    playClick();
    // The count is asked for at the tap, since mHeld is only as fresh as the last refresh.
    useProp({{mItemId, PropProxy::shared().getItemCount(mItemId)}});
}

// Nothing is sold here: onOk runs only once the player agrees to the price shown.
void ItemDetailDialog::_confirmSale(int count, void (ItemDetailDialog::*onOk)()) {
    showAlert({.text = tr("SellFeiShiTip", gTQCommaPrint(static_cast<std::int64_t>(_price()) * count)),
               .onOk = {this, onOk}});
}

void ItemDetailDialog::onBtnSell() {
    playClick();
    // Where no counter is shown, mChosen is still the 1 that refresh gave it, so one piece is
    // sold.
    _confirmSale(mChosen, &ItemDetailDialog::_sellItem);
}

void ItemDetailDialog::onBtnSellAll() {
    playClick();
    _confirmSale(mHeld, &ItemDetailDialog::_sellItemAll);
}

void ItemDetailDialog::_sellItem() {
    sellProp({{mItemId, mChosen}});
}

void ItemDetailDialog::_sellItemAll() {
    // Read again when the player agrees, so the sale covers the stack as it stands at that moment.
    sellProp({{mItemId, PropProxy::shared().getItemCount(mItemId)}});
}

void ItemDetailDialog::onBtnExchange() {
    playClick();
    // The command wants the id of the exchange, not of the item; without an exchange nothing is
    // sent.
    if (const xmlExchange* box = StaticItem::shared().getExchange(mItemId)) exchangeCollection(box->id);
}

void ItemDetailDialog::onBtnIdentify() {
    playClick();
    // No command goes out here, so no reply would close the dialog; it has to do so itself.
    close();
    Framework::shared().popup("IdentifyGemDialog");
}

void ItemDetailDialog::onBtnAdd() {
    playClick();
    // Stops at the number held: with 5 held, a tap at 5 stays at 5.
    mChosen = std::min(mChosen + 1, mHeld);
    _refreshCount();
}

void ItemDetailDialog::onBtnSub() {
    playClick();
    // The floor matches _refreshMaterial's start: 1 while something is held, otherwise 0.
    mChosen = std::max(mChosen - 1, mHeld > 0 ? 1 : 0);
    _refreshCount();
}

// A sale gets a short toast, while using and exchanging list what was won, read from the shared
// reward in GlobalProxy. That reward must therefore be filled in before the notification goes out.
void ItemDetailDialog::_onNotification(const NotificationObserver& observer) {
    if (observer.getName() == "SellProp") {
        showToast(tr("SellSuccess"));
    } else {
        showAlert({.text = GlobalProxy::shared().reward.getRewardStr(), .onlyOneButton = true});
    }
    close();
}

} // namespace velmora
