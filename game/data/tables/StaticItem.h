// The templates of items and equipment, with their recipes, suits and gem prices.
#pragma once

#include "game/data/tables/StaticBase.h"
#include "game/data/tables/records/EquipTemplate.h"
#include "game/data/tables/records/PropTemplate.h"

namespace velmora {

class StaticItem : public Singleton<StaticItem>, public StaticBase {
public:
    void parse(bool shipped) override;

    // For an unknown id this adds a row of zeros. Templates never move or go.
    const xmlEquipInfo& getEquipInfo(int id) { return equips[id]; }
    bool hasEquip(int id) const { return equips.contains(id); }
    const xmlPropInfo* getPropInfo(int id) const;
    const xmlMerge* getMergeInfo(int id) const;
    const xmlEquipEnhance& getEquipEnhanceInfo() const { return enhanceInfo; }

    // The pieces and the bonus of the suit that a template belongs to.
    const std::vector<xmlEquipInfo>* getSuit(int templateId) const;
    const xmlSuitBonus* getSuitBonus(int templateId) const;

    // The first box that asks for the item.
    const xmlExchange* getExchange(int itemId) const;
    bool canExchange(int itemId) const { return getExchange(itemId) != nullptr; }

    std::map<int, xmlEquipInfo> equips;
    std::map<int, xmlPropInfo> props;
    std::map<int, xmlMerge> merges;
    std::map<int, xmlExchange> exchanges;
    std::map<int, xmlMaterialMerge> materialMerges;
    std::map<int, xmlSuitBonus> suitBonuses;
    // Both list their templates in file order.
    std::map<int, std::vector<xmlEquipInfo>> suits;
    EquipQualityMap evolveIndex; // all that can be forged

    xmlEquipEnhance enhanceInfo;
    NumberList lockPrices;
    struct {
        NumberList unload, transfer; // prices by gem level - 1
        NumberList cost;             // of an identification, by identifier
        int wastesell = 0;           // coins for a waste stone
        int ori = 0;                 // the price of one ore
        int times = 0;               // free identifications a day
    } gem;

private:
    void _parseEvolve(bool shipped);
    void _parseEquipage(bool shipped);
    void _parseIntensify(bool shipped);
    void _parseExchange(bool shipped);
    void _parseProp(bool shipped);
    void _indexEquips();

    std::vector<const xmlEquipInfo*> mFileOrder;
};

} // namespace velmora
