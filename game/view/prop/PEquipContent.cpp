/*
 * Runs the equipment tab: a filtered table of pieces, a sell mode with ticks, a one-key sale and
 * the purchase of more room. The buttons change local state or ask through an alert and then send
 * a command; the bag's view changes only when the reply reaches _onListChanged. Depending on the
 * reply, that builds the table anew, refills its rows or just renews the count. The ticks live in
 * the table, and mSellState is derived from their number, so a rebuilt table must go with a sell
 * mode that has been left.
 */
#include "game/view/prop/PEquipContent.h"

#include <fmt/format.h>

#include "engine/layout/Layout.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Dialog.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipCommands.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/prop/CellEquip.h"
#include "game/view/prop/TableEquip.h"

namespace velmora {

LAYOUT_CLASS(PEquipContent);

namespace {

constexpr Size kTableSize{611, 520};
constexpr float kCountWithBuyX = 168, kCountAloneX = 18;
// The panel closer has to see a touch ahead of the buttons, because onTouchBegan decides whether
// they get it; hence its lowest number.
constexpr int kControlPriority = -2, kBackgroundPriority = -1, kPanelCloserPriority = -5;
constexpr Color kWarningColor{255, 0, 0};
// Indexed by OneKeyKind, so the order is White, Yellow, Both.
constexpr const char* kOneKeyTips[] = {"SellAllBlueEquipTip", "SellAllYellowEquipTip", "SellAllBlueAndYellowEquipTip"};
// Indexed by SellState: Off invites to choose, Ticked sells, NoneTicked cancels.
constexpr const char* kSellTitles[] = {"ChooseSell", "Sell", "Cancel"};

// The replies after which the list is built again.
constexpr std::string_view kListChanges[] = {"LoadEquipage",
                                             "UnloadEquipage",
                                             "SellEquipage",
                                             "EvolveEquipage",
                                             "ResolveEquipage",
                                             "IntensifyEquipage",
                                             "IntensifyEquipageByMoney",
                                             "IntensifyEquipageByMoneyByGuide"};

// A name added to kListChanges must also be among those observed in onLoaded, or its reply never
// gets here.
bool isListChange(std::string_view name) {
    return std::ranges::find(kListChanges, name) != std::end(kListChanges);
}

// The table is given ids rather than pointers, as the bag's pieces may move or vanish while the
// table lives on.
std::vector<int> idsOf(const std::vector<const EquipInfo*>& list) {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const EquipInfo* piece : list) ids.push_back(piece->id);
    return ids;
}

std::optional<int> expansionPrice() {
    const StaticGlobal& global = StaticGlobal::shared();
    return bag::expansionPrice(global.init.equipagemax, global.buyequipagemax.add, global.buyequipagemax.money,
                               EquipProxy::shared().maxCount);
}

} // namespace

// The table, the state of the sale buttons and the one-key sale all ask here, so they agree on
// which pieces the filter covers.
std::vector<const EquipInfo*> PEquipContent::_getEquipList(int kind) {
    const bool lesson = UserProxy::shared().lessonPart == LessonId::kEnhance;
    return bag::equipList(EquipProxy::shared().equips, kind, lesson);
}

Ref<PEquipContent> PEquipContent::create() {
    return layout::create<PEquipContent>();
}

void PEquipContent::bind(layout::Binder& b) {
    b.member("mCount", mCount);
    b.member("mTableNode", mTableNode);
    b.member("mBtnSell", mBtnSell).text("ChooseSell");
    b.member("mBtnBuy", mBtnBuy).text("Expand");
    b.member("mBtnBg", mBtnBg);
    b.members("mBtn%d", mBtns, 1);
    b.member("mBtnOneKeySell", mBtnOneKeySell).text("OneKeySell");
    b.members("mBtnOneKeySell%d", mBtnOneKeySells, 1);
    b.member("mOneKeyBg", mOneKeyBg);
    b.member("mTopNode", mTopNode);
    b.action("onBtnSell", &PEquipContent::onBtnSell);
    b.action("onBtnFilter", &PEquipContent::onBtnFilter);
    b.action("onBtnBuy", &PEquipContent::onBtnBuy);
    b.action("onBtnOneKeySell", &PEquipContent::onBtnOneKeySell);
    b.action("onBtnOneKeySells", &PEquipContent::onBtnOneKeySells);
}

