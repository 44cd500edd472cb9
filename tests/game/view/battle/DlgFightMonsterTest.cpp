#include "game/view/battle/DlgFightMonster.h"

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "game/core/NotificationCenter.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/fight/FightRecord.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/battle/FightItemInfo.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"
#include "tests/game/view/battle/PicturesDrawn.h"

namespace velmora {
namespace {

// The hero (240 life, 210 left) trades blows with a monster of 150, blocks once and finishes it with a critical.
constexpr const char* kRecord = R"({"win":%d,"round":{"round":[
    [[0,0,1,1,0,0,0,38],[1,1,0,1,0,0,0,22]],
    [[0,0,1,1,0,1,0,71],[1,1,0,1,1,0,9,15]],
    [[0,0,1,0,0,0,0,0],[1,1,0,1,0,0,0,19]],
    [[0,0,1,1,0,1,0,64]]],
  "playerBattleInfo":{"life":210},"bossBattleInfo":{"life":150}}})";

struct DlgFightMonsterTest : ViewTest, Lifetime {
    std::vector<TowerTileInfo> handedBack;
    int successes = 0, lifeRefreshes = 0;

    DlgFightMonsterTest() {
        observe(this, {"kVCTowerFightSuccess"}, [this](const NotificationObserver& n) {
            ++successes;
            if (const TowerTileInfo* tile = n.getObject().get<TowerTileInfo>()) handedBack.push_back(*tile);
        });
        observe(this, {"kVCTowerFightRefreshLife"}, [this] { ++lifeRefreshes; });
        UserProxy::shared().user.life = 240;
        DungeonsProxy::shared().curAward.clear();
    }

    static void record(bool win) {
        std::string text = kRecord;
        text.replace(text.find("%d"), 2, win ? "1" : "0");
        net::readMonsterFight(*Json::parse(text));
    }
    // Kept past its closing, to be looked at.
    static Ref<DlgFightMonster> openOn(int monsterId) {
        return &open<DlgFightMonster>(
            "DlgFightMonster",
            TowerTileParam{TowerTileInfo{.x = 4, .y = 6, .type = TowerObjectType::Monster, .param = monsterId}, true});
    }
    static void seconds(float s) { frames(static_cast<int>(s * 60) + 1); }
};

TEST_F(DlgFightMonsterTest, TheReplayPlaysEveryBlowOnThePlansClockAndHandsTheTileBack) {
    record(true);
    const Ref<DlgFightMonster> opened = openOn(3);
    DlgFightMonster& dialog = *opened;
    const MonsterFightPlan& plan = dialog.getPlan();
    ASSERT_EQ(plan.blows.size(), 7u);
    // The hero's bar reaches to the player's full life and starts at the life brought to the fight.
    EXPECT_EQ(dialog.getHero().getBar()->getValue(), 210);
    EXPECT_EQ(dialog.getHero().life, 240);
    EXPECT_EQ(dialog.getMonster().getBar()->getValue(), 150);

    const float blows = (plan.length - monster_fight::kLastPause) * gActionSpeed;
    seconds(blows - 0.1f);
    EXPECT_FALSE(dialog.isFinished());
    seconds(0.2f);
    EXPECT_TRUE(dialog.isFinished());
    EXPECT_EQ(dialog.getHero().getBar()->getValue(), plan.heroLife);
    EXPECT_EQ(plan.heroLife, 210 - 22 - 15 - 19);
    EXPECT_EQ(dialog.getMonster().getBar()->getValue(), 0);
    EXPECT_EQ(successes, 0);

    seconds(1.5f); // the title, then a short wait when nothing dropped
    EXPECT_EQ(lifeRefreshes, 1);
    ASSERT_EQ(handedBack.size(), 1u);
    EXPECT_EQ(handedBack[0].x, 4);
    EXPECT_EQ(handedBack[0].param, 3);
    EXPECT_TRUE(dialog.isClosed());
    EXPECT_EQ(dialog.getMonster().getPicture()->getOpacity(), 0); // it fell
    forgiveFamilyPictures();
}

