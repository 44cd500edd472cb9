// What the driver's `open` gives the fight replays and the dialogs that end a stage.
#include <algorithm>

#include "engine/base/Json.h"
#include "engine/scene/Sprite.h"
#include "game/app/inspect/Samples.h"
#include "game/core/screen/Dialog.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/dungeon/DungeonCommands.h"
#include "game/net/dungeon/TowerFights.h"
#include "game/net/fight/FightRecord.h"
#include "game/view/battle/DlgFight.h"
#include "game/view/battle/DlgFightMonster.h"
#include "game/view/battle/DlgMonsterInfo.h"
#include "game/view/stage/HelperContent.h"
#include "game/view/tower/TowerTile.h"
#include "game/view/tower/dialogs/TileDialogs.h"

namespace velmora::inspect {
namespace {

constexpr int kSampleMonster = 3;
constexpr int kSampleDrop = 13000111;
constexpr int kSampleConversation = 1;

// A hero of 240 life, worn down to 210 by earlier fights, against a monster of 150: an exchange of blows, a block
// with its counter, a miss and a critical finish.
constexpr const char* kMonsterFight = R"({"win":1,"lifeCur":154,"round":{"round":[
    [[0,0,1,1,0,0,0,38],[1,1,0,1,0,0,0,22]],
    [[0,0,1,1,0,1,0,71],[1,1,0,1,1,0,9,15]],
    [[0,0,1,0,0,0,0,0],[1,1,0,1,0,0,0,19]],
    [[0,0,1,1,0,1,0,64]]],
  "playerBattleInfo":{"life":210},"bossBattleInfo":{"life":150}}})";

// The hero, 260 of 320 life left, against a boss of 400: blows traded, a blocked blow struck back, a miss, the boss's
// critical, and the hero's critical finish.
constexpr int kSampleBoss = 2001; // a monster that serves as a boss
constexpr const char* kBossFight = R"({"win":1,"lifeCur":133,"round":[
    [[0,0,1,1,0,0,0,62],[1,1,0,1,0,0,0,41]],
    [[0,0,1,1,0,1,0,118],[1,1,0,1,1,0,17,20]],
    [[0,0,1,0,0,0,0,0],[1,1,0,1,0,1,0,66]],
    [[0,0,1,1,0,1,0,220]]],
  "heros":[{"pos":0,"type":1,"life":320,"lifeCur":260}],
  "enemys":[{"pos":1,"type":2,"life":400,"lifeCur":400}],
  "award":{"exp":40,"coin":900,"drop":{"equipageInfoList":[],"propInfoList":[[7000,1]]}}})";

// A run of stage 3-4 with a stranger's help, that has gathered two pieces and two items.
void sampleRun() {
    TowerInfo& run = DungeonsProxy::shared().tower;
    run.node = 3;
    run.stageId = 304;
    run.isSpecial = false;
    run.exp = 86;
    run.coin = 12480;
    run.helper.isStranger = true;
    run.drops = {EquipInfo{.id = 51, .templateId = kSampleDrop}, EquipInfo{.id = 52, .templateId = 12030111}};
    run.dropProps = {7000, 8201};
}

// As the tower passes a tile to its dialogs: a copy of it, and that the hero can reach it.
TowerTileParam sampleMonsterTile() {
    return {{.x = 5, .y = 7, .type = TowerObjectType::Monster, .param = kSampleMonster, .level = 3}, true};
}

const Samples kBattle{
    // As the tower asks for the fight, which readies its pictures, and then reads the reply's record.
    {"DlgFightMonster",
     {.prepare =
          [] {
              DlgFightMonster::readyAhead(kSampleMonster);
              UserProxy::shared().user.life = 240;
              net::readMonsterFight(*Json::parse(kMonsterFight));
              TowerCurAward& award = DungeonsProxy::shared().curAward;
              award.clear();
              award.equip = EquipInfo{.id = 41, .templateId = kSampleDrop};
          },
      .argument =
          [] {
              Dialog::msDialogOpacity = 0; // as the tower opens it: the fight covers the map
              return Value(sampleMonsterTile());
          }}},
    {"DlgFight",
     {.prepare =
          [] {
              FightProxy::shared().bossId = kSampleBoss;
              DlgFight::readyAhead(DlgFight::boss(FightKind::TowerBoss, kSampleBoss));
              UserProxy::shared().user.life = 320;
              DungeonsProxy::shared().tower.life = 260;
              net::readTowerBossFight(*Json::parse(kBossFight), FightKind::TowerBoss);
          }}},
    {"AnimSpeedDialog",
     {.argument =
          [] {
              DungeonsProxy::shared().freeAnimTimes = 2;
              return Value();
          }}},
    // With the helper of the run as the helper choice took it from the server's list: the top stranger.
    {"DlgTowerSuccess",
     {.prepare = [] { dungeonGetHelperList(); },
      .argument =
          [] {
              sampleRun();
              const std::vector<FriendInfo> strangers =
                  helperRows(DungeonsProxy::shared().helperList, UserProxy::shared().user.gid).strangers;
              if (!strangers.empty()) DungeonsProxy::shared().tower.helper = strangers.back();
              UserProxy& player = UserProxy::shared();
              player.savedUser = player.user;
              player.savedUser.exp = 0;
              return Value();
          }}},
    {"DlgDungeonItem",
     {.argument =
          [] {
              sampleRun();
              DlgDungeonItem::msShowUse = false;
              return Value(
                  TowerTileParam{TowerTileInfo{.x = 3, .y = 9, .type = TowerObjectType::Gem, .param = 0}, true});
          }}},
    {"DlgDungeonHP",
     {.argument =
          [] {
              sampleRun();
              return Value(
                  TowerTileParam{TowerTileInfo{.x = 6, .y = 4, .type = TowerObjectType::Potion, .param = 1}, true});
          }}},
    {"OpenDialog",
     {.argument =
          [] {
              sampleRun();
              return Value(
                  TowerTileParam{TowerTileInfo{.x = 8, .y = 11, .type = TowerObjectType::Box, .param = 1}, true});
          }}},
    {"GodDialog",
     {.argument =
          [] {
              sampleRun();
              GodDialog::msCanReach = true;
              return Value(TowerTileParam{TowerTileInfo{.x = 1, .y = 13, .type = TowerObjectType::Chance}, true});
          }}},
    {"DlgDungeonBox",
     {.argument =
          [] {
              sampleRun();
              TowerCurAward& award = DungeonsProxy::shared().curAward;
              award.clear();
              award.equip = EquipInfo{.id = 61, .templateId = 12030111};
              award.money = 5;
              return Value();
          }}},
    {"ViewEquipDialog",
     {.argument =
          [] {
              sampleRun();
              return Value();
          }}},
    {"DlgConversation",
     {.argument =
          [] {
              UserVO& player = UserProxy::shared().user;
              player.avatar = std::max(player.avatar, 1);
              return Value(kSampleConversation);
          }}},
    {"DlgMonsterInfo",
     {.argument =
          [] {
              sampleRun();
              DlgMonsterInfo::msBossType = DlgMonsterInfo::kTowerCard;
              DlgMonsterInfo::msCanFight = true;
              return Value(sampleMonsterTile());
          }}},
    {"DlgTowerFailed",
     {.argument =
          [] {
              sampleRun();
              return Value();
          }}},
};

} // namespace
} // namespace velmora::inspect
