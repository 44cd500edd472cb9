// The tables of the world map, its stages and their roads, the elite and special stages and the raid bosses.
#pragma once

#include <map>

#include "game/data/tables/StaticBase.h"
#include "game/data/tables/records/StageRoad.h"
#include "game/data/tables/records/Stages.h"

namespace velmora {

class StaticDungeon : public Singleton<StaticDungeon>, public StaticBase {
public:
    void parse(bool shipped) override;

    // For an unknown id these add a row of zeros.
    const xmlNodeInfo& getNodeInfo(TowerMode mode, int id);
    const xmlMapInfo& getMapInfo(int id) { return maps[id]; }
    const xmlMapInfo& getBossMapInfo(int id) { return bossMaps[id]; }
    const xmlEliteInfo& getEliteInfo(int id) { return elites[id]; }

    int getMapSize() const { return static_cast<int>(maps.size()); }
    int getBossMapSize() const { return static_cast<int>(bossMaps.size()); }
    bool hasElite(int id) const { return elites.contains(id); }

    const xmlStageInfo* getStage(int id) const;
    // The tower writes the wall pictures that it chose back into the road.
    xmlStageRoad* getStageRoad(int id);
    const xmlSpecialInfo* getXMLSpecialInfo(int id) const;

    // The price of opening a box of that stage.
    int getDungeonBoxMoney(int stageId) const { return _boxPrice(stageId, boxMoney); }
    int getDungeonBoxCoin(int stageId) const { return _boxPrice(stageId, boxCoin); }

    // The lowest opening level, and at most 100.
    int getSpecialOpenLevel() const;
    int getSpecialOpenLevel(SpecialType type) const;
    std::vector<int> getSpecialWeek(SpecialType type) const;
    std::vector<int> getIdsByType(SpecialType type) const;

    std::map<int, xmlNodeInfo> nodes, eliteNodes;
    std::map<int, xmlMapInfo> maps, bossMaps;
    std::map<int, xmlStageInfo> stages;
    std::map<int, xmlStageRoad> roads;
    std::map<int, xmlEliteInfo> elites;
    std::map<int, xmlSpecialInfo> specials;
    std::map<int, xmlGoblinReward> goblinRewards;
    std::map<RaidType, GoblinFactors> goblinFactors;

    NumberList boxMoney, boxCoin; // [per boss level, base]
    int opennode = 0;             // the maps that can be entered
    int bossup = 0;               // percent by which a map's last boss is stronger

    struct {
        int buytimes = 0, permanent = 0; // prices: for some fights, and for good
    } anim;                              // quick battles
    struct {
        int times = 0, cycle = 0; // so many in so many seconds
    } welfare;                    // free quick battles
    struct {
        int level = 0;    // the player level that opens elite stages
        int times = 0;    // refreshes a day
        NumberList money; // by refreshes made
    } elite;

private:
    void _parseDungeon(bool shipped);
    void _parseElite(bool shipped);
    void _parseGoblin(bool shipped);
    int _boxPrice(int stageId, const NumberList& prices) const;

    // The bytes of its files when it was last read.
    std::vector<std::optional<std::string>> mReadFrom;
};

} // namespace velmora
