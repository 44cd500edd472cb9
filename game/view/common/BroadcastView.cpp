#include "game/view/common/BroadcastView.h"

#include "engine/action/Actions.h"
#include "engine/text/Font.h"
#include "engine/ui/ScrollView.h"
#include "game/core/screen/Framework.h"
#include "game/core/screen/VisibleRect.h"
#include "game/data/player/broadcast/BroadcastProxy.h"
#include "game/widgets/RichText.h"

namespace velmora {
namespace {

constexpr const char* kRetryTimer = "broadcastRetry";

// A message whose runs hold no text would slide an empty window across the screen.
bool isBlank(std::string_view markup) {
    return std::ranges::all_of(parseColorMarkup(markup), &std::string::empty, &ColorRun::text);
}

} // namespace

BroadcastView::BroadcastView() {
    setContentSize(kViewSize);
    const auto textField = MultiColorTextField::create(kDefaultFont, kFontSize);
    text = textField.get();
    // Notices cross the map's dark and bright parts alike; a dark rim keeps every colour readable.
    textField->setOutline(kRim);
    // Only a window that clips the text: it takes no touch.
    const auto window = ScrollView::create(kViewSize);
    window->setContainer(textField);
    window->setTouchEnabled(false);
    addChild(window);
}

void BroadcastView::show() {
    if (std::exchange(shown, true)) return;
    setPosition(kPosition);
    VisibleRect::top(this); // the screen may be taller than the layout area
    Framework::shared().getLayerTicker()->addChild(Ref(this));
    _nextBroadcast();
}

void BroadcastView::hide() {
    if (!std::exchange(shown, false)) return;
    removeFromParent();
    text->stopAllActions();
    text->clear();
    busy = false;
}

void BroadcastView::_nextBroadcast() {
    if (busy) return;
    std::string content;
    BroadcastProxy& store = BroadcastProxy::shared();
    for (int ask = 0; ask < kMostAsks && isBlank(content); ++ask)
        if (const BroadcastBase* item = store.getBroadcast()) content = item->getContent();
    if (isBlank(content)) {
        scheduleOnce(kRetryTimer, kRetryDelay, {this, &BroadcastView::_nextBroadcast});
        return;
    }
    text->stopAllActions();
    text->setString(content);
    text->setPosition({kViewSize.width, kViewSize.height / 2});
    text->runAction(act::sequence(act::delay(kEnterDelay), act::moveTo(kEnterSeconds, {0, kViewSize.height / 2}),
                                  act::delay(kRestSeconds), act::call({this, &BroadcastView::_headAnimFinish})));
    busy = true;
}

void BroadcastView::_headAnimFinish() {
    const float width = text->getContentSizeX().width;
    constexpr float kSpeed = kStep / kStepSeconds;
    text->runAction(act::repeatForever(act::moveBy(kStepSeconds, {-kStep, 0})));
    text->runAction(act::after(width / kSpeed, {this, &BroadcastView::_moveAnimFinish}));
}

void BroadcastView::_moveAnimFinish() {
    busy = false;
    _nextBroadcast();
}

} // namespace velmora
