// The store's packs and the prices of everything that is bought with a button. `money` is premium currency.
#pragma once

#include <map>
#include <string_view>

#include "game/data/tables/NumberList.h"
#include "game/data/tables/StaticBase.h"
#include "game/data/tables/records/Goods.h"

namespace velmora {

class StaticShop : public Singleton<StaticShop>, public StaticBase {
public:
    void parse(bool shipped) override;

    // The coins that one purchase gives a player of that level.
    int getBuyCoin(int level) const;
    xmlBuyMoney* getBuyMoneyByIdentifier(std::string_view identifier);
    const xmlBox* getBox(int id) const;
    bool hasBox(int id) const { return boxes.contains(id); }
    // For an unknown id this adds a row of zeros.
    const xmlSaleBuyItem& getSaleBuyItemInfo(int id) { return saleItems[id]; }

    std::map<int, xmlBuyMoney> packs;
    std::map<int, xmlBox> boxes;
    std::map<int, xmlSaleBuyItem> saleItems;

    // Each list of prices goes by the purchases made; `times` is the daily allowance before VIP perks.
    struct {
        NumberList money;
        int vector1 = 0, vector2 = 0; // coins per level, and the base
    } buycoin;
    struct {
        NumberList money;
        int times = 0;
        int energy = 0; // per purchase
    } energy;
    struct {
        NumberList money;
        int times = 0;
    } buydungeonlife;
    struct {
        NumberList money; // tickets, by draws made
        int free = 0;     // free draws a day
        int refresh = 0;  // the price of a new wheel
    } lottery;

    int powerPrice = 0, lifePrice = 0;
    int buylotteryfree = 0; // the price of a ticket
    int refreshMoney = 0, pvpShopRefreshMoney = 0, wbShopRefreshMoney = 0;

private:
    void _parseSupplement(bool shipped);
    void _parseShop(bool shipped);
};

} // namespace velmora
