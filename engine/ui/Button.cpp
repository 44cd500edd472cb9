/*
 * Shows a look for each state and fires a handler on release. The setters store into a look and
 * call showState, which works out the state from mEnabled, mPressed and mSelected and fills gaps
 * from the normal look. Touches reach it through mPressed. arrangeFace fits icon and title into
 * the content size, so it has to follow a change of size, icon, font size or text.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kPressedZoom = 1.06f;
constexpr float kTitleMargin = 12, kIconGap = 6;
constexpr Vec2 kMiddle{0.5f, 0.5f};

} // namespace

Ref<Button> Button::create(const std::string& image, Callback<Button&> handler) {
    auto button = make<Button>();
    if (!image.empty()) button->setBackground(image);
    button->setHandler(std::move(handler));
    return button;
}

// Members are built in the order the class declares them, so mFace has to stay declared ahead of
// the background and title that are added to it.
Button::Button()
    : mFace(addChild(Node::create(), std::numeric_limits<int>::min())),
      mBackground(mFace->addChild(NineSlice::create())), mTitle(mFace->addChild(Label::create())) {
    setAnchorPoint(kMiddle);
    mBackground->setAnchorPoint(kMiddle);
    mTitle->setAnchorPoint(kMiddle);
    setTouchEnabled(true);
}

Button::State Button::getState() const {
    // Disabled wins over the other two, so a selected button loses its highlight while it is
    // disabled.
    return !mEnabled ? State::Disabled : mPressed || mSelected ? State::Highlighted : State::Normal;
}

void Button::setSelected(bool selected) {
    if (std::exchange(mSelected, selected) != selected) showState();
}

void Button::setEnabled(bool enabled) {
    mEnabled = enabled;
    showState();
}

void Button::setGrayWhenDisabled(bool gray) {
    mGrayWhenDisabled = gray;
    showState();
}

void Button::setBackground(const std::string& image, State state) {
    setBackground(NineSlice::create(image)->getFrame(), state);
}

void Button::setBackground(SpriteFrame frame, State state) {
    // Only a button without a size takes the picture's: a first picture of 80 by 40 sets it, and a
    // later one of 100 by 60 leaves it alone.
    if (getContentSize() == Size{}) setContentSize(frame.rect.size());
    look(state).background = std::move(frame);
    showState();
}

void Button::setContentSize(Size size) {
    Node::setContentSize(size);
    mFace->setPosition(size.center());
    mBackground->setContentSize(size);
    arrangeFace();
}

const std::string& Button::getTitle() const {
    return mTitle->getString();
}

void Button::setTitle(std::string title, State state) {
    look(state).title = std::move(title);
    showState();
}

void Button::setTitleColor(Color color, State state) {
    look(state).titleColor = color;
    showState();
}

void Button::setTitleFontSize(float size) {
    mTitle->setFontSize(size);
    // Called directly, since showState arranges the face only when the text differs.
    arrangeFace();
}

void Button::setIcon(const std::string& image) {
    if (mIcon) mIcon->removeFromParent();
    mIcon = image.empty() ? nullptr : mFace->addChild(Sprite::create(image));
    arrangeFace();
}

void Button::setScrollView(ScrollView* view) {
    mScrollView = view;
}

// Outside its view, the button lets the view hear the touch too, and cancel it here once it becomes a drag.
bool Button::swallowsTouches() const {
    const ScrollView* view = mScrollView.get();
    return Node::swallowsTouches() && (!view || isWithin(*view));
}

void Button::showState() {
    const Look &own = look(getState()), &normal = look(State::Normal);
    const auto& background = own.background ? own.background : normal.background;
    mBackground->setFrame(background.value_or(SpriteFrame{}));
    mBackground->setGray(mGrayWhenDisabled && getState() == State::Disabled);
    mTitle->setColor(own.titleColor.value_or(normal.titleColor.value_or(kWhite)));
    mFace->setScale(mZooms && getState() == State::Highlighted ? kPressedZoom : 1);
    // A title set to an empty string counts as set and hides the normal one; only an unset title
    // falls back.
    if (std::string title = own.title.value_or(normal.title.value_or("")); title != getTitle()) {
        mTitle->setString(std::move(title));
        arrangeFace();
    }
}

// Centres icon and title as one group. On a button of 200 by 60, an icon of 72 by 72 is halved to
// 36 and takes 42 with the gap; the title may be 134 wide and sits at 21. If it is 100 wide, the
// icon goes to -53, and the group runs from -71 to 71.
void Button::arrangeFace() {
    const Size size = getContentSize();
    float iconRoom = 0;
    if (mIcon) {
        const Size icon = mIcon->getContentSize();
        const float tallest = size.height - 2 * kTitleMargin;
        mIcon->setScale(tallest > 0 && icon.height > tallest ? tallest / icon.height : 1);
        iconRoom = mIcon->boundingBox().width + (getTitle().empty() ? 0 : kIconGap);
    }
    mTitle->setFitWidth(std::max(size.width - 2 * kTitleMargin - iconRoom, 0.0f));
    mTitle->setPositionX(iconRoom / 2);
    if (mIcon) mIcon->setPositionX((mIcon->boundingBox().width - iconRoom - mTitle->getContentSize().width) / 2);
}

void Button::drawTree(Renderer& renderer, const DrawState& own, const DrawState& forChildren) {
    mBackground->setColor(getColor());
    Node::drawTree(renderer, own, forChildren);
}

void Button::setPressed(bool pressed) {
    if (std::exchange(mPressed, pressed) != pressed) showState();
}

bool Button::onTouchBegan(const Touch& touch) {
    setPressed(mEnabled && containsWorldPoint(touch.location));
    return mPressed;
}

void Button::onTouchEnded(const Touch& touch) {
    // A finger that has not moved is still on the button, even if the scene has shifted under it.
    const bool inside = touch.delta() == Vec2{} ? mPressed : containsWorldPoint(touch.location);
    setPressed(false);
    // setEnabled leaves mPressed as it is, so a button disabled during the touch is stopped here.
    // The handler runs last, with the pressed state already cleared.
    if (inside && mEnabled && isShown()) mHandler(*this);
}

} // namespace engine
