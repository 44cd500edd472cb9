/*
 * Changes a node's picture, either by giving a sprite another texture or by laying a new child
 * sprite over the node. A null node is ignored, and so is a swap on a node that is not a sprite.
 */
#include "game/core/Pictures.h"

namespace velmora {

void gReplacePic(const std::string& file, Node* node, ReplacePic how) {
    if (!node) return;
    if (how == ReplacePic::Swap) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setTexture(file);
        return;
    }
    const Ref<Sprite> picture = Sprite::create(file);
    const Size size = node->getContentSize(), own = picture->getContentSize();
    // A picture 50 wide on a node 200 wide is scaled by 4. One with a zero side is added unscaled,
    // which avoids dividing by zero.
    if (own.width > 0 && own.height > 0) {
        picture->setScaleX(size.width / own.width);
        picture->setScaleY(size.height / own.height);
    }
    picture->setPosition(size.center());
    node->addChild(picture);
}

} // namespace velmora
