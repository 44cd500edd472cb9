/*
 * Shows the gem factory and sends the player's orders to it. The buttons change nothing on the
 * screen themselves: they send a command, and its notification comes back to _onNotification,
 * which shows a toast where one is due and has _refresh redraw everything from PropProxy. What is
 * new is found by comparing PropProxy's state with mSnapshot, so the moment at which the snapshot
 * is taken decides whether a result is lit. The check box for selling waste lives in Settings
 * between two openings of the dialog.
 */
#include "game/view/gem/IdentifyGemDialog.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/Grouped.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Checks.h"
#include "game/net/prop/PropCommands.h"
#include "game/view/forge/PPieceContent.h"
#include "game/view/home/MainMenu.h"
#include "game/view/prop/ItemDetailDialog.h"
#include "game/view/prop/PacketScene.h"
#include "game/view/shop/DlgBuyCoin.h"
#include "game/widgets/Badges.h"
#include "game/widgets/CheckBox.h"

namespace velmora {

LAYOUT_CLASS(IdentifyGemDialog);

namespace {

constexpr engine::Color kHeld{0, 255, 0}, kNoneHeld{255, 0, 0};
constexpr float kGap = 5, kBoxGap = 35;
constexpr float kCellButton = 80, kLevelFontSize = 20, kLevelY = -48, kHighlightScale = 0.7f;
constexpr int kMarketTab = 1; // the bag's place on the tab bar

// The values follow the field order of FactoryState: stone, identifier, passed, cache. Reordering
// that struct would mix them up without an error, since the first three are ints.
gem::FactoryState currentState() {
    const PropProxy& props = PropProxy::shared();
    return {props.factoryGem, props.identifyCount, props.factoryFlag, props.factoryCache};
}

} // namespace

void IdentifyGemDialog::bind(layout::Binder& b) {
    b.member("mTitle", mTitle).text("GemIdentify");
    b.member("mTip", mTip);
    b.member("mImageNode", mImageNode);
    b.member("mRect", mRect);
    b.member("mSayArrow", mSayArrow);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnIdentify", mBtnIdentify).text("Identify");
    b.member("mBtnIdentifyAll", mBtnIdentifyAll).text("IdentifyAll");
    b.member("mIdentifyAllTip", mIdentifyAllTip).text("AutoSellWasteTip");
    b.member("mIdentifyCostNode", mIdentifyCostNode);
    b.member("mIdentifyCoin", mIdentifyCoin);
    b.member("mIdentifyFree", mIdentifyFree);
    b.member("mBtnGain", mBtnGain).text("OneKeyGet");
    b.member("mBtnSell", mBtnSell).text("OneKeySell");
    b.member("mSellCostNode", mSellCostNode);
    b.member("mSellCoin", mSellCoin);
    b.member("mNumOriTitle", mNumOriTitle).text("OriCountTitle");
    b.member("mNumOri", mNumOri);
    b.member("mBtnBuy", mBtnBuy);
    b.member("mBtnGoChange", mBtnGoChange).text("TransferAndFusion");
    b.action("onBtnIdentify", &IdentifyGemDialog::onBtnIdentify);
    b.action("onBtnIdentifyAll", &IdentifyGemDialog::onBtnIdentifyAll);
    b.action("onBtnGain", &IdentifyGemDialog::onBtnGain);
    b.action("onBtnSell", &IdentifyGemDialog::onBtnSell);
    b.action("onBtnBuy", &IdentifyGemDialog::onBtnBuy);
    b.action("onBtnGoChange", &IdentifyGemDialog::onBtnGoChange);
    b.action("onBtnClose", &IdentifyGemDialog::onBtnClose);
}

// The observers are registered before gemFactoryRef asks for the state, so its answer finds a
// listener. The ore count is written before _placeOreCount, which measures the label's width.
void IdentifyGemDialog::onLoaded() {
    observe(this,
            {"GemFactoryGet", "GemFactoryIdentify", "GemFactoryRef", "GemFactorySell", "GemFactoryBuyOri",
             "GemFactoryIdentifyAll"},
            &IdentifyGemDialog::_onNotification);
    _showOre();
    _placeOreCount();
    const Ref<CheckBox> box = CheckBox::create("checkbox_select.png", "checkbox_normal.png");
    // The box's x is the tip's less the tip's width and 35, so it moves with the length of the
    // translated text.
    box->setPosition(mIdentifyAllTip->getPosition() -
                     engine::Vec2{mIdentifyAllTip->getContentSize().width + kBoxGap, 0});
    mSellWaste = addChild(box);
    mSellWaste->select(Settings::shared().getBool(kSellWasteKey));
    gemFactoryRef();
}

// Lays out title, count and buy button in a row, 5 apart. It depends on the current label widths,
// so it has to run again after the count's text changes. The button gets half its width on top
// because its position is its middle.
void IdentifyGemDialog::_placeOreCount() {
    const auto after = [](const Node* node) { return node->getPosition().x + node->getContentSize().width + kGap; };
    mNumOri->setPositionX(after(mNumOriTitle));
    mBtnBuy->setPositionX(after(mNumOri) + mBtnBuy->getContentSize().width / 2);
}

// Saves the box's choice on the way out, whichever path closes the dialog. The box is null until
// onLoaded has made it, and then there is no choice to save.
void IdentifyGemDialog::close() {
    if (mSellWaste) {
        Settings::shared().setBool(kSellWasteKey, mSellWaste->getIsSelect());
        Settings::shared().flush();
    }
    Dialog::close();
}

// The stone and the cache are checked before the payment, so no coin prompt comes up for an
// identification that could not start anyway. While a free identification remains, the || skips
// the coin check. With no rough stone left the purchase opens instead, and the answer is still
// false: the player has to press again after buying.
bool IdentifyGemDialog::_canIdentify() {
    const PropProxy& props = PropProxy::shared();
    switch (gem::identifyBlock(currentState(), props.getOriCount())) {
    case gem::IdentifyBlock::CacheFull: showToast(tr("NCError2000003d")); return false;
    case gem::IdentifyBlock::NoStone: _buyYuanShi(1); return false;
    case gem::IdentifyBlock::None: break;
    }
    return props.getRetainNumFreeIdentify() > 0 || gCheckCoin(props.getIdentifyCost());
}

void IdentifyGemDialog::onBtnIdentify() {
    playClick();
    if (_canIdentify()) gemFactoryIdentify();
}

void IdentifyGemDialog::onBtnIdentifyAll() {
    // The command takes the box's choice as 1 or 0, read at the moment of the press, not from
    // Settings, which is written on closing.
    if (_canIdentify()) gemFactoryIdentifyAll(mSellWaste->getIsSelect() ? 1 : 0);
}

void IdentifyGemDialog::onBtnGain() {
    playClick();
    gemFactoryGet();
}

void IdentifyGemDialog::onBtnSell() {
    playClick();
    gemFactorySell();
}

void IdentifyGemDialog::onBtnBuy() {
    playClick();
    _buyYuanShi(0);
}

// The popup is opened by name and gets no arguments here, so its type, title and flag have to be
// set first. The flag is 1 when a lack of stones led here and 0 from the buy button.
void IdentifyGemDialog::_buyYuanShi(int flag) {
    DlgBuyCoin::initWithType(DlgBuyCoinType::OreForCoins, tr("BuyRoughStone"), flag);
    Framework::shared().popup("DlgBuyCoin");
}

void IdentifyGemDialog::onBtnItem(Button& sender) {
    // The tag is the gem's id, put there by _createItem. The static switch is set before the popup
    // opens, so that the detail comes up without its buttons.
    playClick();
    ItemDetailDialog::msShowBtns = false;
    Framework::shared().popup("ItemDetailDialog", sender.getTag());
}

void IdentifyGemDialog::onBtnGoChange() {
    // Closing first saves the check box. The section, the tab and the menu button are statics that
    // the next scene starts from, so they are set before changeState. Nothing after close()
    // touches a member of this dialog.
    close();
    PPieceContent::msExpandType = ForgeSection::Gem;
    PacketScene::msCurTab = PacketTab::Forge;
    MainMenu::msCurBtn = kMarketTab;
    Framework::shared().changeState("PacketScene");
}

void IdentifyGemDialog::onBtnClose() {
    playClick();
    if (!gem::closeNeedsConfirm(currentState())) return close();
    // The dialog stays open behind the alert; its OK runs the same close() as the direct path, so
    // the check box is saved there too.
    showAlert({.text = tr("UnExtractGemTip"), .onOk = {this, &IdentifyGemDialog::close}});
}

void IdentifyGemDialog::_takeSnapshot() {
    mSnapshot = currentState();
}

void IdentifyGemDialog::_onNotification(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    // Taking the snapshot before _refresh makes both states equal, so nothing is lit and the
    // speech follows the current stone. That suits a first load and a whole batch, where no single
    // entry is the new one. GemFactoryIdentify has no branch: it keeps the older snapshot, and
    // _refresh can see that the cache grew.
    if (name == "GemFactoryRef") {
        _takeSnapshot();
    } else if (name == "GemFactoryIdentifyAll") {
        _takeSnapshot();
        // This notification carries the number of waste pieces sold; at 0 or less the toast just
        // reports the end.
        const int sold = observer.getObject().as<int>();
        showToast(sold <= 0 ? tr("IdentifyEnd") : trGrouped("IdentifyEndAndSellWaste", sold));
    } else if (name == "GemFactoryGet") {
        showToast(tr("GetSucceed"));
    } else if (name == "GemFactorySell") {
        showToast(tr("SellSuccess"));
    } else if (name == "GemFactoryBuyOri") {
        showToast(tr("164"));
    }
    _refresh();
}

// The rough stones are the bag's, known before the factory answers: a factory that does not answer shows them too.
void IdentifyGemDialog::_showOre() {
    const int ore = PropProxy::shared().getOriCount();
    mNumOri->setString(gTQCommaPrint(ore));
    mNumOri->setColor(ore > 0 ? kHeld : kNoneHeld);
}

// Rebuilds the whole view from PropProxy. Everything that compares states has to come before the
// snapshot at the end.
void IdentifyGemDialog::_refresh() {
    const PropProxy& props = PropProxy::shared();
    const gem::FactoryState now = currentState();
    _showOre();

    // mCells holds plain pointers to children, so the nodes are taken off the dialog first and the
    // list is emptied right after, before new cells go in.
    for (Node* cell : mCells) cell->removeFromParent();
    mCells.clear();
    const std::optional<int> highlight = gem::highlightIndex(now, mSnapshot);
    const int cached = static_cast<int>(now.cache.size());
    for (int i = 0; i < cached && i < gem::kCacheSize; ++i) {
        // An empty highlight equals no index, so without growth no cell is lit.
        const Ref<Node> cell = _createItem(now.cache[i], true, highlight == i);
        cell->setPosition(gem::cellAt(i));
        mCells.push_back(addChild(cell));
    }
    // The table's stone takes the first free cell: with 3 entries cached it stands at index 3, x =
    // 420, y = 772. With 15 there is no cell left for it. It counts as finished once passed is 0,
    // which reveals a gem's own icon.
    if (cached < gem::kCacheSize) {
        const Ref<Node> table = _createItem(now.stone, now.passed == 0, false);
        table->setPosition(gem::cellAt(cached));
        mCells.push_back(addChild(table));
    }

    const gem::Speech speech = gem::speechOf(now, mSnapshot);
    mSayArrow->setPositionX(speech.arrowX);
    mTip->setString(tr(speech.tip));
    mImageNode->removeAllChildren();
    for (int i = 0; i < 4; ++i) {
        const std::string picture = formatText("jianding_ren%02d.jpg", i + 1);
        const Ref<Sprite> face =
            i == now.identifier ? Sprite::create(picture) : Ref<Sprite>(KVGraySprite::create(picture));
        // A missing picture leaves a gap; the other faces keep their places because x comes from
        // i.
        if (!face) continue;
        face->setPosition({kPortraitLeft + kPortraitStep * static_cast<float>(i), kPortraitY});
        mImageNode->addChild(face);
    }
    mRect->setVisible(true);
    // The same step and start as the portraits: appraiser 2 gets 2 * 124 + 133 = 381, right on his
    // face.
    mRect->setPositionX(static_cast<float>(now.identifier) * kPortraitStep + kPortraitLeft);

    const gem::CacheCounts counts = gem::countCache(now.cache);
    mBtnGain->setEnabled(counts.gems > 0);
    mBtnSell->setEnabled(counts.waste > 0);
    mSellCostNode->setVisible(counts.waste > 0);
    // Widened before the multiplication, so that the product is not computed in int.
    mSellCoin->setString(gTQCommaPrint(static_cast<std::int64_t>(StaticItem::shared().gem.wastesell) * counts.waste));

    const int free = props.getRetainNumFreeIdentify();
    mIdentifyCostNode->setVisible(free <= 0);
    mIdentifyFree->setVisible(free > 0);
    if (free > 0)
        mIdentifyFree->setString(formatText("%s (%d) ", tr("Free"), free));
    else
        mIdentifyCoin->setString(gTQCommaPrint(props.getIdentifyCost()));
    // _showOre may have changed the width of the count, for instance from 99 to 100, so the button
    // is moved along.
    _placeOreCount();
    // The state just drawn becomes the base for the next notification; a redraw without a change
    // then lights nothing.
    _takeSnapshot();
}

// Four looks come out of id and finished. A finished gem shows its icon, its level and a button;
// waste (0) shows the plain ore on the known background; an unfinished gem shows the ore with a
// mark over it, which keeps the result hidden. An empty table (-1) looks like an unfinished gem
// while the bag holds ore, and is a bare background otherwise.
Ref<Node> IdentifyGemDialog::_createItem(int id, bool finished, bool highlighted) {
    Ref<Node> cell = Node::create();
    const bool shown = id > 0 && finished;
    const bool known = shown || id == 0;
    cell->addChild(Sprite::create(known ? "jianding_bg01.png" : "jianding_bg02.png"));
    const bool drawsStone = id == -1 ? PropProxy::shared().getOriCount() > 0 : !shown;
    if (drawsStone) {
        cell->addChild(Sprite::create(xmlPropInfo::getIcon(kOreId)), {}, kIconTag);
        if (id != 0) cell->addChild(Sprite::create("xiangqian_gem_qm.png"));
    }
    if (shown) {
        cell->addChild(Sprite::create(xmlPropInfo::getIcon(id)), {}, kIconTag);
        const Ref<Label> level =
            Label::create(formatText("LV%d", xmlPropInfo::getGemLevel(id)), "Linux Libertine.ttf", kLevelFontSize);
        level->setPositionY(kLevelY);
        cell->addChild(level);
        const Ref<Button> button = Button::create("blank.png", {this, &IdentifyGemDialog::onBtnItem});
        button->setContentSize({kCellButton, kCellButton});
        button->setActionName("onBtnItem");
        button->setTag(id);
        cell->addChild(button);
    }
    if (highlighted && known) {
        const Ref<Sprite> light = Sprite::create("item_quality_1.png");
        light->setScale(kHighlightScale);
        cell->addChild(light);
    }
    return cell;
}

} // namespace velmora
