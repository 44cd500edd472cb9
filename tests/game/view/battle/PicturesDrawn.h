// What a screen draws in a frame: each picture, at the largest share of its natural size that it is drawn at.
#pragma once

#include <cmath>
#include <map>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace velmora {

using PicturesDrawn = std::map<std::string, float>;

inline void noteDrawn(const engine::Node& root, PicturesDrawn& drawn) {
    if (!root.isVisible()) return;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&root); sprite && sprite->getTexture())
        if (const std::string& file = sprite->getTexture()->getFile(); !file.empty()) {
            const engine::Transform world = sprite->nodeToWorld();
            float& largest = drawn[file];
            largest = std::max(largest, std::hypot(world.a, world.b));
        }
    for (const auto& child : root.getChildren()) noteDrawn(*child, drawn);
}

inline PicturesDrawn drawnUnder(const engine::Node& root) {
    PicturesDrawn drawn;
    noteDrawn(root, drawn);
    return drawn;
}

inline PicturesDrawn readied(const std::vector<engine::TextureCache::Ahead>& pictures) {
    PicturesDrawn listed;
    for (const auto& picture : pictures) listed[picture.file] = std::max(listed[picture.file], picture.largestScale);
    return listed;
}

// A picture that shows only after the first frame, or larger than the first frame drew it, is one that the list
// readied, at least that large.
inline void expectReadied(const PicturesDrawn& listed, const PicturesDrawn& first, const PicturesDrawn& now) {
    constexpr float kRounding = 0.01f;
    for (const auto& [file, scale] : now) {
        if (const auto entry = listed.find(file); entry != listed.end()) {
            EXPECT_LE(scale, entry->second + kRounding) << file;
        } else {
            const auto shown = first.find(file);
            ASSERT_NE(shown, first.end()) << file << " shows after the first frame and was not readied";
            EXPECT_LE(scale, std::max(shown->second, 1.0f) + kRounding) << file << " grows and was not readied";
        }
    }
}

} // namespace velmora
