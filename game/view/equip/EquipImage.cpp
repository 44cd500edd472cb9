/*
 * Draws an equipment template from nothing but its id and an evolve level: the picture goes into
 * the icon node, while the frame and the evolve effect follow from the quality read out of the id,
 * so bind must have filled the node members first.
 */
#include "game/view/equip/EquipImage.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Sprite.h"
#include "game/data/tables/StaticItem.h"
#include "game/view/equip/EquipIcon.h"

namespace velmora {

LAYOUT_CLASS(EquipImage);

Ref<EquipImage> EquipImage::create(const Node*) {
    return layout::load("EquipImage").as<EquipImage>();
}

void EquipImage::bind(layout::Binder& b) {
    b.member("mQuality", mQuality);
    b.member("mNodeIcon", mNodeIcon);
    b.member("mNodeEvolveEffect", mNodeEvolveEffect);
    b.member("mNodeEvolveEffect1", mNodeEvolveEffect1);
}

void EquipImage::setItemID(int templateId, int evolveLevel) {
    if (templateId == kNone) return;
    // The picture is added as a child, so without this a second call would stack it on the first.
    mNodeIcon->removeAllChildren();
    mNodeIcon->addChild(makeEquipPicture(StaticItem::shared().getEquipInfo(templateId), *mNodeIcon));
    mQuality->setPosition(EquipIcon::kFrameAt);
    const EquipQuality quality = qualityOfTemplate(templateId); // the digit of the id, not the record's field
    mQuality->setTexture(equipFramePicture(quality, true));     // a template's first quality shows blue
    addEvolveEffect(evolveTier(quality, evolveLevel), *mNodeEvolveEffect, *mNodeEvolveEffect1);
}

} // namespace velmora
