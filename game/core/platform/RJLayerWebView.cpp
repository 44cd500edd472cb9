/*
 * Hands the host a page rectangle, made of the given position and the layer's own size, together
 * with the window size it is measured in.
 */
#include "game/core/platform/RJLayerWebView.h"

#include "engine/scene/Director.h"
#include "game/core/platform/Bridge.h"

namespace velmora {

void RJLayerWebView::setUrl(std::string_view url, Vec2 position) {
    // The cast drops the fraction: 99.9 becomes 99.
    const auto whole = [](float value) { return static_cast<int>(value); };
    const Size size = getContentSize(), window = Director::shared().getWinSize();
    bridge::showWebView(url, whole(position.x), whole(position.y), whole(size.width), whole(size.height),
                        whole(window.width), whole(window.height));
}

void RJLayerWebView::onCleanup() {
    bridge::hideWebView();
}

} // namespace velmora
