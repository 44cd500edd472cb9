// The forge's gem panels: four gems of a kind and level fuse into one of the next level, and a gem changes its kind
// for coins.
#include <fmt/format.h>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/NumberText.h"
#include "game/data/player/prop/PropProxy.h"
#include "game/data/tables/StaticItem.h"
#include "game/net/Checks.h"
#include "game/net/prop/PropCommands.h"
#include "game/view/common/ItemIcon.h"
#include "game/view/common/ItemSelect.h"
#include "game/view/forge/ForgeLayers.h"
#include "game/view/forge/PPieceContent.h"

namespace velmora {
namespace {

// Runs two gem panels on one flow: the select button covers the tree with a gem picker, a gem
// chosen there fills in the before and after stats, and the make buttons send the request for the
// gem shown. mListOpen tells a select tap whether to open the picker or to go back, and going back
// clears the panel. Fusion reads its gem back from the first of its icons. The change keeps its
// gem in mGemId, beside the kind, cost and count stored when a kind was last selected.
constexpr Size kPickerSize{500, 400};
constexpr Vec2 kPickerAt{70, 345};
constexpr float kLabelGap = 6;
// The four kinds a gem can change into stand right of it; the chosen one wears the frame.
constexpr int kResultPriority = kForgeMaterial;

// An id without a record gives "+0", so a stat label has text even when the lookup finds nothing.
std::string gemValue(int gemId) {
    const xmlPropInfo* record = StaticItem::shared().getPropInfo(gemId);
    return record ? record->getAttStr() : "+0";
}

// Adds the full width to the position, which gives the right edge only for a label anchored at its
// left.
float rightOf(const Label* label) {
    return label->getPosition().x + label->getContentSize().width;
}

// Left to right, each label starting where the one before ends.
void layoutAfter(Label* first, std::initializer_list<Label*> rest) {
    // Widths are read here, so the strings must be set first. With the first label at 10 and 50
    // wide, the next starts at 66; if that one is 30 wide, the third starts at 102.
    float x = rightOf(first) + kLabelGap;
    for (Label* label : rest) {
        label->setPositionX(x);
        x = rightOf(label) + kLabelGap;
    }
}

// Right to left: the last label keeps its place, and each one before ends where the next begins.
void layoutBefore(Label* last, std::initializer_list<Label*> before) {
    // The list runs from right to left. With the last label at 300, one 80 wide starts at 214, and
    // the next, 40 wide, starts at 168.
    float x = last->getPosition().x - kLabelGap;
    for (Label* label : before) {
        label->setPositionX(x - label->getContentSize().width);
        x = label->getPosition().x - kLabelGap;
    }
}

void showGem(ItemIcon* icon, int gemId, int priority) {
    icon->setInfo(gemId, false);
    icon->setTouch(true);
    icon->setTouchPriority(priority);
}

int gemCount(int gemId) {
    return PropProxy::shared().getItemCount(gemId);
}

} // namespace

void PPieceContent::_openFusionPanel() {
    mMode = Mode::GemFusion;
    mMGNode->setVisible(true);
    mMGBtnSelect->setEnabled(true);
    _clearFusion();
}

// Emptying the first icon also disarms both make handlers, which take their gem from it. The
// before node is hidden too, so a caller that still needs it must show it again.
void PPieceContent::_clearFusion() {
    mMGBtnMake->setEnabled(false);
    mMGBtnMakeAll->setEnabled(false);
    mMGItemTo->setInfo(ItemIcon::kEmpty, false);
    for (ItemIcon* icon : mMGItems) icon->setInfo(ItemIcon::kEmpty, false);
    for (Label* label : {mMGBeforePropertyTitle, mMGBeforeProperty, mMGAfterPropertyTitle, mMGAfterProperty})
        label->setVisible(false);
    mMGBeforeNode->setVisible(false);
}

void PPieceContent::_openChangePanel() {
    mMode = Mode::GemChange;
    mCGNode->setVisible(true);
    mCGBtnSelect->setEnabled(true);
    _clearChange();
}

// Zeroing mGemId stops _cGSelectGemType and both make handlers. mChangeSlot is kept, so the next
// gem opens on the kind position picked last.
void PPieceContent::_clearChange() {
    mCGRect->setVisible(false);
    mCGCoin->setString("0");
    mCGCoinAll->setString("0");
    mCGGemIcon->setInfo(ItemIcon::kEmpty, false);
    for (ItemIcon* icon : mCGGemIcons) icon->setInfo(ItemIcon::kEmpty, false);
    for (Button* button : mCGBtnItems) button->setEnabled(false);
    mCGBtnMake->setEnabled(false);
    mCGBtnMakeAll->setEnabled(false);
    for (Label* label : {mCGBeforePropertyTitle, mCGBeforeProperty, mCGAfterPropertyTitle, mCGAfterProperty})
        label->setVisible(false);
    mCGBeforeNode->setVisible(false);
    mGemId = 0;
}

void PPieceContent::onMGBtnSelect() {
    playClick();
    if (mListOpen == 0)
        _openPicker(true);
    else
        _closePicker(true);
}

void PPieceContent::onCGBtnSelect() {
    playClick();
    if (mListOpen == 0)
        _openPicker(false);
    else
        _closePicker(false);
}

// The flag picks the fusion or the change members, and one body serves both panels. The stats stay
// hidden until the picker reports a gem.
void PPieceContent::_openPicker(bool fusion) {
    _showTree(false);
    mListOpen = 1;
    Node* panel = fusion ? mMGNode : mCGNode;
    (fusion ? mMGBeforeNode : mCGBeforeNode)->setVisible(true);
    const std::array<Label*, 4> stats =
        fusion ? std::array{mMGBeforePropertyTitle, mMGBeforeProperty, mMGAfterPropertyTitle, mMGAfterProperty}
               : std::array{mCGBeforePropertyTitle, mCGBeforeProperty, mCGAfterPropertyTitle, mCGAfterProperty};
    for (Label* label : stats) label->setVisible(false);
    // A reference to the member pointer, so the assignment below stores the new picker in
    // mMGPicker or mCGPicker itself.
    ItemSelect*& picker = fusion ? mMGPicker : mCGPicker;
    if (!picker) {
        const Callback<ItemSelect&> chosen = fusion ? Callback<ItemSelect&>{this, &PPieceContent::_onMGSelect}
                                                    : Callback<ItemSelect&>{this, &PPieceContent::_onCGSelect};
        // The height grows with the screen's black bar: a bar of 80 makes the picker 500 by 480.
        const Ref<ItemSelect> made =
            ItemSelect::create(kPickerSize + Size{0, VisibleRect::msBlackSize.height}, false, kForgePicker, chosen);
        made->setPosition(kPickerAt);
        picker = panel->addChild(made);
    }
    picker->setInfo(PropProxy::shared().getPropList(fusion ? ItemTType::MergeableGem : ItemTType::Gem));
    (fusion ? mMGBtnSelect : mCGBtnSelect)->setTitle(tr("Back"));
}

// The pointer must go back to null with the node, because _openPicker builds a picker only when it
// is null and _refillPicker uses one that is not. Clearing the panel drops the chosen gem.
void PPieceContent::_closePicker(bool fusion) {
    ItemSelect*& picker = fusion ? mMGPicker : mCGPicker;
    if (picker) picker->removeFromParent();
    picker = nullptr;
    _showTree(true);
    mListOpen = 0;
    if (fusion) {
        _clearFusion();
        mMGBtnSelect->setTitle(tr("SelectGem"));
    } else {
        _clearChange();
        mCGBtnSelect->setTitle(tr("SelectGem"));
    }
}

void PPieceContent::_refillPicker(bool fusion) {
    ItemSelect* picker = fusion ? mMGPicker : mCGPicker;
    if (!picker) return;
    // Read before the new list goes in, so the same gem can be selected again afterwards.
    const int chosen = picker->getSelectedId();
    picker->setInfo(PropProxy::shared().getPropList(fusion ? ItemTType::MergeableGem : ItemTType::Gem));
    picker->selectItemByID(chosen);
}

void PPieceContent::_onMGSelect(ItemSelect& picker) {
    const std::vector<const PropInfo*>& chosen = picker.getSelectPropList();
    if (chosen.empty()) {
        // _clearFusion hides the before node, but an empty choice can arrive while the picker is
        // open, so the node's visibility is saved and put back.
        const bool open = mMGBeforeNode->isVisible();
        _clearFusion();
        mMGBeforeNode->setVisible(open);
        return;
    }
    const int gem = chosen.front()->id;
    const int count = gemCount(gem);
    const bool enough = count >= forge::kGemsToFuse;
    mMGBtnMake->setEnabled(enough);
    mMGBtnMakeAll->setEnabled(enough);
    const int next = xmlPropInfo::getMergeAfterItemID(gem);
    showGem(mMGItemTo, next, kForgeControl);

    mMGBeforePropertyTitle->setString(xmlPropInfo::getDemTitle(gem));
    mMGBeforeProperty->setString(gemValue(gem));
    layoutAfter(mMGBeforeTitle, {mMGBeforePropertyTitle, mMGBeforeProperty});
    mMGAfterPropertyTitle->setString(xmlPropInfo::getDemTitle(next));
    mMGAfterProperty->setString(gemValue(next));
    // Given from right to left: the value keeps its place, the property title ends before it and
    // the panel title before that.
    layoutBefore(mMGAfterProperty, {mMGAfterPropertyTitle, mMGAfterTitle});
    for (Label* label : {mMGBeforePropertyTitle, mMGBeforeProperty, mMGAfterPropertyTitle, mMGAfterProperty})
        label->setVisible(true);

    // With four needed and three held, the first three icons show the gem, the last stays empty
    // and both make buttons are off. The loop indexes mMGItems, so kGemsToFuse must not exceed its
    // size.
    for (int i = 0; i < forge::kGemsToFuse; ++i) {
        if (i < count)
            showGem(mMGItems[i], gem, kForgeControl);
        else
            mMGItems[i]->setInfo(ItemIcon::kEmpty, false);
    }
}

void PPieceContent::onMGBtnMake() {
    playClick();
    // The last argument separates the two buttons: 0 here, 1 for make all.
    if (mMGItems[0]->getID() != ItemIcon::kEmpty) composeGem(mMGItems[0]->getID(), 0);
}

void PPieceContent::onMGBtnMakeAll() {
    playClick();
    if (mMGItems[0]->getID() != ItemIcon::kEmpty) composeGem(mMGItems[0]->getID(), 1);
}

void PPieceContent::_onCGSelect(ItemSelect& picker) {
    const std::vector<const PropInfo*>& chosen = picker.getSelectPropList();
    if (chosen.empty()) {
        const bool open = mCGBeforeNode->isVisible();
        _clearChange();
        mCGBeforeNode->setVisible(open);
        return;
    }
    mGemId = chosen.front()->id;
    showGem(mCGGemIcon, mGemId, kResultPriority);
    mCGBtnMake->setEnabled(true);
    const std::array<int, 4> targets = forge::gemChangeTargets(mGemId);
    for (int slot = 0; slot < std::ssize(targets); ++slot) {
        showGem(mCGGemIcons[slot], targets[slot], kResultPriority);
        // The tag carries the kind this button stands for; _cGSelectGemType reads it back as
        // mChangeKind, so tags must be set before that call.
        mCGBtnItems[slot]->setTag(static_cast<int>(xmlPropInfo::getDemType(targets[slot])));
        mCGBtnItems[slot]->setEnabled(true);
        mCGBtnItems[slot]->setTouchPriority(kResultPriority);
    }
    // Selects the remembered position again, so that cost, count and stats follow the new gem.
    _cGSelectGemType(mChangeSlot);
}

void PPieceContent::_cGSelectGemType(int slot) {
    // Taps on a kind before a gem is chosen end here, as mGemId is still 0.
    if (mGemId == 0 || slot < 0 || slot >= std::ssize(mCGBtnItems)) return;
    mChangeSlot = slot;
    mCGRect->setVisible(true);
    mCGRect->setPosition(mCGBtnItems[slot]->getPosition());
    mChangeKind = mCGBtnItems[slot]->getTag();
    mChangeCost = xmlPropInfo::getChangeCost(mGemId);
    mCGCoin->setString(gTQCommaPrint(mChangeCost));
    mChangeCount = gemCount(mGemId);
    const bool several = mChangeCount >= 2;
    // Multiplied in 64 bits, since 50,000 coins for 50,000 gems is 2,500,000,000, more than an int
    // holds. With a single gem the total reads "0" and make all stays off.
    mCGCoinAll->setString(several ? gTQCommaPrint(std::int64_t{mChangeCost} * mChangeCount) : "0");
    mCGBtnMakeAll->setEnabled(several);

    const int target = xmlPropInfo::getChangeAfterItemID(mGemId, static_cast<DemType>(mChangeKind));
    mCGBeforePropertyTitle->setString(xmlPropInfo::getDemTitle(mGemId));
    mCGBeforeProperty->setString(gemValue(mGemId));
    layoutAfter(mCGBeforeTitle, {mCGBeforePropertyTitle, mCGBeforeProperty});
    mCGAfterPropertyTitle->setString(xmlPropInfo::getDemTitle(target));
    mCGAfterProperty->setString(gemValue(target));
    layoutBefore(mCGAfterProperty, {mCGAfterPropertyTitle, mCGAfterTitle});
    for (Label* label : {mCGBeforePropertyTitle, mCGBeforeProperty, mCGAfterPropertyTitle, mCGAfterProperty})
        label->setVisible(true);
}

// Finds the position by comparing the sender's address with the four buttons; the tag can't serve,
// as it holds the kind.
void PPieceContent::onCGBtnItem(Button& sender) {
    const auto found = std::ranges::find(mCGBtnItems, &sender);
    if (found != mCGBtnItems.end()) _cGSelectGemType(static_cast<int>(found - mCGBtnItems.begin()));
}

void PPieceContent::onCGBtnMake() {
    playClick();
    if (mGemId != 0 && gCheckCoin(mChangeCost)) changeGem(mGemId, mChangeKind, 0);
}

void PPieceContent::onCGBtnMakeAll() {
    playClick();
    // The total is worked out in 64 bits and checked against INT32_MAX before it is narrowed for
    // gCheckCoin. A larger total sends nothing, instead of checking a wrapped amount.
    const std::int64_t all = std::int64_t{mChangeCost} * mChangeCount;
    if (mGemId != 0 && mChangeCount >= 2 && all <= INT32_MAX && gCheckCoin(static_cast<int>(all)))
        changeGem(mGemId, mChangeKind, 1);
}

} // namespace velmora
