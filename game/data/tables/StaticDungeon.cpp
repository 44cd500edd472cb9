#include "game/data/tables/StaticDungeon.h"

#include "engine/base/Numbers.h"
#include "game/data/Lookup.h"
#include "game/data/tables/TableFile.h"

namespace velmora {
namespace {

constexpr int kHighestSpecialOpenLevel = 100;

StageFoe foeOf(const Json& pair) {
    return {pair[0].asInt(), pair[1].asInt()};
}

// What normal and special stages have in common.
xmlStageInfo floorOf(Row row) {
    const Json detail = row.json("detail");
    const NumberList gem = row.ints("gem");
    xmlStageInfo stage{.id = row["id"],
                       .boss = foeOf(detail[0]),
                       .exp = row["exp"],
                       .atkGem = gem[0],
                       .defGem = gem[1],
                       .hp = row["hp"]};
    for (int i = 1; i < std::ssize(detail.elements()); ++i) stage.monsters.push_back(foeOf(detail[i]));
    return stage;
}

xmlStageInfo stageOf(Row row) {
    xmlStageInfo stage = floorOf(row);
    stage.coin = row["coin"];
    stage.technology = row["technology"];
    const Json dlg = row.json("dlg");
    for (const Json& entry : dlg.elements())
        stage.dlg.push_back({xmlTowerConversion::Kind(entry[0].asInt()), entry[1].asInt() != 0, entry[2].asInt()});
    return stage;
}

xmlSpecialInfo specialOf(Row row) {
    xmlSpecialInfo special{floorOf(row), row["level"], row["energy"], row["times"], row["node"], row.ints("week")};
    special.coin = row["coins"];
    return special;
}

xmlStageRoad roadOf(Row row) {
    xmlStageRoad road{
        .id = row["id"], .dir1 = TowerRoleDirection(row["dir1"]), .dir2 = TowerRoleDirection(row["dir2"])};
    for (const std::vector<int>& b : row.intRows("block", 3)) road.blocks.push_back({b[0], b[1], b[2]});
    for (const std::vector<int>& o : row.intRows("obj", 4))
        road.objects.push_back({o[0], o[1], TowerObjectType(o[2]), o[3]});
    return road;
}

xmlEliteInfo eliteOf(Row row) {
    const NumberList drop = row.json("drop1")[0].asInts();
    return {row["id"], row["energy"], row["exp"],   row["coin"], foeOf(row.json("boss")),
            drop[0],   drop[2],       row["itemid"]};
}

xmlGoblinReward goblinRewardOf(Row row) {
    return {row["id"], row.ints("coin"), row.json("mvp")[0][0].asInt(), row.json("killer")[0][0].asInt()};
}

} // namespace

// Its files are read again only when one of them is not the bytes that they were last read from: reading the same bytes
// again would change nothing, since every row and setting that they hold is written whole, and no other file writes
// what they write (the settings that Global.xml gives this table are Global.xml's alone). What the tower writes back
// into a road, the look it drew for each open wall, stays as drawn, as it always did over a login that brings none of
// these files. The floors are most of the tables' reading after a login, which mostly brings the same files again.
void StaticDungeon::parse(bool shipped) {
    auto bytes = tableBytes(
        {"Dungeon.xml", "Map.xml", "Stage.xml", "StageMap.xml", "Elite.xml", "Goblin.xml", "Special.xml"}, shipped);
    if (bytes == mReadFrom) return;
    mReadFrom = std::move(bytes);
    _parseDungeon(shipped);
    readTable(
        "Map.xml", shipped,
        {{"map", "Map", numbersInto(maps, "id", "x", "y")}, {"bossmap", "Map", numbersInto(bossMaps, "id", "x", "y")}});
    readTable("Stage.xml", shipped, {{"stage", "s", into(stages, stageOf)}});
    readTable("StageMap.xml", shipped, {{"stagemap", "m", into(roads, roadOf)}});
    _parseElite(shipped);
    _parseGoblin(shipped);
    readTable("Special.xml", shipped, {{"special", "S", into(specials, specialOf), [&] { specials.clear(); }}});
}

void StaticDungeon::_parseDungeon(bool shipped) {
    const auto readBoxPrices = [&](Row row) {
        if (row.text("type") == "money") boxMoney = row.ints("v");
        if (row.text("type") == "coin") boxCoin = row.ints("v");
    };
    readTable("Dungeon.xml", shipped,
              {{"node", "Node", numbersInto(nodes, "id", "energy")},
               {"elite", "Node", numbersInto(eliteNodes, "id", "energy")},
               {"openbox", "Item", readBoxPrices},
               {"anim", "Item", [&](Row row) {
                    anim = {row["buytimes"], row["permanent"]};
                }}});
}

void StaticDungeon::_parseElite(bool shipped) {
    readTable("Elite.xml", shipped,
              {{"elite", "e", into(elites, eliteOf)}, {"property", "EP", [&](Row row) {
                                                           elite = {row["level"], row["times"], row.ints("money")};
                                                       }}});
}

void StaticDungeon::_parseGoblin(bool shipped) {
    const auto readFactors = [&](Row row) {
        if (row["id"] != 1) return;
        for (const auto& [type, name] : {std::pair{RaidType::Normal, "normal"}, {RaidType::Advanced, "super"}})
            if (const NumberList list = row.ints(name); !list.empty())
                goblinFactors[type] = {.life = list[2], .killer = list[4], .mvp = list[5]};
    };
    readTable("Goblin.xml", shipped,
              {{"goblindetail", "GR", into(goblinRewards, goblinRewardOf)}, {"goblin", "Goblin", readFactors}});
}

const xmlNodeInfo& StaticDungeon::getNodeInfo(TowerMode mode, int id) {
    return (mode == TowerMode::Elite ? eliteNodes : nodes)[id];
}

const xmlStageInfo* StaticDungeon::getStage(int id) const {
    return findRow(stages, id);
}

xmlStageRoad* StaticDungeon::getStageRoad(int id) {
    return findRow(roads, id);
}

const xmlSpecialInfo* StaticDungeon::getXMLSpecialInfo(int id) const {
    return findRow(specials, id);
}

int StaticDungeon::_boxPrice(int stageId, const NumberList& prices) const {
    const xmlStageInfo* stage = getStage(stageId);
    return stage ? saturate<int>(std::int64_t{stage->boss.level} * prices[0] + prices[1]) : 0;
}

int StaticDungeon::getSpecialOpenLevel() const {
    int level = kHighestSpecialOpenLevel;
    for (const auto& [id, special] : specials) level = std::min(level, special.level);
    return level;
}

int StaticDungeon::getSpecialOpenLevel(SpecialType type) const {
    int level = kHighestSpecialOpenLevel;
    for (int id : getIdsByType(type)) level = std::min(level, specials.at(id).level);
    return level;
}

std::vector<int> StaticDungeon::getSpecialWeek(SpecialType type) const {
    const std::vector<int> ids = getIdsByType(type);
    return ids.empty() ? std::vector<int>() : specials.at(ids.front()).week;
}

std::vector<int> StaticDungeon::getIdsByType(SpecialType type) const {
    std::vector<int> ids;
    for (const auto& [id, special] : specials)
        if (specialTypeOf(id) == type) ids.push_back(id);
    return ids;
}

} // namespace velmora
