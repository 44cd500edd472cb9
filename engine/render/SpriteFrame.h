// A rectangle of a texture.
#pragma once

#include "engine/render/Texture.h"

namespace engine {

struct SpriteFrame {
    Ref<Texture> texture;
    Rect rect; // in layout units, with y counted from the top

    static SpriteFrame whole(const Ref<Texture>& texture) { return {texture, Rect::of({}, texture->getContentSize())}; }
};

} // namespace engine
