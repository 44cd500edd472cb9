/*
 * Loads the goods and prices of the store from five tables, handing each row to a reader for its
 * group. Most readers fill members here, but some rows of Supplement.xml set values that the
 * player, challenge and global singletons hold, so a parse changes those too. A later copy's row
 * replaces the values an earlier one set.
 */
#include "game/data/tables/StaticShop.h"

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticChallenge.h"
#include "game/data/tables/StaticGlobal.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

xmlBuyMoney packOf(Row row) {
    return {row["id"], row.text("identifier"), row["money"], row["sale"], row.text("dollar"), row["chip"]};
}

// The values go in by position, so their order must match the fields of xmlSaleBuyItem; as nearly
// all are int, a swap would still compile.
xmlSaleBuyItem saleItemOf(Row row) {
    return {row["id"], row["cost"], row["icon"], row["level"], row["sale"], row.items("item")};
}

// One list prices both the new name and the new avatar: [50,10] sets each cost to 50 and each step
// to 10.
void readRenamePrices(Row row) {
    const NumberList money = row.ints("money");
    UserProxy& player = UserProxy::shared();
    player.renameCost = player.changeAvatarCost = money[0];
    player.renameCostStep = player.changeAvatarCostStep = money[1];
}

// The reader keeps a reference, so the upgrade must live until the rows are read. Both values are
// replaced together.
RowReader upgradeInto(LimitUpgrade& upgrade) {
    return [&upgrade](Row row) { upgrade = {row["add"], row.ints("money")}; };
}

} // namespace

void StaticShop::parse(bool shipped) {
    const auto readLottery = [&](Row row) {
        lottery.money = row.ints("money");
        lottery.free = row["free"];
        lottery.refresh = row["refresh"];
    };
    readTable("BuyMoney.xml", shipped, {{"items_taloren", "Item", into(packs, packOf)}});
    _parseSupplement(shipped);
    readTable("Box.xml", shipped, {{"properties", "Box", numbersInto(boxes, "id", "point")}});
    readTable("Lottery.xml", shipped, {{"lottery", "lottery", readLottery}});
    _parseShop(shipped);
}

void StaticShop::_parseSupplement(bool shipped) {
    const auto readCoin = [&](Row row) {
        buycoin.money = row.ints("money");
        buycoin.vector1 = row["vector1"];
        buycoin.vector2 = row["vector2"];
    };
    const auto readRefill = [&](Row row) {
        const std::string& name = row.text("name");
        // The price of power comes as a list, of which the first entry counts; that of life is a
        // plain number, and that of energy is kept as a whole list.
        if (name == "power") powerPrice = row.json("money")[0].asInt();
        if (name == "life") lifePrice = row["money"];
        if (name != "energy") return;
        energy.money = row.ints("money");
        energy.times = row["times"];
        energy.energy = row["energy"];
    };
    const auto readRevive = [&](Row row) {
        buydungeonlife.money = row.ints("money");
        buydungeonlife.times = row["times"];
    };
    // Rows are all named Item here, so the group's name alone picks the reader. The readers run
    // before readTable returns, which lets them capture locals by reference.
    readTable("Supplement.xml", shipped,
              {{"buycoin", "Item", readCoin},
               {"properties", "Item", readRefill},
               {"buydungeonlife", "Item", readRevive},
               {"buypvptimes", "Item", [](Row row) { StaticChallenge::shared().buypvptimes = row["money"]; }},
               {"buyrename", "Item", readRenamePrices},
               {"buyfriendmax", "Item", upgradeInto(StaticGlobal::shared().buyfriendmax)},
               {"buyequipagemax", "Item", upgradeInto(StaticGlobal::shared().buyequipagemax)},
               {"buylotteryfree", "Item", [&](Row row) { buylotteryfree = row["money"]; }}});
}

void StaticShop::_parseShop(bool shipped) {
    const auto readRefresh = [&](Row row) {
        refreshMoney = row["refreshMoney"];
        // One attribute sets the price for both shops.
        pvpShopRefreshMoney = wbShopRefreshMoney = row["pvpShopRefreshMoney"];
    };
    readTable("Shop.xml", shipped, {{"refresh", "R", readRefresh}, {"saleitem", "T", into(saleItems, saleItemOf)}});
}

int StaticShop::getBuyCoin(int level) const {
    // Adds and multiplies in 64 bits, so a large level cannot overflow before the result is
    // narrowed. With vector1 50 and vector2 1000, level 20 gives 2000.
    return saturate<int>(buycoin.vector2 + std::int64_t{level} * buycoin.vector1);
}

// Searches row by row because the packs are keyed by id, not by identifier. The pointer is into
// the map, so a change through it alters the stored pack.
xmlBuyMoney* StaticShop::getBuyMoneyByIdentifier(std::string_view identifier) {
    for (auto& [id, pack] : packs)
        if (pack.identifier == identifier) return &pack;
    return nullptr;
}

const xmlBox* StaticShop::getBox(int id) const {
    return findRow(boxes, id);
}

} // namespace velmora