void PEquipContent::onLoaded() {
    observe(this,
            {"LoadEquipage", "UnloadEquipage", "SellEquipage", "EvolveEquipage", "BuyEquipageListMax",
             "ResolveEquipage", "IntensifyEquipage", "IntensifyEquipageByMoney", "IntensifyEquipageByMoneyByGuide",
             "ResetEquipageExt", "ResetEquipageExtByMoney", "ResetEquipageExtSave", "IntensifyEquipageExt", "RefineAll",
             "Refine10", "ProtectEquipage", "UnmountGem", "MountGem", "MakeEquipageHole"},
            &PEquipContent::_onListChanged);
    mBtnOneKeySells[0]->setTitle(tr("AllBlueEquip"));
    mBtnOneKeySells[1]->setTitle(tr("AllYellowEquip"));
    mBtnOneKeySells[2]->setTitle(tr("BlueAndYellowEquip"));
    mBtns[bag::kAllSlots]->setTitle(tr("All"));
    // The sheet has to be loaded before the frames are taken from it. The eight slot buttons get a
    // picture; the one for all slots has its title instead.
    SpriteFrameCache::shared().addSheet("equip_part.plist");
    for (int slot = 0; slot < bag::kAllSlots; ++slot) {
        const Ref<Sprite> part = Sprite::createWithFrame(fmt::format("part_{}.png", slot));
        part->setPosition(mBtns[slot]->getContentSize().center());
        mBtns[slot]->addChild(part);
    }

    mBtnBg->setTouchPriority(kBackgroundPriority);
    for (Button* button : {mBtnSell, mBtnBuy, mBtnOneKeySell}) button->setTouchPriority(kControlPriority);
    for (Button* button : mBtns) button->setTouchPriority(kControlPriority);
    for (Button* button : mBtnOneKeySells) button->setTouchPriority(kControlPriority);
    setTouchPriority(kPanelCloserPriority);
    setTouchEnabled(true);

    const int lesson = UserProxy::shared().lessonPart;
    // These lessons need a certain filter, whatever was chosen before. Both the filter and
    // mDraggable must be settled before _refresh, which builds the table from them.
    if (lesson == LessonId::kFirstTower) msSortKind = static_cast<int>(EquipType::Weapon);
    if (lesson == LessonId::kBag) msSortKind = bag::kAllSlots;
    // During a lesson the list holds still, so that its hints stay over their rows.
    mDraggable = lesson <= 0;
    showOneKeySellBtns(false);
    _refresh();
    // Comes last, when the table and the buttons that the guide may point to are in place.
    QNPlayerGuide::onBagLoaded();
}

// Replaces the whole table, so scroll position and ticks are not carried over; only select mode
// is. Callers that may be in sell mode call _leaveSellMode first, otherwise the button would speak
// of ticks the new table does not have.
void PEquipContent::_refresh() {
    _refreshCount();
    if (mTable) mTable->removeFromParent();
    const Ref<TableEquip> table =
        make<TableEquip>(idsOf(_getEquipList(msSortKind)), Callback<CellEquip&>{this, &PEquipContent::_checkClick},
                         kTableSize + Size{0, VisibleRect::msBlackSize.height}, true);
    table->setSelectMode(mSellState != bag::SellState::Off);
    table->getTable()->setDraggable(mDraggable);
    mTable = mTableNode->addChild(table, 100);
    _refreshSellBtn();
    // The button of the current filter is disabled, which marks it as chosen and keeps a second
    // tap from building the same list again.
    for (int i = 0; i < kFilters; ++i) mBtns[i]->setEnabled(i != msSortKind);
}

void PEquipContent::_refreshCount() {
    const EquipProxy& equips = EquipProxy::shared();
    mCount->setString(fmt::format("{}/{}", equips.getCount(), equips.maxCount));
    // No price means no further step of room: the button goes and the count moves into its place.
    const bool canBuy = expansionPrice().has_value();
    mBtnBuy->setVisible(canBuy);
    mBtnBuy->setEnabled(canBuy);
    mCount->setPositionX(canBuy ? kCountWithBuyX : kCountAloneX);
}

