/*
 * Checks the card that introduces a monster or boss before a fight: the raised values and
 * descriptions it computes, and what its buttons do. The rules are tested on static functions
 * without a screen. The button tests set the card's static fields first, since these choose which
 * kind of card opens, and then judge a press by the notification sent, the dialog on top and the
 * tower's stage.
 */
#include "game/view/battle/DlgMonsterInfo.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/data/tables/records/Roles.h"
#include "game/data/tables/records/Stages.h"
#include "game/view/common/AlertDialog.h"
#include "game/view/tower/TowerTile.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

struct DlgMonsterInfoTest : ViewTest, Lifetime {
    int moves = 0;
    DlgMonsterInfoTest() {
        observe(this, {"kVCTowerMoveTo"}, [this] { ++moves; });
    }
};

TEST(DlgMonsterInfoRules, AMapsLastBossIsRaisedByThePercentRoundedUp) {
    StaticDungeon::shared().bossup = 15;
    const xmlMonsterLevelInfo values{.id = 4, .life = 101, .atk = 20, .def = 7};
    // With 15 percent, 101 gains 15.15, rounded up to 16; 20 gains exactly 3; and 7 gains 1.05,
    // rounded up to 2. Stage 310 ends a map and 309 does not.
    const xmlMonsterLevelInfo last = DlgMonsterInfo::raisedOnLastStage(values, 310);
    EXPECT_EQ(last.life, 101 + 16);
    EXPECT_EQ(last.atk, 23);
    EXPECT_EQ(last.def, 7 + 2);
    EXPECT_EQ(DlgMonsterInfo::raisedOnLastStage(values, 309).atk, 20);
}

TEST(DlgMonsterInfoRules, AMonsterServingAsBossTakesTheMonstersDescription) {
    // Ids above 2000 are monsters and lose that offset, so 2003 reads text md0003, while 1003
    // keeps its whole number.
    EXPECT_EQ(DlgMonsterInfo::getBossDesc(2003), trId("md%04d", 3));
    EXPECT_EQ(DlgMonsterInfo::getBossDesc(1003), trId("bd%04d", 1003));
}

TEST_F(DlgMonsterInfoTest, FightFollowsThePathAndWalksTheHeroThere) {
    DlgMonsterInfo::msBossType = DlgMonsterInfo::kTowerCard;
    for (const bool path : {false, true}) {
        const Ref<DlgMonsterInfo> card = &open<DlgMonsterInfo>(
            "DlgMonsterInfo",
            TowerTileParam{TowerTileInfo{.type = TowerObjectType::Monster, .param = 3, .level = 3}, path});
        EXPECT_EQ(member<Button>(*card, "mBtnFight").isEnabled(), path);
        if (path)
            card->onBtnFight();
        else
            card->onBtnClose();
        EXPECT_TRUE(card->isClosed());
    }
    // Only the pass with a path presses the fight button, so a second move would mean that closing
    // also walks the hero.
    EXPECT_EQ(moves, 1);
    forgiveFamilyPictures();
}

TEST_F(DlgMonsterInfoTest, AnEliteStageBeatenTodayOffersTheRefreshAndSendsNoFight) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    UserProxy::shared().user.energy = 100;
    dungeons.tower.stageId = 204;
    // The stage is listed as beaten, while 100 energy against a cost of 6 rules out a shortage as
    // the reason for the refusal.
    dungeons.eliteList = {1102};
    DlgMonsterInfo::msBossType = DlgMonsterInfo::kEliteCard;
    DlgMonsterInfo::msCanFight = true;
    const xmlEliteInfo elite{.id = 1102, .energy = 6, .boss = {.id = 1001, .level = 12}};
    const Ref<DlgMonsterInfo> card = &open<DlgMonsterInfo>("DlgMonsterInfo", elite);
    card->onBtnFight();
    EXPECT_FALSE(card->isClosed());
    EXPECT_NE(dynamic_cast<AlertDialog*>(Framework::shared().getTopDialog()), nullptr);
    EXPECT_EQ(dungeons.tower.stageId, 204); // the run was not set up for a fight
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
