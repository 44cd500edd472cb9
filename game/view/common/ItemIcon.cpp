/*
 * Draws items and honour titles from their ids, loading each item view from its layout by name.
 * ItemIcon looks its item up in the item table and picks picture, frame and value digits from the
 * row; ItemCount wraps such an icon and adds a number. In ItemIcon all drawing of a real item runs
 * through setGray, which setInfo calls after storing the id, so both can be repeated on one view.
 */
#include "game/view/common/ItemIcon.h"

#include <algorithm>

#include "engine/layout/Layout.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/screen/Framework.h"
#include "game/core/text/Format.h"
#include "game/core/text/NumberText.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/prop/ItemDetailDialog.h"

namespace velmora {

LAYOUT_CLASS(ItemIcon);
LAYOUT_CLASS(ItemCount);
LAYOUT_CLASS(CreditIcon);

namespace {

constexpr const char* kDigits = "diamonds_number.png";
constexpr Size kDigitSize{22, 40};
constexpr int kFirstQuality = 1;

} // namespace

// 1234567 is printed as "1,234,567" and becomes "1;234;567". The atlas starts at '0' and holds
// consecutive characters, so a plain comma, which lies before '0', would have no glyph.
std::string amountDigits(std::int64_t amount) {
    std::string text = gTQCommaPrint(amount);
    std::ranges::replace(text, ',', ';');
    return text;
}

Ref<ItemIcon> ItemIcon::create(int id, bool gray) {
    auto icon = layout::load("ItemIcon").as<ItemIcon>();
    // A layout that fails to load gives an empty Ref, which the caller receives as it is.
    if (icon) icon->setInfo(id, gray);
    return icon;
}

void ItemIcon::bind(layout::Binder& b) {
    b.member("mBtn", mBtn);
    b.member("mMask", mMask);
    b.member("mIcon", mIcon);
    b.member("mQuality", mQuality);
    b.member("mNodeValue", mNodeValue);
    b.action("onBtn", &ItemIcon::onBtn);
}

void ItemIcon::setInfo(int id, bool isGray) {
    itemId = id;
    // The id is stored first because setGray reads it. The empty slot keeps the frame and the gray
    // state it had, and setTouch(true) is what makes the button respond again.
    if (id != kEmpty) return setGray(isGray);
    mIcon->setVisible(false);
    mMask->setVisible(false);
    mNodeValue->removeAllChildren();
    mBtn->setEnabled(false);
}

void ItemIcon::setGray(bool isGray) {
    // An empty slot ignores the call altogether, so isGray does not change either.
    if (itemId == kEmpty) return;
    gray = isGray;
    const xmlPropInfo* row = StaticItem::shared().getPropInfo(itemId);
    mIcon->setVisible(row != nullptr);
    if (row) mIcon->setTexture(xmlPropInfo::getIcon(itemId));
    mQuality->setTexture(formatText("item_quality_%d.png", row ? row->q : kFirstQuality));
    mMask->setVisible(gray);
    // Cleared on each call, or the digits of the last item would stay under the new ones; an item
    // without a value ends up with none.
    mNodeValue->removeAllChildren();
    if (!row || !xmlPropInfo::hasValue(itemId)) return;
    const auto digits = AtlasLabel::create(amountDigits(row->v), kDigits, kDigitSize, '0');
    digits->setAnchorPoint({0, 1});
    digits->setScale(kValueScale);
    mNodeValue->addChild(digits);
}

void ItemIcon::setTouch(bool touch) {
    mBtn->setEnabled(touch);
}

void ItemIcon::setTouchPriority(int priority) {
    mBtn->setTouchPriority(priority);
}

// No sound, as with every item icon.
void ItemIcon::onBtn() {
    // The popup's parameter carries only the id, so the choice of buttons travels in a static and
    // has to be set before the dialog opens.
    ItemDetailDialog::msShowBtns = showBtns;
    Framework::shared().popup("ItemDetailDialog", itemId);
}

Ref<ItemCount> ItemCount::create(int id, int count, bool gray) {
    auto icon = layout::load("ItemCount").as<ItemCount>();
    if (icon) icon->setInfo(id, count, gray);
    return icon;
}

void ItemCount::bind(layout::Binder& b) {
    b.member("mCount", mCount);
    b.member("mIcon", mIcon);
}

void ItemCount::setInfo(int id, int n, bool gray) {
    // The number is set on this view, while the id and the gray state are left to the inner icon.
    setCount(n);
    mIcon->setInfo(id, gray);
}

void ItemCount::setCount(int n) {
    count = n;
    mCount->setString(gTQCommaPrint(n));
}

void ItemCount::setCount(const std::string& text) {
    mCount->setString(text);
}

void CreditIcon::bind(layout::Binder& b) {
    b.member("mBaseNode", mBaseNode);
    b.member("mBtn", mBtn);
    b.member("mIcon", mIcon);
    b.action("onBtn", [] {}); // the title's picture only shows
}

void CreditIcon::setInfo(int titleLevel) {
    level = titleLevel;
    mIcon->setVisible(level >= 1);
    // Level 3 loads "title_3.png". Below 1 the old texture stays on the hidden sprite, so no file
    // is asked for.
    if (level >= 1) mIcon->setTexture(formatText("title_%d.png", level));
}

} // namespace velmora
