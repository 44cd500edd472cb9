// An item template, what an item's id tells about it, and the recipes that take items.
#pragma once

#include <string>
#include <vector>

#include "game/data/tables/records/ObjectCount.h"

namespace velmora {

constexpr int kDiamondId = 7000;
constexpr int kOreId = 8000;

// What a gem raises. A gem's id is 8000 + kind × 100 + level.
enum class DemType { Attack = 0, Defence, Life, Critical, Block, None = 6 };

struct xmlPropInfo {
    int id = 0;
    int q = 0;      // quality
    int s = 0;      // the coins it sells for
    int v = 0;      // its value, such as a gem's bonus
    bool u = false; // can be used
    int shop = 0;   // its price in premium currency

    static bool isDiamond(int id) { return id == kDiamondId; }
    static bool isOri(int id) { return id == kOreId; }
    static bool isGem(int id) { return id > kOreId && id <= 8999; }
    static bool isActivity(int id) { return id >= 9000 && id <= 9999; }
    static bool hasValue(int id) { return id > 9700; }
    static bool isNewGem(int id) { return isOri(id) || isDiamond(id) || isGem(id); }
    static bool canIdentify(int id) { return isOri(id); }

    static int getGemLevel(int id) { return isGem(id) ? id % 100 : 0; }
    static DemType getDemType(int id);
    // The gem of the next level, and the gem of the same level in another kind.
    static int getMergeAfterItemID(int id);
    static int getChangeAfterItemID(int id, DemType kind);
    static int getUnloadCost(int id);
    static int getChangeCost(int id);

    static std::string getName(int id);
    static std::string getDesc(int id);
    static std::string getIcon(int id);
    static std::string getDemTitle(int id);

    bool isDiamond() const { return isDiamond(id); }
    bool isOri() const { return isOri(id); }
    bool isGem() const { return isGem(id); }
    bool isActivity() const { return isActivity(id); }
    bool hasValue() const { return hasValue(id); }
    bool isNewGem() const { return isNewGem(id); }
    bool canIdentify() const { return canIdentify(id); }
    int getGemLevel() const { return getGemLevel(id); }
    DemType getDemType() const { return getDemType(id); }

    bool canUse() const { return u; }
    bool canSell() const { return s > 0; }
    bool canExchange() const;
    int getAtt() const { return v; }
    std::string getAttStr() const;
};

// A box that is given for a collection of items.
struct xmlExchange {
    int id = 0;
    std::vector<ObjectCount> cost;
};

// Makes one item `id` out of several of another.
struct xmlMaterialMerge {
    int id = 0;
    ObjectCount source;
};

} // namespace velmora
