/*
 * Shows one message at a time by reusing a single label and background, hidden between messages.
 * playAnim sizes both to the text, then runs a fade and a rise side by side and hides the node
 * when both have ended.
 */
#include "game/widgets/FloatText.h"

#include "engine/action/Actions.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"
#include "game/core/screen/Framework.h"

namespace velmora {
namespace {

constexpr const char* kFont = "Linux Libertine.ttf";
constexpr const char* kBackground = "bg_21.png";
constexpr float kFontSize = 24;

} // namespace

FloatText::FloatText()
    : label(addChild(Label::create({}, kFont, kFontSize), 1)), background(addChild(NineSlice::create(kBackground), 0)) {
    init();
}

FloatText::~FloatText() = default;

void FloatText::init() {
    label->setHorizontalAlignment(HAlign::Center);
    label->setVerticalAlignment(VAlign::Center);
    setVisible(false);
    // It stays on the top layer for the life of the process.
    if (Node* top = Framework::shared().getLayerTop()) top->addChild(Ref<FloatText>(this));
}

void FloatText::playAnim(const std::string& text) {
    // The old sequence must stop first, or its final call would hide the new message partway
    // through.
    stopAllActions();
    // Clearing the wrap of the previous message lets the next measurement give the natural width.
    // A text 700 wide then wraps at 560 and gets a background 580 wide.
    label->setDimensions({});
    label->setString(text);
    if (label->getContentSize().width >= kWrapWidth) label->setDimensions({kWrapWidth, 0});
    const Size size = label->getContentSize();
    background->setContentSize({size.width + kPadding, size.height + kPadding});
    setPosition(kShowAt);
    setOpacity(255);
    setVisible(true);
    // Both branches last 0.5 + 1.0 + 0.3 = 1.8 seconds, and y goes from 560 to 660 and then 700.
    runAction(act::sequence(act::spawn(act::sequence(act::fadeIn(kFadeIn), act::delay(kStay), act::fadeOut(kFadeOut)),
                                       act::sequence(act::moveBy(kFadeIn, {0, kRise}), act::delay(kStay),
                                                     act::moveBy(kFadeOut, {0, kLastRise}))),
                            act::call({this, &FloatText::_playAnimComplete})));
}

} // namespace velmora
