/*
 * Stages one caption from its map number: refresh lays the text out below the view and starts the
 * picture's fade-in, whose end lets update move the text. Once the last line has left the top,
 * update starts the fade-out, and its end closes the dialog. mStopped keeps update idle outside
 * the roll, while mHeld, set by touches, only changes its speed.
 */
#include "game/view/map/CaptionDialog.h"

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Sound.h"
#include "game/core/screen/VisibleRect.h"
#include "game/core/text/LocalString.h"
#include "game/core/text/StringUtil.h"
#include "game/data/player/dungeon/DungeonsProxy.h"

namespace velmora {

LAYOUT_CLASS(CaptionDialog);

std::string captionTitle(int map) {
    return fmt::format("{}. {}", map, DungeonsProxy::getNodeName(map));
}

std::vector<std::string> captionLines(int map) {
    return StringUtil::split(trId("nd%04d", map), "|");
}

void CaptionDialog::bind(layout::Binder& b) {
    b.member("mName", mName);
    b.member("mBg", mBg);
    b.member("mScrollView", mScrollView);
    b.member("mBtnSkip", mBtnSkip).text("CaptionSkip");
    b.action("onBtnSkip", &CaptionDialog::onBtnSkip);
}

// The whole screen holds the roll: a touch anywhere speeds it up. The text is read, not dragged.
void CaptionDialog::onLoaded() {
    setTouchPriority(getLayer() - kHoldLead);
    setTouchEnabled(true);
    mScrollView->setDraggable(false);
    scheduleUpdate();
}

void CaptionDialog::refresh() {
    const int map = getUserData().as<int>();
    mBg->setTexture(fmt::format("juqing_{:02d}.jpg", map)); // at the size that the layout gives it
    mName->setString(captionTitle(map));

    Node& text = *mScrollView->getContainer();
    text.removeAllChildren();
    const std::vector<std::string> lines = captionLines(map);
    float y = 0;
    // Last line first, because y grows upwards from the container's bottom edge.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const Ref<Label> label = Label::create(*line);
        label->setFontSize(kLineFontSize);
        label->setHorizontalAlignment(HAlign::Left);
        const float height = label->getContentSize().height;
        label->setPosition({VisibleRect::center().x, y + height / 2});
        text.addChild(label);
        y += height + kLineGap;
    }
    const float height = std::max(0.0f, y - kLineGap);
    mScrollView->setContainerSize({VisibleRect::msDesignSize.width, height});
    // The text's top starts at the view's bottom edge, and the roll ends with its bottom at the
    // view's top: text 300 high in a view of 700 goes from -300 to 700, so mEnd is 1000, about 29
    // seconds when nobody holds the screen.
    mStartY = -height;
    mEnd = height + mScrollView->getViewSize().height;
    mScrollView->setContentOffset({0, mStartY});

    mBg->runAction(act::sequence(act::fadeIn(kFadeInSeconds), act::call({this, [this] { _fadeInFinish(); }})));
}

void CaptionDialog::_startScroll() {
    mRolled = 0;
    mStopped = false;
}

void CaptionDialog::update(float seconds) {
    if (mStopped) return;
    mRolled += seconds * kRollSpeed * (mHeld ? kHeldFactor : 1);
    mScrollView->setContentOffset({0, mStartY + mRolled});
    if (mRolled < mEnd) return;
    // Set before the fade, so that later frames return early and start no second fade-out.
    mStopped = true;
    mBg->runAction(act::sequence(act::fadeOut(kFadeOutSeconds), act::call({this, [this] { _fadeOutFinish(); }})));
}

bool CaptionDialog::onTouchBegan(const Touch&) {
    mHeld = true;
    return true;
}

void CaptionDialog::onBtnSkip() {
    playClick();
    // Drops a pending fade along with its callback, which would otherwise start the roll or close
    // the dialog again.
    mBg->stopAllActions();
    close();
}

} // namespace velmora
