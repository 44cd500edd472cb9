// Marks where the host shows a web page. The page goes when the layer does.
#pragma once

#include "engine/scene/Layer.h"
#include "game/core/Engine.h"

namespace velmora {

class RJLayerWebView : public Layer {
public:
    static Ref<RJLayerWebView> create() { return make<RJLayerWebView>(); }

    // The page is as large as the layer.
    void setUrl(std::string_view url, Vec2 position);

protected:
    void onCleanup() override;
};

} // namespace velmora