// Each life text stands under its bar, off its edge, and no blow's number crosses either while it rises; a blow's
// number is its minus, a blank and its digits.
TEST_F(DlgFightMonsterTest, TheLifeTextsStandOffTheBarsAndTheNumbersReadMinusBlankDigits) {
    record(true);
    const Ref<DlgFightMonster> opened = openOn(3);
    const std::initializer_list<FightMonsterItemInfo*> fighters{&opened->getHero(), &opened->getMonster()};
    for (FightMonsterItemInfo* fighter : fighters) {
        expectTextOffTheBarsEdge(*fighter->getBar());
        EXPECT_LE(fighter->getBar()->label->worldBox().top(), fighter->getBar()->timer->worldBox().y + 0.5f);
    }
    int numbers = 0;
    for (int frame = 0; frame < 60; ++frame) {
        seconds(0.05f);
        for (FightMonsterItemInfo* fighter : fighters) {
            const AtlasLabel& number = *fighter->getDamageLabel();
            if (!number.isVisible() || number.getOpacity() == 0) continue;
            ++numbers;
            const ProgressText& bar = *fighter->getBar();
            for (const Node* life : {static_cast<const Node*>(bar.label), static_cast<const Node*>(bar.timer)})
                EXPECT_FALSE(number.worldBox().intersects(life->worldBox()))
                    << '"' << number.getString() << "\" over the life of "
                    << (fighter == fighters.begin()[0] ? "hero" : "monster");
        }
    }
    EXPECT_GT(numbers, 0);
    const std::string shown = opened->getMonster().getDamageLabel()->getString();
    EXPECT_TRUE(shown.starts_with(": ")) << shown;
    EXPECT_EQ(damageDigits(22), ": 22");
    opened->close();
    forgiveFamilyPictures();
}

// A fight keeps the hero's pictures that it loaded with: neither a gender changed while it plays, nor another fight
// opened over it and closed, leaves it asking for a picture that is not there or a move that is gone.
TEST_F(DlgFightMonsterTest, AFightKeepsItsHerosPicturesWhateverHappensOverIt) {
    record(true);
    UserProxy::shared().user.sex = static_cast<Sex>(1);
    const Ref<DlgFightMonster> below = openOn(3);
    {
        const Ref<DlgFightMonster> over = openOn(3);
        over->close();
    }
    frames(2);
    UserProxy::shared().user.sex = static_cast<Sex>(2);
    seconds(below->getPlan().length * gActionSpeed + 2);
    EXPECT_TRUE(below->isFinished());
    forgiveFamilyPictures();
}

// What the hero, the monster and their effects draw, the result's title among them, is readied as the fight is asked
// of the server, before its record.
TEST_F(DlgFightMonsterTest, WhatAFightDrawsIsReadiedWhenItIsAskedFor) {
    for (const Sex sex : {Sex::Male, Sex::Female}) {
        UserProxy::shared().user.sex = sex;
        const PicturesDrawn listed = readied(DlgFightMonster::picturesAhead(3));
        record(true);
        const Ref<DlgFightMonster> opened = openOn(3);
        frames(1);
        const PicturesDrawn first = drawnUnder(*opened);
        for (int frame = 0; frame < 60 * 60 && opened->getParent(); ++frame) {
            expectReadied(listed, first, drawnUnder(*opened));
            frames(1);
        }
        EXPECT_EQ(opened->getParent(), nullptr);
    }
}

TEST_F(DlgFightMonsterTest, QuickBattleShowsOnlyTheResultAndTheDropFlight) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    dungeons.anim = 1;
    DungeonsProxy::saveAnimEnabled(true);
    dungeons.curAward.propId = 7000;
    record(true);
    const Ref<DlgFightMonster> opened = openOn(3);
    DlgFightMonster& dialog = *opened;
    EXPECT_TRUE(dialog.getPlan().blows.empty());
    EXPECT_EQ(lifeRefreshes, 1);
    EXPECT_TRUE(member<Node>(dialog, "mNodeResult").isVisible());
    EXPECT_FALSE(member<Node>(dialog, "mHeroNodeBase").isVisible());
    seconds(0.4f);
    EXPECT_TRUE(member<Node>(dialog, "mPropIcon").isVisible());
    seconds(1.5f);
    EXPECT_EQ(handedBack.size(), 1u);
    dungeons.anim = 0;
    forgiveFamilyPictures();
}

TEST_F(DlgFightMonsterTest, ALostFightOpensTheFailureDialogAndTellsTheTowerNothing) {
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    for (const bool special : {false, true}) {
        dungeons.tower.isSpecial = special;
        record(false);
        std::vector<std::string>& asked = recordScreens();
        asked.clear();
        const Ref<DlgFightMonster> opened = openOn(3);
        DlgFightMonster& dialog = *opened;
        seconds(dialog.getPlan().length * gActionSpeed + 1);
        EXPECT_TRUE(dialog.isClosed());
        EXPECT_EQ(asked.back(), special ? "SpecialFailedDialog" : "DlgTowerFailed");
        EXPECT_EQ(successes, 0);
    }
    dungeons.tower.isSpecial = false;
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
