// The engine's own elements, and the attributes that each one reads.
#include <map>

#include "engine/layout/Attributes.h"
#include "engine/layout/Registry.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TextInput.h"

namespace engine::layout {
namespace {

// Reads no attributes itself: those common to all nodes are read later by the builder, and a row's
// or column's by its `arrange` hook.
template <class T>
Ref<Node> plain(Attributes&) {
    return make<T>();
}

// `literal` wins over `text`, and with neither the caption is empty. Both are read whichever is
// used, so giving literal="A" and text="B" yields "A".
std::string caption(Attributes& given) {
    const auto text = given.text("text");
    return given.string("literal").value_or(text.value_or(""));
}

// An absent attribute stays distinct from four zeros, because the callers differ: a panel passes
// the empty optional on, while a button turns it into plain `Insets{}`.
std::optional<Insets> insets(Attributes& given) {
    const auto rims = given.numbers("insets", 4);
    return rims ? std::optional(Insets{(*rims)[0], (*rims)[1], (*rims)[2], (*rims)[3]}) : std::nullopt;
}

// The sheet is added to the shared cache before the frame is looked up in it by name. A `sheet`
// without an `image` therefore still loads the sheet, but gives no frame. Without a sheet, a
// temporary sprite is made from the image just to take its frame.
std::optional<SpriteFrame> picture(Attributes& given) {
    const auto image = given.string("image"), sheet = given.string("sheet");
    if (sheet) SpriteFrameCache::shared().addSheet(*sheet);
    if (!image) return std::nullopt;
    return sheet ? SpriteFrameCache::shared().get(*image) : Sprite::create(*image)->getFrame();
}

Ref<Node> sprite(Attributes& given) {
    const auto node = Sprite::create();
    if (const auto frame = picture(given)) node->setFrame(*frame);
    node->setFlipX(given.flag("flipX").value_or(false));
    node->setFlipY(given.flag("flipY").value_or(false));
    node->setAdditive(given.flag("additive").value_or(false));
    return node;
}

Ref<Node> panel(Attributes& given) {
    const auto node = NineSlice::create();
    if (const auto frame = picture(given)) node->setFrame(*frame);
    node->setInsets(insets(given));
    return node;
}

Ref<Node> label(Attributes& given) {
    const auto node = Label::create({}, given.string("font").value_or(kDefaultFont),
                                    given.number("fontSize").value_or(Label::kDefaultFontSize));
    // `width` and `box` set the same dimensions, so `box` wins when both are given. A `width` of
    // 200 alone gives {200, 0}.
    if (const auto width = given.number("width")) node->setDimensions({*width, 0});
    if (const auto box = given.size("box")) node->setDimensions(*box);
    if (const auto width = given.number("fit")) node->setFitWidth(*width);
    if (const auto align = given.choice<HAlign>(
            "align", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}}))
        node->setHorizontalAlignment(*align);
    if (const auto align = given.choice<VAlign>(
            "valign", {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}}))
        node->setVerticalAlignment(*align);
    // Absent colours are passed on as empty optionals, unlike the alignments above, which are left
    // untouched when absent.
    node->setOutline(given.color("outline"));
    node->setShadow(given.color("shadow"));
    node->setString(caption(given));
    return node;
}

// Of `first` just the first character counts: "A1" gives 'A', and an absent one gives '0'. An
// empty string gives the null character.
Ref<Node> atlasLabel(Attributes& given) {
    return AtlasLabel::create(caption(given), given.string("image").value_or(""),
                              given.size("glyph").value_or(Size{1, 1}), given.string("first").value_or("0")[0]);
}

// Serves both Button and MenuItem. Optional looks are set only when given, so an absent one leaves
// whatever the constructor chose. The action name, insets, outline, enabled state and title are
// set in any case.
template <class T>
Ref<Node> button(Attributes& given) {
    using enum Button::State;
    const auto node = make<T>();
    node->setActionName(given.string("action").value_or(""));
    if (const auto frame = picture(given)) node->setBackground(*frame);
    // `sheet` is read for the normal picture alone. The pressed, disabled and icon images are
    // handed over by name, after `picture` has added the sheet.
    if (const auto image = given.string("pressed")) node->setBackground(*image, Highlighted);
    if (const auto image = given.string("disabled")) node->setBackground(*image, Disabled);
    node->setInsets(insets(given).value_or(Insets{}));
    if (const auto size = given.number("fontSize")) node->setTitleFontSize(*size);
    if (const auto color = given.color("textColor")) node->setTitleColor(*color);
    if (const auto color = given.color("pressedColor")) node->setTitleColor(*color, Highlighted);
    if (const auto color = given.color("disabledColor")) node->setTitleColor(*color, Disabled);
    node->getTitleLabel()->setOutline(given.color("outline"));
    if (const auto image = given.string("icon")) node->setIcon(*image);
    // Three outcomes: true and false are both applied, and an absent flag keeps the button's own
    // setting. `enabled`, in contrast, counts as true when absent.
    if (const auto zooms = given.flag("zoom")) node->setZoomOnTouchDown(*zooms);
    node->setEnabled(given.flag("enabled").value_or(true));
    node->setTitle(caption(given));
    return node;
}

