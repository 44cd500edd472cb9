/*
 * Keeps a set of buttons as children of one window-sized layer, places them in a line or a grid,
 * and turns a touch into a choice. There is no separate button list: `items()` filters the
 * children again for each layout, lookup and touch. `onTouchBegan`, `onTouchMoved` and
 * `onTouchEnded` share `state`, which is 1 while a finger is followed, and `selectedItem`, which
 * during that time is the button under the finger. At release `selectItem` makes it the choice and
 * the callback is told. `initWithArray` has to run before any touch is taken, since `enabled`
 * starts out false.
 */
#include "game/widgets/TableView.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace velmora {
namespace {

constexpr int kRowGap = 5, kColumnGap = 10, kColumnStep = 5;

// Sizes are cut to whole units, so a button 50.8 high counts as 50, and the scale is left out,
// unlike in the padding layouts. The pointer is borrowed from the view's child list.
struct Cell {
    MenuItem* item;
    int width, height;
};

// The counts, cut where the buttons run out; buttons beyond the counts stay where they are.
std::vector<std::vector<Cell>> groups(const std::vector<MenuItem*>& items, const std::vector<int>& counts) {
    std::vector<std::vector<Cell>> result;
    std::size_t next = 0;
    for (const int count : counts) {
        // A zero or negative count ends the list, so group r still answers to `counts[r]` and the
        // divisor `count + 1` in `alignItemsInColumns` is at least 2. Once the buttons run out,
        // groups come out short or empty: 5 buttons with {2, 2, 3} give groups of 2, 2 and 1,
        // while {2, 0, 3} gives just one group of 2.
        if (count <= 0) break;
        auto& group = result.emplace_back();
        for (int i = 0; i < count && next < items.size(); ++i, ++next) {
            const Size size = items[next]->getContentSize();
            group.push_back({items[next], static_cast<int>(size.width), static_cast<int>(size.height)});
        }
    }
    return result;
}

} // namespace

Ref<TableView> TableView::create(const std::vector<Entry>& entries) {
    std::vector<Ref<MenuItem>> items;
    for (const Entry& entry : entries) {
        items.push_back(MenuItem::create(entry.normalImage, entry.selectedImage));
        items.back()->setTag(entry.tag);
    }
    return createWithArray(items);
}

Ref<TableView> TableView::createWithArray(const std::vector<Ref<MenuItem>>& items) {
    auto view = make<TableView>();
    view->initWithArray(items);
    return view;
}

void TableView::initWithArray(const std::vector<Ref<MenuItem>>& items) {
    setTouchEnabled(true);
    setTouchPriority(kTouchPriority);
    enabled = true;
    const Size window = Director::shared().getWinSize();
    setContentSize(window);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(window.center());
    int z = 0;
    for (const Ref<MenuItem>& item : items) {
        item->setTouchEnabled(false); // the view tells the taps, never the buttons themselves
        addChild(item, z++);
    }
    selectedItem = nullptr;
    state = 0;
}

// The view may have children that are not buttons; the cast leaves them out. The order is that of
// the child list, and it decides the place a button gets in the layouts.
std::vector<MenuItem*> TableView::items() const {
    std::vector<MenuItem*> result;
    for (const Ref<Node>& child : getChildren())
        if (auto* item = dynamic_cast<MenuItem*>(child.get())) result.push_back(item);
    return result;
}

// Every button with the tag is highlighted, but `selectedItem` ends up as the last of them. An
// unknown tag or `kNoChoice` leaves all buttons unlit and `selectedItem` null. The callback is not
// called from here.
void TableView::selectItem(int tag) {
    selectedItem = nullptr;
    for (MenuItem* item : items()) {
        const bool chosen = tag != kNoChoice && item->getTag() == tag;
        item->setSelected(chosen);
        if (chosen) selectedItem = item;
    }
}

// Moves the first button with the tag and stops, so a second one with the same tag keeps its
// place. An unknown tag changes nothing.
void TableView::setItemPosition(int tag, Vec2 point) {
    for (MenuItem* item : items())
        if (item->getTag() == tag) return item->setPosition(point);
}

void TableView::getItemPosition(int tag, Vec2& point) const {
    for (MenuItem* item : items())
        if (item->getTag() == tag) {
            point = item->getPosition();
            return;
        }
}

void TableView::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding leaves one gap fewer than there are buttons. Three buttons 50
    // high with padding 5 give -5 + 3 * 55 = 160, so y starts at 80 and the middles land at 55, 0
    // and -55.
    float total = -padding;
    for (MenuItem* item : items()) total += item->getContentSize().height * item->getScaleY() + padding;
    float y = total / 2;
    for (MenuItem* item : items()) {
        const float height = item->getContentSize().height * item->getScaleY();
        item->setPosition({0, y - height / 2});
        y -= height + padding;
    }
}

void TableView::alignItemsHorizontallyWithPadding(float padding) {
    float total = -padding;
    for (MenuItem* item : items()) total += item->getContentSize().width * item->getScaleX() + padding;
    // Buttons 100 and 60 wide with padding 5 total 165, so x starts at -82.5 and the middles land
    // at -32.5 and 52.5.
    float x = -total / 2;
    for (MenuItem* item : items()) {
        const float width = item->getContentSize().width * item->getScaleX();
        item->setPosition({x + width / 2, 0});
        x += width + padding;
    }
}

