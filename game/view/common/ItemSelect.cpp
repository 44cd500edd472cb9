/*
 * Builds the row of power pips and a five-column grid of item cells, and remembers the chosen item
 * by its id. setInfo copies the list, and refresh refills the cells or rebuilds them, then
 * restores the choice through selectItemByID. A tap goes from a cell's button through _onBtns to
 * selectItem, which moves the single highlight and calls the owner. cells and records run in
 * parallel, so an index means the same item in both.
 */
#include "game/view/common/ItemSelect.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Sound.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/user/UserProxy.h"
#include "game/view/common/ItemIcon.h"
#include "game/widgets/Badges.h"
#include "game/widgets/CheckBox.h"

namespace velmora {
namespace {

constexpr const char* kPip = "power.png";
constexpr Size kEmptyBox{420, 80};
constexpr float kEmptyFontSize = 24;
constexpr Vec2 kHighlightOffset{44, 44};

} // namespace

Ref<Power> Power::create() {
    auto power = make<Power>();
    power->refresh();
    return power;
}

void Power::refresh() {
    removeAllChildren();
    const UserProxy& proxy = UserProxy::shared();
    for (int i = 0; i < proxy.getMaxPower(); ++i) {
        // With power 3 of 5, pips 0 to 2 are lit, and 3 and 4 are grey. The explicit Ref<Sprite>
        // gives both branches of the choice one type.
        const Ref<Sprite> pip = i < proxy.user.power ? Sprite::create(kPip) : Ref<Sprite>(KVGraySprite::create(kPip));
        if (!pip) continue;
        pip->setPosition({kPipStep * static_cast<float>(i), 0});
        addChild(pip);
    }
}

Ref<ItemSelect> ItemSelect::create(Size size, bool checkMode, int touchPriority, Callback<ItemSelect&> onSelect) {
    auto picker = make<ItemSelect>();
    picker->setContentSize(size);
    picker->checkMode = checkMode;
    picker->touchPriority = touchPriority;
    picker->target = std::move(onSelect);
    const auto view = ScrollView::create(size);
    view->setTouchPriority(touchPriority - 1);
    picker->scrollView = picker->addChild(view);
    // It joins the tree only when selectItem places it.
    picker->highlight = Sprite::create("touxiang_line.png");
    picker->highlight->setScale(kHighlightScale);
    const auto empty = Label::create(tr("NoGemTips"), kDefaultFont, kEmptyFontSize);
    empty->setDimensions(kEmptyBox);
    empty->setHorizontalAlignment(HAlign::Center);
    empty->setVerticalAlignment(VAlign::Center);
    empty->setPosition({size.width / 2 - 10, size.height / 2});
    picker->emptyLabel = picker->addChild(empty);
    return picker;
}

void ItemSelect::setInfo(const std::vector<PropInfo>& items) {
    records = items;
    refresh();
}

void ItemSelect::refresh() {
    // An equal count refills the cells in place, so the scroll position stays and a tick belongs
    // to its position, not to its item. A count of 0 takes the other branch even when nothing
    // changed, so that the first empty list still shows its label.
    if (cellCount != 0 && cellCount == std::ssize(records)) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            dynamic_cast<ItemCount&>(*cells[j]->getChildByTag(kTagIcon))
                .setInfo(records[j].id, records[j].count, false);
            cells[j]->setUserData(static_cast<int>(j));
        }
    } else {
        _rebuild();
    }
    // This ends in target, so the owner is called after each refresh as well as after a tap. An
    // owner that calls setInfo from that callback would loop.
    selectItemByID(selectedId);
}

