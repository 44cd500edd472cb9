// What the store and the shops have on their fixed shelves.
#pragma once

#include <string>
#include <vector>

#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

// A pack of premium currency.
struct xmlBuyMoney {
    int id = 0;
    std::string identifier; // the store's name for it
    int money = 0;
    int sale = 0;       // promotion mark; 0 for none
    std::string dollar; // the price as shown; the store's own replaces it
    int chip = 0;       // lottery tickets that come with it
};

struct xmlBox {
    int id = 0;
    int point = 0; // its price in wish points
};

// A pack of forging materials.
struct xmlSaleBuyItem {
    int id = 0, cost = 0, icon = 0, level = 0, sale = 0;
    std::vector<ObjectCount> items;

    static std::string getName(int id);
    static std::string getDesc(int id);
    std::string getName() const { return getName(id); }
    std::string getDesc() const { return getDesc(id); }
    std::string getIcon() const;
};

// An offer of the item shop goes by the texts of its item.
struct xmlNormalBuyItem {
    static std::string getName(int itemId);
    static std::string getDesc(int itemId);
};

} // namespace velmora