void TableView::alignItemsInColumns(const std::vector<int>& counts) {
    const auto rows = groups(items(), counts);
    std::vector<int> tallest;
    // Two full rows of buttons 50 high give -5 + 55 + 55 = 105, halved to 52. The first row's
    // middle is then at 52 - 25 = 27, and the second starts 55 lower, at -3, with its middle at
    // -28.
    int height = -kRowGap;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        int most = 0;
        for (const Cell& cell : rows[r]) most = std::max(most, cell.height);
        tallest.push_back(most);
        // Only a row that its buttons fill counts towards the height.
        if (std::ssize(rows[r]) == counts[r]) height += most + kRowGap;
    }
    const float window = Director::shared().getWinSize().width;
    const int halfHeight = height / 2; // items sit on whole units
    float y = static_cast<float>(halfHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int count = counts[r];
        // The window's width is split into `count + 1` equal parts with a button on each inner
        // border: in a window 640 wide, 3 buttons get w = 160 and sit at -160, 0 and 160. The
        // requested count is used, so a short last row keeps the spacing of a full one and fills
        // from the left.
        const float w = window / static_cast<float>(count + 1);
        float x = w;
        for (const Cell& cell : rows[r]) {
            cell.item->setPosition({x - window / 2, y - static_cast<float>(cell.height) / 2});
            x += w;
        }
        y -= static_cast<float>(tallest[r] + kRowGap);
    }
}

void TableView::alignItemsInRows(const std::vector<int>& counts) {
    const auto columns = groups(items(), counts);
    std::vector<int> widest, heights;
    int width = -kColumnGap;
    for (const auto& column : columns) {
        int most = 0, height = -kRowGap;
        for (const Cell& cell : column) {
            most = std::max(most, cell.width);
            height += cell.height + kRowGap;
        }
        widest.push_back(most);
        heights.push_back(height);
        width += most + kColumnGap;
    }
    const float window = Director::shared().getWinSize().height;
    const int halfWidth = width / 2; // items sit on whole units
    float x = static_cast<float>(-halfWidth);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        float y = static_cast<float>(heights[c]);
        for (const Cell& cell : columns[c]) {
            // Half the widest button is used for the whole column, so that buttons of different
            // widths share one centre line.
            const int halfWidest = widest[c] / 2;
            cell.item->setPosition({x + static_cast<float>(halfWidest), y - window / 2});
            y -= static_cast<float>(cell.height + kColumnGap);
        }
        x += static_cast<float>(widest[c] + kColumnStep);
    }
}

// The value is stored for the getter and handed to every direct child, buttons or not. A child
// added later does not get it from this call.
void TableView::setColor(Color value) {
    color = value;
    for (const Ref<Node>& child : getChildren()) child->setColor(value);
}

void TableView::setOpacity(int value) {
    opacity = value;
    for (const Ref<Node>& child : getChildren()) child->setOpacity(value);
}

// The first match in child order wins where buttons overlap. Hidden and disabled buttons are
// passed over, so they cannot be chosen by a touch.
MenuItem* TableView::itemForTouch(const Touch& touch) const {
    for (MenuItem* item : items())
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location)) return item;
    return nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    // While one finger is followed, a second touch is refused, as both would write the same
    // `selectedItem`.
    if (state == 1 || !isShown() || !enabled) return false;
    MenuItem* item = itemForTouch(touch);
    // A tap on the current choice falls through to what lies below.
    if (!item || item == selectedItem) return false;
    // From here until release this is a candidate, not yet the choice. The previous choice keeps
    // its highlight until `selectItem` clears it in `onTouchEnded`.
    selectedItem = item;
    state = 1;
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    // May be null when the finger is between buttons. The highlight changes just when the finger
    // crosses from one button to another or to none, so both checks for null are needed.
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->setSelected(false);
    selectedItem = item;
    if (selectedItem) selectedItem->setSelected(true);
}

void TableView::onTouchEnded(const Touch&) {
    // Null here means that the finger was lifted away from the buttons; the callback is then not
    // called.
    if (selectedItem) {
        // The last button with the tag is the choice, and null when the tag clears it.
        selectItem(selectedItem->getTag());
        // The reference keeps the button alive while the callback runs, even if the callback takes
        // it off the view.
        const Ref<MenuItem> chosen = selectedItem;
        target(chosen.get());
    }
    state = 0;
}

void TableView::onExit() {
    // Leaving the scene in the middle of a touch drops the candidate and frees `state`; otherwise
    // `onTouchBegan` would refuse every touch after the view is shown again. Outside a touch the
    // choice is kept.
    if (state == 1) {
        if (selectedItem) selectedItem->setSelected(false);
        selectedItem = nullptr;
        state = 0;
    }
}

Ref<TableTextView> TableTextView::create(const std::string& fontName, int fontSize, Color color,
                                         const std::vector<TextEntry>& entries) {
    std::vector<Ref<MenuItem>> items;
    std::vector<Ref<Label>> labels;
    for (const TextEntry& entry : entries) {
        items.push_back(MenuItem::create(entry.normalImage, entry.selectedImage));
        items.back()->setTag(entry.tag);
        labels.push_back(Label::create(entry.text, fontName, static_cast<float>(fontSize)));
        labels.back()->setColor(color);
    }
    return createWithArray(items, labels);
}

Ref<TableTextView> TableTextView::createWithArray(const std::vector<Ref<MenuItem>>& items,
                                                  const std::vector<Ref<Label>>& labels) {
    auto view = make<TableTextView>();
    // Pairs stop at the shorter list, so a button without a label still joins the view and a label
    // without a button is dropped. The label becomes a child of its button and moves with it.
    for (std::size_t i = 0; i < items.size() && i < labels.size(); ++i) {
        const Size size = items[i]->getContentSize();
        labels[i]->setPosition({size.width * items[i]->getScaleX() / 2, size.height * items[i]->getScaleY() / 2});
        items[i]->addChild(labels[i], 1);
    }
    view->initWithArray(items);
    return view;
}

} // namespace velmora
