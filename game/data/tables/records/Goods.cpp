/*
 * Builds the texts and icon names of goods: a pack has texts under its own id, while a shop offer
 * borrows those of its item.
 */
#include "game/data/tables/records/Goods.h"

#include "game/core/text/LocalString.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora {

std::string xmlSaleBuyItem::getName(int id) {
    return trId("bin%d", id);
}

std::string xmlSaleBuyItem::getDesc(int id) {
    return trId("bid%d", id);
}

// Goes by the icon number, not the id: icon 3 gives buy_icon_s_3.png.
std::string xmlSaleBuyItem::getIcon() const {
    return formatText("buy_icon_s_%d.png", icon);
}

std::string xmlNormalBuyItem::getName(int itemId) {
    return xmlPropInfo::getName(itemId);
}

std::string xmlNormalBuyItem::getDesc(int itemId) {
    return xmlPropInfo::getDesc(itemId);
}

} // namespace velmora
