/*
 * Fills the maps of equipment, items, recipes and exchange boxes from five XML tables, then
 * derives two lookups from them. A parse may run over maps that are already filled, so a later
 * copy adds to, replaces or removes what an earlier one stored. The lookups are rebuilt last
 * because they need both the templates and the recipes.
 */
#include "game/data/tables/StaticItem.h"

#include "game/data/Lookup.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

constexpr int kHighestForgedLevel = 70;
constexpr std::size_t kLockPrices = 5;

xmlEquipInfo equipOf(Row row) {
    const NumberList range = row.ints("m");
    return {row["id"], row.text("i"), EquipType(row["t"]), EquipQuality(row["q"]),
            row["l"],  row["s"],      {range[0], range[1]}};
}

} // namespace

void StaticItem::parse(bool shipped) {
    _parseEvolve(shipped);
    _parseEquipage(shipped);
    _parseIntensify(shipped);
    _parseExchange(shipped);
    _parseProp(shipped);
    _indexEquips();
}

void StaticItem::_parseEvolve(bool shipped) {
    const auto read = [&](Row row) {
        const xmlMerge recipe{row["id"], row["coin"], row.items("value")};
        storeUnlessEmpty(merges, recipe.id, recipe, recipe.materials);
    };
    readTable("Evolve.xml", shipped, {{"evolve", "e", read}});
}

void StaticItem::_parseEquipage(bool shipped) {
    const auto read = [&](Row row) {
        xmlEquipInfo& equip = equips[row["id"]];
        // Must run before the assignment below, which sets the id. An id of 0 marks a row that is
        // new or that getEquipInfo added empty, so a template is listed once and keeps its first
        // place when a later copy repeats it. The pointer stays good because std::map does not
        // move its elements.
        if (equip.id == 0 && row["id"] != 0) mFileOrder.push_back(&equip);
        equip = equipOf(row);
    };
    readTable("Equipage.xml", shipped, {{"properties", "P", read}});
}

void StaticItem::_parseIntensify(bool shipped) {
    const auto readFactors = [&](Row row) {
        enhanceInfo.enhance = row.ints("enhance");
        enhanceInfo.chance = row.ints("chance");
    };
    const auto readLocks = [&](Row row) {
        std::vector<int> prices = row.ints("v");
        // Seven prices are cut to the first five, while three stay three.
        prices.resize(std::min(prices.size(), kLockPrices));
        lockPrices = std::move(prices);
    };
    readTable("Intensify.xml", shipped, {{"intensify", "I", readFactors}, {"lock", "L", readLocks}});
}

void StaticItem::_parseExchange(bool shipped) {
    const auto read = [&](Row row) {
        const xmlExchange box{row["id"], row.items("cost")};
        storeUnlessEmpty(exchanges, box.id, box, box.cost);
    };
    readTable("ExchangeCode.xml", shipped, {{"exchange_collection", "Box", read}});
}

// A download may carry only the attributes that changed.
void StaticItem::_parseProp(bool shipped) {
    const auto merge = [&](Row row) {
        // Works on the stored row, so one that carries just id and v leaves s, q, shop and u as
        // they were.
        xmlPropInfo& prop = props[row["id"]];
        for (auto [name, field] :
             {std::pair{"id", &prop.id}, {"s", &prop.s}, {"v", &prop.v}, {"q", &prop.q}, {"shop", &prop.shop}})
            if (row.has(name)) *field = row[name];
        if (row.has("u")) prop.u = attrToBool(row.element, "u");
    };
    readTable("Prop.xml", shipped, {{"properties", "P", merge}});
}

void StaticItem::_indexEquips() {
    // The loop below appends, so a second parse would otherwise list the templates twice.
    evolveIndex.clear();
    suits.clear();
    for (const xmlEquipInfo* equip : mFileOrder) {
        // Template 13020511 has quality 3 and tier 05, so its recipe is 3 * 100 + 5 = 305.
        if (equip->l <= kHighestForgedLevel && merges.contains(forgeRecipeOfTemplate(equip->id)))
            evolveIndex[equip->q][equip->l][equip->t].push_back(equip);
        if (equip->q == EquipQuality::Green) suits[suitOfTemplate(equip->id)].push_back(*equip);
    }
}

const xmlPropInfo* StaticItem::getPropInfo(int id) const {
    return findRow(props, id);
}

const xmlMerge* StaticItem::getMergeInfo(int id) const {
    return findRow(merges, id);
}

const std::vector<xmlEquipInfo>* StaticItem::getSuit(int templateId) const {
    // The suit is just the last digit, which templates of other qualities have too: 15010203 looks
    // up suit 3, but 13010203 gives null.
    return qualityOfTemplate(templateId) == EquipQuality::Green ? findRow(suits, suitOfTemplate(templateId)) : nullptr;
}

const xmlSuitBonus* StaticItem::getSuitBonus(int templateId) const {
    return findRow(suitBonuses, suitOfTemplate(templateId));
}

const xmlExchange* StaticItem::getExchange(int itemId) const {
    // The map goes by ascending id, so of several boxes that ask for the item the lowest id wins.
    for (const auto& [id, box] : exchanges)
        if (findBy(box.cost, &ObjectCount::id, itemId)) return &box;
    return nullptr;
}

} // namespace velmora