// Sell mode can always be left, even once nothing in the list can be sold any more.
void PEquipContent::_refreshSellBtn() {
    const std::vector<const EquipInfo*> list = _getEquipList(msSortKind);
    mBtnSell->setEnabled(bag::anySellable(list) || mSellState != bag::SellState::Off);
    const bool oneKey = bag::anyCheapSellable(list);
    mBtnOneKeySell->setEnabled(oneKey);
    // The panel is opened and closed by this button, so it must not stay open once the button is
    // disabled.
    if (!oneKey && mOneKeyShown) showOneKeySellBtns(false);
}

void PEquipContent::updateSelectState() {
    mBtnSell->setTitle(tr(kSellTitles[static_cast<int>(mSellState)]));
}

void PEquipContent::_refreshSelectState() {
    // The number of ticks is read from the table each time instead of being counted along, so it
    // also holds after the table has dropped some itself.
    mSellState = bag::afterTicks(mSellState, static_cast<int>(mTable->getSelected().size()));
    updateSelectState();
}

void PEquipContent::_checkClick(CellEquip&) {
    _refreshSelectState();
}

// Leaves the table's own select mode as it is, so a call to _refresh has to follow.
void PEquipContent::_leaveSellMode() {
    mSellState = bag::SellState::Off;
    updateSelectState();
}

// One button with three meanings. From Off it opens sell mode, with no ticks it closes it again,
// and with ticks it asks for the sale. Asking does not leave sell mode: a player who declines
// keeps the ticks, and only the reply to the sale ends the mode.
void PEquipContent::onBtnSell() {
    playClick();
    QNPlayerGuide::shared().nextStepFrom(*mBtnSell);
    switch (mSellState) {
    case bag::SellState::Off:
        mSellState = bag::SellState::NoneTicked;
        mTable->setSelectMode(true);
        break;
    case bag::SellState::NoneTicked:
        mSellState = bag::SellState::Off;
        mTable->setSelectMode(false);
        break;
    case bag::SellState::Ticked: {
        std::vector<const EquipInfo*> ticked;
        for (int id : mTable->getSelected())
            if (const EquipInfo* piece = EquipProxy::shared().getEquip(id)) ticked.push_back(piece);
        if (bag::hasSuperPiece(ticked)) {
            showAlert({.text = tr("SellSuperEquipTip"),
                       .onOk = {this, &PEquipContent::_sellConfirm},
                       .color = kWarningColor});
        } else {
            _sellConfirm();
        }
        break;
    }
    }
    updateSelectState();
    _refreshSellBtn();
}

void PEquipContent::_sellConfirm() {
    showAlert({.text = tr("170", gTQCommaPrint(mTable->getSellPrize())),
               .onOk = {this, &PEquipContent::_sellItem},
               .type = AlertType::Sell});
}

void PEquipContent::_sellItem() {
    // A ticked piece may have been locked or given a gem while the alert was open, so the ticks
    // are sifted once more. If none is left, no command is sent.
    mTable->dropUnsellable();
    if (!mTable->getSelected().empty()) sellEquipages(mTable->getSelected());
}

void PEquipContent::onBtnFilter(Button& sender) {
    const auto found = std::ranges::find(mBtns, &sender);
    if (found == mBtns.end()) return;
    playClick();
    // The button's index is the filter itself: the third button keeps slot 2, the ninth is
    // kAllSlots.
    msSortKind = static_cast<int>(found - mBtns.begin());
    _leaveSellMode();
    _refresh();
    QNPlayerGuide::shared().nextStepFrom(sender);
}

void PEquipContent::onBtnBuy() {
    playClick();
    const std::optional<int> price = expansionPrice();
    if (!price) return;
    // Kept for _buyBag, so that the player's money is checked against the very price the alert
    // named.
    mBuyPrice = *price;
    showAlert({.text = tr("BuyBagTip", gTQCommaPrint(*price), StaticGlobal::shared().buyequipagemax.add),
               .onOk = {this, &PEquipContent::_buyBag}});
}

void PEquipContent::_buyBag() {
    if (gCheckMoney(mBuyPrice)) buyEquipageListMax();
}

void PEquipContent::onBtnOneKeySell() {
    playClick();
    showOneKeySellBtns(!mOneKeyShown);
}

