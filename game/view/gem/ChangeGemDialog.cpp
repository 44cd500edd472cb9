/*
 * Lets the player put a gem into one hole of an equipment piece, replace the one there or take it
 * out. The picker lists the gems on offer; a choice runs _getCurInfo() and then
 * _refreshProperty(), which compares the present gem with the chosen one and sets the two prices
 * that the buttons check later. The hole is given by msHoleIndex and the piece by mPiece, which
 * _piece() renews from the bag. The answers come back through _onNotification().
 */
#include "game/view/equip/ChangeGemDialog.h"

#include "engine/layout/Layout.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/Prompts.h"
#include "game/core/Sound.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/equip/EquipProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Checks.h"
#include "game/net/equip/EquipCommands.h"
#include "game/view/common/ItemSelect.h"

namespace velmora {

LAYOUT_CLASS(ChangeGemDialog);

namespace {

constexpr engine::Size kPickerSize{500, 330};
constexpr engine::Vec2 kPickerAt{80, 400};
constexpr int kPickerLead = 4;

// A gem without a table row gives an empty text instead of a null access.
std::string gemValue(int gem) {
    const xmlPropInfo* row = StaticItem::shared().getPropInfo(gem);
    return row ? row->getAttStr() : std::string();
}

} // namespace

void ChangeGemDialog::bind(layout::Binder& b) {
    b.member("mPropertyNode", mPropertyNode);
    b.member("mPropertyTitleT", mPropertyTitleT);
    b.member("mPropertyValue", mPropertyValue);
    b.member("mPropertyTitle", mPropertyTitle);
    b.member("mPropertyNode2", mPropertyNode2);
    b.member("mPropertyTitleT2", mPropertyTitleT2);
    b.member("mPropertyValue2", mPropertyValue2);
    b.member("mPropertyTitle2", mPropertyTitle2);
    b.member("mArrow", mArrow);
    b.member("mChangeCostNode", mChangeCostNode);
    b.member("mChangeCost", mChangeCost);
    b.member("mUnloadCostNode", mUnloadCostNode);
    b.member("mUnloadCost", mUnloadCost);
    b.member("mBtnClose", mBtnClose);
    b.member("mBtnUnload", mBtnUnload).text("Unload");
    b.member("mBtnInlay", mBtnInlay).text("Inlay");
    b.member("mBtnAppraise", mBtnAppraise).text("Identify");
    b.action("onBtnClose", &ChangeGemDialog::onBtnClose);
    b.action("onBtnUnload", &ChangeGemDialog::onBtnUnload);
    b.action("onBtnInlay", &ChangeGemDialog::onBtnInlay);
    b.action("onBtnAppraise", &ChangeGemDialog::onBtnAppraise);
}

void ChangeGemDialog::onLoaded() {
    // Both answers share one handler, which tells them apart by name.
    observe(this, {"MountGem", "UnmountGem"}, &ChangeGemDialog::_onNotification);
    const Ref<ItemSelect> picker = ItemSelect::create(kPickerSize, false, Dialog::msDialogLayer - kPickerLead,
                                                      {this, &ChangeGemDialog::_onCheckbox});
    picker->setPosition(kPickerAt);
    mPicker = addChild(picker);
    mPropertyTitle->setVisible(false);
    mPropertyTitle2->setVisible(false);
}

// The piece as the bag has it now; the copy it was opened with until then.
const EquipInfo& ChangeGemDialog::_piece() {
    // Needed after an unmount: the copy still holds the removed gem, while the bag has the piece
    // as it is now. A piece no longer found there keeps its last copy.
    if (const EquipInfo* current = EquipProxy::shared().getEquip(mPiece.id)) mPiece = *current;
    return mPiece;
}

void ChangeGemDialog::refresh() {
    // The parameter is taken once, while mPiece has no id. Later refreshes must not bring back the
    // piece as it was when the dialog opened.
    if (const EquipInfo* given = getUserData().get<EquipInfo>(); given && mPiece.id == 0) mPiece = *given;
    mPicker->setInfo(EquipProxy::shared().getGemChangeList(_piece(), msHoleIndex));
    // The list is filled first, then its first entry is chosen, then mSelected is read from the
    // picker and drawn; each step uses the result of the one before.
    mPicker->selectItem(0);
    _getCurInfo();
    _refreshProperty();
}

void ChangeGemDialog::_onCheckbox(ItemSelect&) {
    _getCurInfo();
    _refreshProperty();
}

void ChangeGemDialog::_getCurInfo() {
    const std::vector<const PropInfo*>& chosen = mPicker->getSelectPropList();
    // -1 stands for no choice, as when the list is empty; the first chosen entry counts.
    mSelected = chosen.empty() ? -1 : chosen.front()->id;
}

void ChangeGemDialog::_refreshProperty() {
    const int current = _piece().getGem(msHoleIndex);
    // Gem id 0 marks an empty hole.
    const bool occupied = current != 0;
    // With nothing to put in, the right half is hidden and the inlay button disabled, but a gem
    // already in the hole can still be taken out.
    if (mSelected < 0) {
        mPropertyNode2->setVisible(false);
        mBtnInlay->setEnabled(false);
        mArrow->setVisible(false);
        mChangeCostNode->setVisible(false);
        mInlayPrice = 0;
    } else {
        mPropertyNode2->setVisible(true);
        mPropertyTitleT2->setString(xmlPropInfo::getDemTitle(mSelected));
        mPropertyValue2->setString(gemValue(mSelected));
        mBtnInlay->setEnabled(true);
        // The new gem stands beside the old one, with the arrow between, or alone when the hole is
        // empty.
        mPropertyNode2->setPositionX(occupied ? kNewGemBeside : kNewGemAlone);
        mArrow->setVisible(occupied);
        mChangeCostNode->setVisible(occupied);
        // Replacing costs what unloading the present gem costs, whatever the new gem is. If that
        // is 500, both prices become 500; for an empty hole both are 0.
        mInlayPrice = occupied ? xmlPropInfo::getUnloadCost(current) : 0;
        mChangeCost->setString(gTQCommaPrint(mInlayPrice));
    }
    mPropertyNode->setVisible(occupied);
    mBtnUnload->setEnabled(occupied);
    mUnloadCostNode->setVisible(occupied);
    mUnloadPrice = occupied ? xmlPropInfo::getUnloadCost(current) : 0;
    if (occupied) {
        mPropertyTitleT->setString(xmlPropInfo::getDemTitle(current));
        mPropertyValue->setString(gemValue(current));
        mUnloadCost->setString(gTQCommaPrint(mUnloadPrice));
    }
    const std::string title = tr(occupied ? "Replace" : "Inlay");
    // The title is set for all three states, so that it reads the same when the button is pressed
    // or disabled.
    for (const Button::State state : {Button::State::Normal, Button::State::Highlighted, Button::State::Disabled})
        mBtnInlay->setTitle(title, state);
}

void ChangeGemDialog::onBtnInlay() {
    playClick();
    // The choice is tested first, so the coin check isn't run when there is nothing to inlay.
    if (mSelected < 0 || !gCheckCoin(mInlayPrice)) return;
    mountGem(mPiece.id, msHoleIndex, mSelected);
}

void ChangeGemDialog::onBtnUnload() {
    playClick();
    // mUnloadPrice is the amount last drawn by _refreshProperty(), so the check matches the cost
    // on screen.
    if (!gCheckCoin(mUnloadPrice)) return;
    unmountGem(mPiece.id, msHoleIndex);
}

void ChangeGemDialog::onBtnAppraise() {
    playClick();
    Framework::shared().popup("IdentifyGemDialog");
}

void ChangeGemDialog::_onNotification(const NotificationObserver& observer) {
    // A mounted gem ends the dialog. After an unmount it stays open and refreshes, so the emptied
    // hole and the new gem list show and another gem can be chosen.
    if (observer.getName() == "MountGem") {
        showToast(tr("InlaySucceed"));
        close();
        return;
    }
    refresh();
    showToast(tr("UnloadSuccess"));
}

} // namespace velmora