// An absent `direction` keeps the default of the type, whereas an absent `bounce` switches
// bouncing on.
template <class T>
Ref<Node> scrolling(Attributes& given) {
    using enum ScrollView::Direction;
    const auto node = make<T>();
    if (const auto direction = given.choice<ScrollView::Direction>(
            "direction", {{"vertical", Vertical}, {"horizontal", Horizontal}, {"both", Both}}))
        node->setDirection(*direction);
    node->setBounceable(given.flag("bounce").value_or(true));
    return node;
}

// Replaces the usual addChild for a ScrollView's children. It runs once for each child, and each
// run sets the container anew. The cast holds because only the ScrollView entry in the table below
// names this hook; a type that doesn't derive from ScrollView must not use it. Scrolling comes
// second, since it needs the container in place.
void adoptContainer(Node& parent, const Ref<Node>& child) {
    auto& view = static_cast<ScrollView&>(parent);
    view.setContainer(child);
    view.scrollToTop();
}

Ref<Node> textInput(Attributes& given) {
    const auto node = make<TextInput>();
    node->setPlaceholder(given.text("placeholder").value_or(""));
    if (const auto size = given.number("fontSize")) node->setFontSize(*size);
    if (const auto color = given.color("textColor")) node->setFontColor(*color);
    if (const auto color = given.color("placeholderColor")) node->setPlaceholderColor(*color);
    node->setMasked(given.flag("masked").value_or(false));
    node->setMaxLength(given.integer("maxLength").value_or(0));
    return node;
}

Ref<Node> particles(Attributes& given) {
    return ParticleSystem::create(given.string("file").value_or(""));
}

// `align` is 0 for the bottom or left edge, and 1 for the opposite one.
void lineUp(Node& line, bool horizontal, float gap, float align) {
    // Starts one gap short, so that n children count n - 1 gaps: widths 10, 20 and 30 with a gap
    // of 5 give -5 + 15 + 25 + 35 = 70. Visibility isn't checked, so a hidden child takes up room
    // too.
    float length = -gap, breadth = 0;
    for (const auto& child : line.getChildren()) {
        const Rect box = child->boundingBox();
        length += (horizontal ? box.width : box.height) + gap;
        breadth = std::max(breadth, horizontal ? box.height : box.width);
    }
    // With no children the sum is still -gap, which must not become a negative size.
    length = std::max(length, 0.0f);
    float used = 0;
    for (const auto& child : line.getChildren()) {
        const Rect box = child->boundingBox();
        // The wanted lower left corner of the child's box. A row fills from the left, a column
        // from the top down: heights 10 and 20 with a gap of 5 make a length of 35, and put the
        // children at 25 and 0.
        const Vec2 corner = horizontal ? Vec2{used, (breadth - box.height) * align}
                                       : Vec2{(breadth - box.width) * align, length - used - box.height};
        // Moves the child by the distance from its present box to the wanted corner, so its anchor
        // and scale need no separate handling. Its earlier position cancels out, and with it any
        // `at` that the child was given.
        child->setPosition(child->getPosition() + corner - box.origin());
        used += (horizontal ? box.width : box.height) + gap;
    }
    // Replaces a size that was set earlier. The anchor is a default: the builder places the node
    // after arranging it, so an `anchor` attribute still wins.
    line.setContentSize(horizontal ? Size{length, breadth} : Size{breadth, length});
    line.setAnchorPoint({0.5f, 0.5f});
}

// `align` works across the line: in a row 40 high, a child 20 high sits at 0 for "bottom", 10 for
// "center" and 20 for "top".
void arrangeRow(Node& row, Attributes& given) {
    const auto align = given.choice<float>("align", {{"bottom", 0}, {"center", 0.5f}, {"top", 1}});
    lineUp(row, true, given.number("gap").value_or(0), align.value_or(0.5f));
}

void arrangeColumn(Node& column, Attributes& given) {
    const auto align = given.choice<float>("align", {{"left", 0}, {"center", 0.5f}, {"right", 1}});
    lineUp(column, false, given.number("gap").value_or(0), align.value_or(0.5f));
}

} // namespace

// The table is built on the first call and never changes, so the returned pointer stays valid and
// callers may hold on to it. Hooks that an entry doesn't name are null, and have to be checked
// before a call.
const ElementClass* findEngineElement(std::string_view name) {
    static const std::map<std::string_view, ElementClass> elements{
        {"Node", {plain<Node>}},
        {"Layer", {plain<Layer>}},
        {"ColorLayer", {plain<ColorLayer>}},
        {"Clip", {plain<ClipNode>}},
        {"Sprite", {sprite}},
        {"Panel", {panel}},
        {"Label", {label}},
        {"AtlasLabel", {atlasLabel}},
        {"Button", {button<Button>}},
        {"Menu", {plain<Menu>}},
        {"MenuItem", {button<MenuItem>}},
        {"ScrollView", {.create = scrolling<ScrollView>, .adopt = adoptContainer}},
        {"ListView", {scrolling<ListView>}},
        {"TextInput", {textInput}},
        {"Particles", {particles}},
        {"Row", {.create = plain<Node>, .arrange = arrangeRow}},
        {"Column", {.create = plain<Node>, .arrange = arrangeColumn}},
    };
    const auto found = elements.find(name);
    return found == elements.end() ? nullptr : &found->second;
}

} // namespace engine::layout