void PEquipContent::onBtnOneKeySells(Button& sender) {
    const auto found = std::ranges::find(mBtnOneKeySells, &sender);
    if (found == mBtnOneKeySells.end()) return;
    playClick();
    // The buttons stand in the enum's order. The kind is stored because the alert's callback takes
    // no argument and runs only later.
    mOneKeyKind = static_cast<bag::OneKeyKind>(found - mBtnOneKeySells.begin());
    showAlert(
        {.text = tr(kOneKeyTips[static_cast<int>(mOneKeyKind)]), .onOk = {this, &PEquipContent::sellOneKeyEquipList}});
    showOneKeySellBtns(false);
}

void PEquipContent::sellOneKeyEquipList() {
    // The list is drawn up when the player agrees, not at the tap, so it reflects the bag at that
    // time. It covers the current filter alone: with slot 2 chosen, pieces of other slots are not
    // sold.
    const std::vector<int> ids = bag::oneKeySale(_getEquipList(msSortKind), mOneKeyKind);
    if (ids.empty()) return showToast(tr("SellEquipNull"));
    sellEquipages(ids);
}

// The one place that changes mOneKeyShown, which keeps the flag, the panel and the button's face
// in step.
void PEquipContent::showOneKeySellBtns(bool shown) {
    mOneKeyShown = shown;
    mOneKeyBg->setVisible(shown);
    for (Button* button : mBtnOneKeySells) {
        button->setVisible(shown);
        button->setEnabled(shown);
    }
    mBtnOneKeySell->setBackground(shown ? "anniu_putongduan_down.png" : "anniu_putongduan_up.png");
    mBtnOneKeySell->setBackground("anniu_putongduan_down.png", Button::State::Highlighted);
    mBtnOneKeySell->setBackground("anniu_putongduan_un.png", Button::State::Disabled);
    mBtnOneKeySell->setGrayWhenDisabled(true); // that face is a linked account's Unbind
}

// While the panel shows, a touch anywhere else folds it away.
bool PEquipContent::onTouchBegan(const Touch& touch) {
    if (!mOneKeyShown || !isShown()) return false;
    // This button folds the panel by its own tap, and the three choices need their taps too, so
    // those touches are let through.
    if (isTouchInside(touch, mBtnOneKeySell)) return false;
    for (Button* button : mBtnOneKeySells)
        if (isTouchInside(touch, button)) return false;
    showOneKeySellBtns(false);
    return true;
}

// The rows in view are filled again from the bag, the tapped one among them.
void PEquipContent::_refreshRows() {
    if (mTable) mTable->reload();
}

// The order matters: the ticks are sifted first, then the rows are redrawn, then the state follows
// from what is left. If the only ticked piece has just been locked, the count is 0 and the button
// no longer offers to sell.
void PEquipContent::_onPieceChanged() {
    // A ticked piece that has just been locked or given a gem may not be sold: it loses its tick.
    mTable->dropUnsellable();
    _refreshRows();
    _refreshSelectState();
    _refreshSellBtn();
}

void PEquipContent::_onListChanged(const NotificationObserver& observer) {
    const std::string& name = observer.getName();
    // Any observed reply except that of putting on a piece ends the lesson's hold on the list.
    // This comes before _refresh, which hands mDraggable to the new table.
    if (name != "LoadEquipage" && mTable) {
        mDraggable = true;
        mTable->getTable()->setDraggable(true);
    }
    if (isListChange(name)) {
        _leaveSellMode();
        _refresh();
        // The guide moves on only after the rebuild, so its next hint finds the new rows.
        if (name == "LoadEquipage" || name == "SellEquipage") QNPlayerGuide::shared().nextStep();
    } else if (name == "BuyEquipageListMax") {
        // More room changes no piece, so the table and its ticks are left alone.
        _refreshCount();
        showToast(tr("164"));
    } else if (name == "ProtectEquipage" || name == "UnmountGem" || name == "MountGem" || name == "MakeEquipageHole") {
        _onPieceChanged();
    } else {
        // The other replies, such as those for refining, are taken to change only what a row
        // shows, so neither the sell state nor the buttons are worked out again.
        _refreshRows();
    }
}

} // namespace velmora
