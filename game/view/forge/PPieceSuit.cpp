// The forge's suit change: a fully evolved orange piece becomes a suit piece of the chosen kind, for coins and two
// materials, and the panel shows beforehand exactly what it will be.
#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipCommands.h"
#include "game/net/prop/PropCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/equip/EquipIcon.h"
#include "game/view/forge/ForgeLayers.h"
#include "game/view/forge/PPieceContent.h"
#include "game/view/prop/CellEquip.h"
#include "game/view/prop/TableEquip.h"
#include "game/view/shop/GemBuyPropDialog.h"

namespace velmora {
namespace {

// Turns one chosen piece into a suit piece. The select button opens a list over the tree; a tick
// there copies the piece into mO2GBefore, builds the preview in mO2GAfter and closes the list. The
// materials, the buy button and the make button all follow from those two values and from what the
// bag holds. Buying covers only what is lacking, and making sends the piece's id with the suit
// kind.
constexpr Size kListSize{611, 430};
constexpr float kListY = 330;

int held(int itemId) {
    return PropProxy::shared().getItemCountById(itemId);
}

// Asks hasEquip first and answers null for an unknown id; suitPreview uses this as its template
// lookup.
const xmlEquipInfo* templateOf(int id) {
    StaticItem& items = StaticItem::shared();
    return items.hasEquip(id) ? &items.getEquipInfo(id) : nullptr;
}

// An item without a record adds nothing to the price of a shortfall.
int shopPrice(int itemId) {
    const xmlPropInfo* record = StaticItem::shared().getPropInfo(itemId);
    return record ? record->shop : 0;
}

} // namespace

void PPieceContent::_openSuitPanel(forge::SuitKind kind) {
    mMode = Mode::Suit;
    mSuitKind = kind;
    mO2GNode->setVisible(true);
    mO2GBtnSelect->setEnabled(true);
    // Drops the piece and preview left from an earlier visit, so both buttons below start
    // disabled.
    _o2gClearInfo();
    mO2GBtnFull->setEnabled(false);
    mO2GBtnMake->setEnabled(false);
}

// Looks the row up by the chosen piece's template each time, so it can't go stale when another
// piece is chosen. Null means that no piece is chosen or that its template has no row.
const O2GInfo* PPieceContent::_suitRow() const {
    if (!mO2GBefore) return nullptr;
    const auto& rows = StaticGlobal::shared().orangeToGreen;
    const auto found = rows.find(forge::suitRowKey(mO2GBefore->templateId));
    return found == rows.end() ? nullptr : &found->second;
}

std::vector<ObjectCount> PPieceContent::_suitNeeds() const {
    const O2GInfo* row = _suitRow();
    return row ? row->items : std::vector<ObjectCount>{};
}

void PPieceContent::onO2GBtnSelect() {
    playClick();
    // An empty list is never opened: the player gets a toast and the tree stays.
    if (mListOpen == 0) {
        if (_getFullEvolvedEquipList().empty()) return showToast(tr("O2GNoEquip"));
        _showTree(false);
        _showFullEvolvedEquipList();
        mListOpen = 1;
        mO2GBtnSelect->setTitle(tr("Back"));
    } else {
        _closeFullEvolvedEquipList();
    }
}

void PPieceContent::_showFullEvolvedEquipList() {
    std::vector<int> ids;
    for (const EquipInfo* piece : _getFullEvolvedEquipList()) ids.push_back(piece->id);
    const Ref<TableEquip> table = make<TableEquip>(ids, Callback<CellEquip&>{this, &PPieceContent::_fullEvolvedClick},
                                                   kListSize + Size{0, VisibleRect::msBlackSize.height}, false);
    table->setTouchPriority(kForgePicker);
    table->setAllSelectable(true);
    table->setSelectMode(true);
    table->reload();
    table->setPositionY(kListY);
    mO2GTable = mO2GEquipList->addChild(table, 100);
    mBtnHelp->setVisible(false);
    mBtnHelp->setEnabled(false);
}

// Unlike the way back from the quality list, this keeps the chosen piece and its preview, because
// a tick also ends here.
void PPieceContent::_closeFullEvolvedEquipList() {
    if (mO2GTable) mO2GTable->removeFromParent();
    mO2GTable = nullptr;
    _showTree(true);
    mListOpen = 0;
    mO2GBtnSelect->setTitle(tr("Select"));
}

void PPieceContent::_fullEvolvedClick(CellEquip& row) {
    // Only a tick chooses a piece; an untick leaves the earlier choice as it is.
    if (!row.isChecked()) return;
    // Stored by value, so the choice outlives the row and the table, which is removed at the end
    // of this method.
    mO2GBefore = row.getPiece();
    // Reset first, so a piece without a row doesn't inherit the preview of the one before.
    mO2GAfter.reset();
    const EquipInfo& before = *mO2GBefore;
    mO2GEquips[0]->setInfo(&before, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
    mO2GEquips[0]->setBtnPriority(kForgeControl);
    mO2GEquips[0]->setTouch(false);
    mO2GEquips[0]->setVisible(true);
    mO2GEquipNames[0]->setString(fmt::format("{} +{}", before.getName(), before.evolveLevel));
    mO2GEquipNames[0]->setColor(before.getNameColor());
    mO2GEquipNames[0]->setOutline(nameRim(before.getNameColor()));
    mO2GEquipNames[0]->setVisible(true);

    // A piece without a row, or whose slot has no suit piece, can be neither bought for nor changed.
    const O2GInfo* suitRow = _suitRow();
    if (suitRow) {
        mO2GAfter = forge::suitPreview(before, mSuitKind, *suitRow, templateOf);
        if (mO2GAfter) mO2GAfter->loadBaseInfo();
    }
    // Must follow the preview, since the refresh lists materials only when mO2GAfter is set.
    _o2gRefresh();
    mO2GCoin->setString(suitRow && mO2GAfter ? gWKTPrint(suitRow->coin) : "0");
    if (mO2GAfter) {
        mO2GEquips[1]->setInfo(&*mO2GAfter, false, EquipDetailType::Info, EquipIconGemShowType::Filled);
        mO2GEquips[1]->setBtnPriority(kForgeControl);
        mO2GEquips[1]->setTouch(false);
        mO2GEquips[1]->setVisible(true);
        mO2GEquipNames[1]->setString(fmt::format("{} +{}", mO2GAfter->getName(), mO2GAfter->evolveLevel));
        mO2GEquipNames[1]->setColor(mO2GAfter->getNameColor());
        mO2GEquipNames[1]->setOutline(nameRim(mO2GAfter->getNameColor()));
        mO2GEquipNames[1]->setVisible(true);
    } else {
        // No preview of an earlier choice stays beside a piece that cannot be changed.
        mO2GEquips[1]->setVisible(false);
        mO2GEquips[1]->setTouch(false);
        mO2GEquipNames[1]->setVisible(false);
    }
    // Comes last because the row passed in belongs to the table that is removed here.
    _closeFullEvolvedEquipList();
    // Stays off while a piece is shown; _o2gClearInfo turns it on again.
    mBtnBg->setEnabled(false);
}

// Only the materials and the two buttons; the preview stays.
void PPieceContent::_o2gRefresh() {
    // Without a preview the needs count as empty, which blanks the materials and turns both
    // buttons off.
    const std::vector<ObjectCount> needs = mO2GAfter ? _suitNeeds() : std::vector<ObjectCount>{};
    if (!mO2GBefore || needs.empty()) {
        for (ItemCount* item : mO2GItems) item->setInfo(ItemIcon::kEmpty, 0, false);
        mO2GBtnFull->setEnabled(false);
        mO2GBtnMake->setEnabled(false);
        return;
    }
    bool anyShort = false;
    for (int i = 0; i < std::ssize(mO2GItems); ++i) {
        ItemCount* item = mO2GItems[i];
        // A row with fewer materials than the panel has places leaves the rest empty.
        if (i >= std::ssize(needs)) {
            item->setInfo(ItemIcon::kEmpty, 0, false);
            continue;
        }
        const int have = held(needs[i].id);
        const bool short_ = have < needs[i].count;
        anyShort = anyShort || short_;
        item->setInfo(needs[i].id, have, short_);
        item->setCount(fmt::format("{}/{}", have, needs[i].count));
        item->mIcon->setTouchPriority(kForgeMaterial);
        item->mIcon->setTouch(true);
    }
    // One button or the other is on, not both. Holding 5 of 3 and 1 of 4 leaves the second
    // material short, so buying is on and making is off.
    mO2GBtnFull->setEnabled(anyShort);
    mO2GBtnMake->setEnabled(!anyShort);
}

void PPieceContent::_o2gClearInfo() {
    mBtnBg->setEnabled(true);
    for (EquipIcon* icon : mO2GEquips) {
        icon->setVisible(false);
        icon->setTouch(false);
    }
    for (Label* name : mO2GEquipNames) name->setVisible(false);
    for (ItemCount* item : mO2GItems) item->setInfo(ItemIcon::kEmpty, 0, false);
    mO2GCoin->setString("0");
    mO2GBefore.reset();
    mO2GAfter.reset();
}

void PPieceContent::onO2GBtnMake() {
    playClick();
    const O2GInfo* row = _suitRow();
    // The piece is a copy and may have left the bag since it was chosen, so its id is looked up
    // again. A row exists only when mO2GBefore is set, which makes the access after it valid.
    if (!row || !mO2GAfter || !EquipProxy::shared().getEquip(mO2GBefore->id)) return;
    if (gCheckCoin(row->coin)) updateEquipage(mO2GBefore->id, static_cast<int>(mSuitKind));
}

void PPieceContent::onO2GBtnFull() {
    playClick();
    const std::vector<ObjectCount> needs = _suitNeeds();
    // Worked out from the bag at the tap, so nothing is offered once the materials are complete.
    const std::vector<ObjectCount> missing = forge::shortfall(needs, held);
    if (!mO2GAfter || missing.empty()) return;
    // The offer lists the whole recipe, each material with what it still lacks, at the price of the shortfall.
    GemBuyPropDialog::initContent(tr("O2GBuyItemTitle"), MoneyType::Gem, forge::shortfallCost(missing, shopPrice),
                                  needs, {this, &PPieceContent::_o2gBuyItem});
    Framework::shared().popup("GemBuyPropDialog");
}

void PPieceContent::_o2gBuyItem() {
    // The shortfall is worked out again when the offer is accepted, as the bag may have changed
    // while the dialog was open. The price checked and the items bought come from this same list.
    const std::vector<ObjectCount> missing = forge::shortfall(_suitNeeds(), held);
    if (!missing.empty() && gCheckMoney(forge::shortfallCost(missing, shopPrice))) buyProp(missing);
}

} // namespace velmora
