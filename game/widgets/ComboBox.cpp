/*
 * Builds a head and rows as items of one menu, all reporting to onBtnMenu. The head toggles the
 * list; a row becomes the choice and closes it. openList changes isOpen, and refreshList then
 * places and shows the rows and switches the box's own touch handling. While that is on, touches
 * come to the box first and it passes them to the item they began on, kept in touchInMenu.
 */
#include "game/widgets/ComboBox.h"

#include "engine/text/Label.h"
#include "game/core/Sound.h"

namespace velmora {

Ref<ToggleItem> ToggleItem::create(const std::string& normalImage, const std::string& selectedImage,
                                   Callback<Button&> handler) {
    auto item = make<ToggleItem>();
    item->setBackground(normalImage);
    // Without a selected image, no highlighted background is set.
    if (!selectedImage.empty()) item->setBackground(selectedImage, State::Highlighted);
    item->setHandler(std::move(handler));
    return item;
}

void ToggleItem::addLabel(const std::string& text, const std::string& fontName, float fontSize, Color color) {
    if (label) label->removeFromParent();
    label = addChild(Label::create(text, fontName, fontSize), 1);
    label->setColor(color);
    label->setPosition(getContentSize().center());
}

Ref<ComboBox> ComboBox::create(const std::string& headNormalImage, const std::string& headSelectedImage,
                               const std::string& itemNormalImage, const std::string& itemSelectedImage,
                               int headLabelX) {
    auto box = make<ComboBox>();
    box->itemNormalImage = itemNormalImage;
    box->itemSelectedImage = itemSelectedImage;
    box->headLabelX = headLabelX;
    box->menu = box->addChild(Menu::create());
    box->menu->setPosition({});
    box->menu->setAnchorPoint({});
    const auto head = ToggleItem::create(headNormalImage, headSelectedImage, {box.get(), &ComboBox::onBtnMenu});
    head->setAnchorPoint({});
    // Anchored at its lower left corner and lowered by half its height, so the head is centred on
    // y 0: one 60 high sits at -30.
    head->setPosition({0, -head->getContentSize().height / 2});
    box->head = box->menu->addChild(head);
    // The empty label is needed at once, since selectItem and onBtnMenu write to the head's label
    // without checking it.
    box->placeLabel(*box->head, {});
    box->setContentSize(head->getContentSize());
    return box;
}

// addLabel centres the text; this then moves it to start at headLabelX, so head and rows line up
// on the left.
void ComboBox::placeLabel(ToggleItem& item, const std::string& text) const {
    item.addLabel(text, fontName, fontSize, fontColor);
    item.getLabel()->setAnchorPoint({0, 0.5f});
    item.getLabel()->setPosition({static_cast<float>(headLabelX), item.getContentSize().height / 2});
}

void ComboBox::addItem(const std::string& text, int tag) {
    const auto row = ToggleItem::create(itemNormalImage, itemSelectedImage, {this, &ComboBox::onBtnMenu});
    row->setAnchorPoint({});
    row->setTag(tag);
    // Hidden until refreshList next runs, so a row added to an open list does not show at once.
    row->setVisible(false);
    placeLabel(*row, text);
    items.push_back(menu->addChild(row));
}

// If several rows share a tag, the first one added wins.
void ComboBox::selectItem(int tag) {
    for (ToggleItem* row : items)
        if (row->getTag() == tag) {
            curTag = tag;
            head->getLabel()->setString(row->getLabel()->getString());
            return;
        }
    curTag = -1;
    head->getLabel()->setString({});
}

// The click sounds even when the list is already in the wanted state.
void ComboBox::openList(bool open) {
    playSound(kClickSound);
    if (open == isOpen) return;
    isOpen = open;
    refreshList();
}

void ComboBox::refreshList() {
    const Vec2 at = head->getPosition();
    const float headHeight = head->getContentSize().height;
    for (std::size_t i = 0; i < items.size(); ++i) {
        ToggleItem* row = items[i];
        // Rows stack downwards from the head: with everything 60 high and the head at -30, they
        // lie at -90, -150, -210.
        row->setPosition({at.x, at.y - headHeight - static_cast<float>(i) * row->getContentSize().height});
        row->setVisible(isOpen);
    }
    // While open the box hears every touch first, so that a touch elsewhere closes the list.
    setTouchPriority(kOpenTouchPriority);
    setTouchEnabled(isOpen);
}

// The head is asked first, then the rows in order, and the first to accept keeps the touch. If
// none does, the list closes. The touch is claimed either way.
bool ComboBox::onTouchBegan(const Touch& touch) {
    touchInMenu = nullptr;
    if (head->isShown() && head->onTouchBegan(touch)) touchInMenu = head;
    for (ToggleItem* row : items)
        if (!touchInMenu && row->isShown() && row->onTouchBegan(touch)) touchInMenu = row;
    if (!touchInMenu) openList(false);
    return true;
}

void ComboBox::onTouchMoved(const Touch& touch) {
    if (touchInMenu) touchInMenu->onTouchMoved(touch);
}

void ComboBox::onTouchEnded(const Touch& touch) {
    // Cleared before the item is told, because its handler may run the owner's callback and close
    // the list.
    if (ToggleItem* row = std::exchange(touchInMenu, nullptr)) row->onTouchEnded(touch);
}

void ComboBox::onTouchCancelled(const Touch& touch) {
    if (ToggleItem* row = std::exchange(touchInMenu, nullptr)) row->onTouchCancelled(touch);
}

void ComboBox::onBtnMenu(Button& sender) {
    if (&sender == head) return openList(!isOpen);
    // The cast holds because create and addItem give this handler to ToggleItems alone.
    auto& row = static_cast<ToggleItem&>(sender);
    // In the callback getCurTag still gives the old choice, and a setCurTag made there is
    // overwritten by the next line.
    target(row);
    curTag = row.getTag();
    head->getLabel()->setString(row.getLabel()->getString());
    openList(false);
}

} // namespace velmora