void ItemSelect::_rebuild() {
    cellCount = static_cast<int>(records.size());
    // The highlight lives in the container, so it is detached before the container is emptied. Its
    // Ref keeps it alive for the next selection.
    highlight->removeFromParent();
    scrollView->getContainer()->removeAllChildren();
    cells.clear();
    emptyLabel->setVisible(records.empty());
    if (records.empty()) return;
    // Rounds up to whole rows: 11 items give (11 + 4) / 5 = 3 rows, and a height of 2 * 10 + 3 *
    // 88.14 = 284.42.
    const int rows = (cellCount + kColumns - 1) / kColumns;
    const float height = static_cast<float>(rows - 1) * kGap + static_cast<float>(rows) * kCellSize;
    scrollView->setContainerSize({640, height});
    for (int j = 0; j < cellCount; ++j) {
        const int rowIndex = j / kColumns;
        const auto column = static_cast<float>(j % kColumns), row = static_cast<float>(rowIndex);
        const Ref<Node> cell = _makeCell(j);
        // y grows upwards, so the first row gets the largest value: at height 284.42, row 0 lies
        // at 196.28 and row 2 at 0.
        cell->setPosition({column * (kGap + kCellSize), height - (row * kGap + (row + 1) * kCellSize)});
        cells.push_back(scrollView->getContainer()->addChild(cell));
    }
    scrollView->scrollToTop();
}

Ref<Node> ItemSelect::_makeCell(int index) {
    auto cell = Node::create();
    cell->setContentSize({kCellSize, kCellSize});
    cell->setUserData(index);
    const auto icon = ItemCount::create(records[index].id, records[index].count, false);
    icon->setScale(kCellScale);
    // The icon's own touch is off, which leaves the tap to the button that covers the whole cell.
    icon->mIcon->setTouch(false);
    icon->mIcon->setShowBtns(false);
    cell->addChild(icon, {}, kTagIcon);
    const auto button = Button::create("blank.png", {this, &ItemSelect::_onBtns});
    button->setZoomOnTouchDown(false);
    button->setPreferredSize({kCellSize, kCellSize});
    button->setPosition({kCellSize / 2, kCellSize / 2});
    button->setTouchPriority(touchPriority);
    cell->addChild(button, {}, kTagButton);
    if (checkMode) {
        // A tick tells the owner, as a choice does.
        const auto box =
            CheckBox::create("checkbox_select.png", "checkbox_normal.png", {this, [this] { target(*this); }});
        box->setTouchPriority(touchPriority);
        cell->addChild(box, {}, kTagCheck);
    }
    return cell;
}

void ItemSelect::selectItem(int index) {
    // Detaching first covers both cases: an index outside the cells leaves no highlight, and a
    // valid one can add it again.
    highlight->removeFromParent();
    if (index >= 0 && index < std::ssize(cells)) {
        highlight->setPosition(cells[index]->getPosition() + kHighlightOffset);
        scrollView->getContainer()->addChild(highlight, 1);
        // Since the id changes only here, an item that drops out of the list is highlighted again
        // once a later list contains it.
        selectedId = records[index].id;
    }
    target(*this);
}

void ItemSelect::selectItemByID(int id) {
    const auto found = std::ranges::find(records, id, &PropInfo::id);
    // The first record wins if an id occurs twice. An id that is not listed becomes the index just
    // past the last cell, which selectItem answers by leaving the highlight off.
    selectItem(found == records.end() ? std::ssize(cells) : static_cast<int>(found - records.begin()));
}

void ItemSelect::_onBtns(Button& sender) {
    playClick();
    const auto cell = std::ranges::find(cells, sender.getParent());
    if (cell != cells.end()) selectItem(static_cast<int>(cell - cells.begin()));
}

// The pointers lead into records and the vector is a member, so the result holds only until the
// next setInfo or the next call.
const std::vector<const PropInfo*>& ItemSelect::getSelectPropList() {
    result.clear();
    if (checkMode) {
        for (const Node* cell : cells)
            if (const auto* box = dynamic_cast<const CheckBox*>(cell->getChildByTag(kTagCheck));
                box && box->getIsSelect())
                result.push_back(&records[cell->getUserData().as<int>()]);
    } else if (const auto found = std::ranges::find(records, selectedId, &PropInfo::id); found != records.end()) {
        result.push_back(&*found);
    }
    return result;
}

} // namespace velmora
