/*
 * Works out an item's texts, icon and gem properties from its id by arithmetic. Only the gem costs
 * and whether an item can be exchanged come from the StaticItem tables.
 */
#include "game/data/tables/records/PropTemplate.h"

#include "game/core/text/LocalString.h"
#include "game/data/tables/StaticItem.h"

namespace velmora {
namespace {

// The items of these ranges differ only in their value, and share the texts and the icon of the first.
int lookOf(int id) {
    constexpr int kRangeLength = 98;
    // Covers 9701 to 9798, and the other two ranges likewise: 9750 looks like 9701, while 9799
    // stands for itself.
    for (int first : {9701, 9801, 9901})
        if (id >= first && id < first + kRangeLength) return first;
    return id;
}

} // namespace

std::string ObjectCount::getName() const {
    return xmlPropInfo::getName(id);
}

DemType xmlPropInfo::getDemType(int id) {
    // 8312 gives 312 / 100 = 3, Critical; 8712 gives 7, which is past Block and so becomes None.
    const auto kind = static_cast<DemType>(id % 1000 / 100);
    return isGem(id) && kind <= DemType::Block ? kind : DemType::None;
}

int xmlPropInfo::getMergeAfterItemID(int id) {
    return id / 100 * 100 + getGemLevel(id) + 1;
}

int xmlPropInfo::getChangeAfterItemID(int id, DemType kind) {
    // 8312 changed to Life becomes 8000 + 200 + 12 = 8212.
    return id / 1000 * 1000 + static_cast<int>(kind) * 100 + getGemLevel(id);
}

int xmlPropInfo::getUnloadCost(int id) {
    // Level 1 reads entry 0, so the id must be a gem of level 1 or more.
    return StaticItem::shared().gem.unload[getGemLevel(id) - 1];
}

int xmlPropInfo::getChangeCost(int id) {
    return StaticItem::shared().gem.transfer[getGemLevel(id) - 1];
}

std::string xmlPropInfo::getName(int id) {
    return trId("i%d", lookOf(id));
}

std::string xmlPropInfo::getDesc(int id) {
    return trId("id%d", lookOf(id));
}

std::string xmlPropInfo::getIcon(int id) {
    return formatText(isNewGem(id) ? "i%d.png" : "i%d.jpg", lookOf(id));
}

std::string xmlPropInfo::getDemTitle(int id) {
    constexpr const char* kTitles[] = {"affix_1", "affix_2", "affix_3", "CriticalHut", "BlockDef"};
    const DemType kind = getDemType(id);
    // None has to be caught before the lookup, as its value 6 lies past the five titles.
    return kind == DemType::None ? std::string() : tr(kTitles[static_cast<int>(kind)]);
}

bool xmlPropInfo::canExchange() const {
    return StaticItem::shared().canExchange(id);
}

std::string xmlPropInfo::getAttStr() const {
    return formatText("+%d", v);
}

} // namespace velmora
