/*
 * Drives the team fight dialog through recorded battles on a simulated clock and checks what it
 * shows at given moments and what it does on closing. A test first puts a battle into the shared
 * proxies with record(), then opens the dialog, which is handed no battle of its own, and steps
 * frames until the moment it wants to look at. Expected moments come from the timeline's
 * replayTime() and constants, scaled by gActionSpeed, so a changed choreography moves the checks
 * along with it. The proxies, gActionSpeed and the texture cache are global and outlive a dialog,
 * so tests set what they depend on before opening one.
 */
#include "game/view/battle/DlgFight.h"

#include <gtest/gtest.h>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/fight/FightProxy.h"
#include "game/data/player/global/GlobalProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/net/fight/FightRecord.h"
#include "game/view/battle/ActionSpeed.h"
#include "game/view/dungeon/RaidBossInfoDialog.h"
#include "game/widgets/ProgressText.h"
#include "tests/game/view/ViewTest.h"
#include "tests/game/view/battle/PicturesDrawn.h"

namespace velmora {
namespace {

// The hero (320, 260 left) against a boss of 400 in the middle slot: blows traded, a block struck back, a miss, the
// boss's critical, and a step at the empty slot 0 that plays nothing.
constexpr const char* kRounds = R"([
    [[0,0,1,1,0,0,0,62],[1,1,0,1,0,0,0,41]],
    [[0,0,1,1,0,1,0,118],[1,1,0,1,1,0,17,20]],
    [[0,0,1,0,0,0,0,0],[1,1,0,1,0,1,0,66],[1,0,0,1,0,0,0,99]],
    [[0,0,1,1,0,1,0,220]]])";

// The fixture is itself the owner it hands to observe(), and counts the two tower notifications so
// that a test can check both that the right one came and that the other did not.
struct DlgFightTest : ViewTest, Lifetime {
    int successes = 0, failures = 0;

    DlgFightTest() {
        observe(this, {"kVCTowerFightSuccess"}, [this] { ++successes; });
        observe(this, {"kVCTowerFightFailed"}, [this] { ++failures; });
        UserProxy::shared().user.life = 320;
        // The proxies are shared between tests, so an award left by an earlier one would otherwise
        // still be there when a won fight looks for its extra item.
        DungeonsProxy::shared().curAward.clear();
        FightProxy::shared().bossId = 1001;
        // Timeline lengths are multiplied by this: at 0.5 a phase of 0.8 takes 0.4 seconds.
        gActionSpeed = 0.5f;
    }
    // A test may change the speed and stop at a failed assertion before the dialog restores it, so
    // the fixture puts it back for whatever runs next.
    ~DlgFightTest() override { gActionSpeed = 0.5f; }

    // Builds the server's answer as JSON and has the game's own reader fill the battle, so the
    // dialog meets the same data as in play. The hero enters wounded, 260 of 320, and the one
    // opponent stands in slot 1 with a full 400. Call it before openFight(), and set bossId before
    // calling it, because the boss's looks are taken from that id here.
    static void record(FightKind kind, bool win, const char* rounds = kRounds, int enemyType = team_fight::kBossType) {
        const std::string text = std::string(R"({"win":)") + (win ? "1" : "0") + R"(,"round":)" + rounds +
                                 R"(,"heros":[{"pos":0,"type":1,"life":320,"lifeCur":260}],)" +
                                 R"("enemys":[{"pos":1,"type":)" + std::to_string(enemyType) +
                                 R"(,"life":400,"lifeCur":400}]})";
        BattleInfo& battle = net::readSideFight(*Json::parse(text), kind);
        net::setBossLooks(battle.getTarget(false), FightProxy::shared().bossId);
    }
    // The Ref keeps the dialog alive past its closing, so a test can still ask isClosed()
    // afterwards.
    static Ref<DlgFight> openFight() { return &open<DlgFight>("DlgFight"); }
    // The cast drops a part of a frame, so one more is added to be sure the moment has passed: 0.5
    // seconds gives 30 + 1 frames.
    static void seconds(float s) { frames(static_cast<int>(s * 60) + 1); }
    // Until the close button acts.
    static void toTheEnd(DlgFight& dialog) {
        // The replay and the 1.1 the result layer needs to settle both scale with the speed, while
        // the last 0.1 is plain seconds of margin. At speed 0.5 that is 0.65 seconds beyond the
        // replay. The time is counted in full from the call, even if part of the replay has
        // already run.
        seconds(replayTime(dialog.getRounds(), dialog.getLineup()) * gActionSpeed + 1.1f * gActionSpeed + 0.1f);
    }
};

TEST_F(DlgFightTest, TheReplayPlaysEveryStepOnTheTimelinesClockAndEndsOnItsLives) {
    record(FightKind::TowerBoss, true);
    const Ref<DlgFight> opened = openFight();
    DlgFight& dialog = *opened;
    EXPECT_EQ(dialog.getHero().getBar()->getValue(), 260);
    EXPECT_EQ(dialog.getHero().life, 320);
    EXPECT_EQ(dialog.getEnemy(1).getBar()->getValue(), 400);
    EXPECT_FALSE(dialog.getEnemy(0).isPlaced());
    Button& close = member<Button>(dialog, "mBtnClose");
    EXPECT_FALSE(close.isVisible());

    // The length is worked out from the dialog's own rounds and lineup, so the two checks around
    // it, 0.1 seconds before the end and about 0.1 after, pin the dialog to the timeline.
    const float length = replayTime(dialog.getRounds(), dialog.getLineup()) * gActionSpeed;
    seconds(length - 0.1f);
    EXPECT_FALSE(dialog.isFinished());
    EXPECT_EQ(member<Label>(dialog, "mLabelRound").getString(), tr("Round") + ": 4/10"); // of ten, however many

    seconds(0.2f);
    EXPECT_TRUE(dialog.isFinished());
    EXPECT_EQ(member<Label>(dialog, "mLabelRound1").getString(), tr("Finish"));
    // The timeline's bookkeeping starts from the current lives, 260 and 400, not from the full
    // ones. Comparing the bar with it shows that the animated blows and the calculation agree.
    const TeamFightLives lives =
        livesAfter(dialog.getRounds(), dialog.getLineup(), {.hero = 260, .enemies = {0, 400, 0}});
    // 133 remain. The blocked blow still costs its 20, while the 99 struck from the empty slot 0
    // costs nothing.
    EXPECT_EQ(lives.hero, 260 - 41 - 20 - 66);
    EXPECT_EQ(dialog.getHero().getBar()->getValue(), lives.hero);
    // 400 - 62 - 118 - 17 - 220 would be -17, the 17 being the hero's counter after a block; the
    // bar stops at 0.
    EXPECT_EQ(dialog.getEnemy(1).getBar()->getValue(), 0);
    EXPECT_EQ(dialog.getEnemy(1).getPicture()->getColor(), FightItemInfo::kDeadTint);
    EXPECT_TRUE(close.isVisible());
    EXPECT_TRUE(member<Node>(dialog, "mSuccessLayer").isVisible());
    EXPECT_FALSE(member<Node>(dialog, "mFailedLayer").isVisible());

    // The close button acts only once the layer has settled.
    dialog.onBtnClose();
    EXPECT_FALSE(dialog.isClosed());
    seconds(1.1f * gActionSpeed);
    dialog.onBtnClose();
    EXPECT_TRUE(dialog.isClosed());
    // The first, ignored press must not have told the tower either, so the count is exactly one.
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    forgiveFamilyPictures();
}

// The boss blocks the hero's blow and strikes back: the counter takes the hero's life only as the boss's lunge lands,
// 0.8 for the hero's stroke, 1.0 of the block's wait and 0.6 of the boss's lunge after the step began.
TEST_F(DlgFightTest, ACounterStrikeLowersTheAttackersBarAsTheBlockersLungeLands) {
    record(FightKind::TowerBoss, true, "[[[0,0,1,1,1,0,17,30]]]");
    const Ref<DlgFight> opened = openFight();
    FightItemInfo& hero = opened->getHero();
    // The sum is in timeline units, so it is scaled as a whole; the margins around it are real
    // seconds. The bar is read 0.05 seconds before the landing and again just after it.
    const float lands = (team_fight::kFirstStep + 0.8f + 1.0f + 0.6f) * gActionSpeed;
    seconds(lands - 0.05f);
    // A block does not cancel the blow: the boss has already lost its 30 while the hero's 17 is
    // still to come.
    EXPECT_EQ(opened->getEnemy(1).getBar()->getValue(), 370);
    EXPECT_EQ(hero.getBar()->getValue(), 260);
    seconds(0.1f);
    EXPECT_EQ(hero.getBar()->getValue(), 243);
    EXPECT_TRUE(hero.getDamageLabel()->isVisible());
    EXPECT_EQ(hero.getDamageLabel()->getString(), ": 17");
    opened->close();
    forgiveFamilyPictures();
}

// The life texts stand off their bars' edges, the opponent's over its bar, where its picture does not reach.
TEST_F(DlgFightTest, TheLifeTextsStandOffTheBarsAndClearOfThePictures) {
    record(FightKind::TowerBoss, true, "[[[0,0,1,1,0,0,0,30]]]");
    const Ref<DlgFight> opened = openFight();
    for (FightItemInfo* fighter : {&opened->getHero(), &opened->getEnemy(1)})
        expectTextOffTheBarsEdge(*fighter->getBar());
    FightItemInfo& enemy = opened->getEnemy(1);
    // The lower edge of the text must not lie below the upper edge of the bar; half a unit is
    // allowed for rounding.
    EXPECT_GE(enemy.getBar()->label->worldBox().y, enemy.getBar()->timer->worldBox().top() - 0.5f);
    EXPECT_FALSE(enemy.getBar()->label->worldBox().intersects(enemy.getPicture()->worldBox()));
    opened->close();
    forgiveFamilyPictures();
}

// A fight opened over another and closed first, as a replay from the arena's history over a fight that still plays,
// leaves the other its own block flare and critical light: they were shared, and the newer fight's end took them.
TEST_F(DlgFightTest, AFightClosedOverAnotherLeavesItItsEffects) {
    // The step needs a block with a counter, because only such a step uses the block flare; the
    // life it takes shows that the lower fight played on to the end of the exchange.
    record(FightKind::TowerBoss, true, "[[[0,0,1,1,1,0,17,30]]]");
    const Ref<DlgFight> below = openFight();
    {
        // Both dialogs play the same record. The inner scope also drops the test's own hold on the
        // upper one, so nothing here keeps its effects alive when the frames below run.
        const Ref<DlgFight> over = openFight();
        over->close();
    }
    frames(2);
    seconds((team_fight::kFirstStep + 0.8f + 1.0f + 0.6f) * gActionSpeed + 0.05f);
    // 260 - 17: the counter landed although the other fight had closed. The two extra frames above
    // only make this look later, which does no harm to a value that stays.
    EXPECT_EQ(below->getHero().getBar()->getValue(), 243);
    below->close();
    forgiveFamilyPictures();
}

// A blow of no damage, such as a miss, only shakes whom it lands on.
TEST_F(DlgFightTest, ABlowOfNoDamageShowsNoNumberAndLeavesTheBar) {
    record(FightKind::TowerBoss, true, "[[[0,0,1,0,0,0,0,0]]]");
    const Ref<DlgFight> opened = openFight();
    FightItemInfo& boss = opened->getEnemy(1);
    // Looks just after the blow lands, 0.8 after the step began, while the shake is still under
    // way; much later the holder would be back in place and the check for shaking would fail.
    seconds((team_fight::kFirstStep + 0.8f) * gActionSpeed + 0.05f);
    EXPECT_FALSE(boss.getDamageLabel()->isVisible());
    EXPECT_EQ(boss.getBar()->getValue(), 400);
    EXPECT_NE(boss.getHolder()->getPosition(), Vec2{}); // shaking
    toTheEnd(*opened);
    // The shake must end exactly at the origin and the tint at plain white, or each miss would
    // leave the fighter a little displaced or coloured.
    EXPECT_EQ(boss.getHolder()->getPosition(), Vec2{});
    EXPECT_EQ(boss.getPicture()->getColor(), (Color{255, 255, 255}));
    opened->close();
    forgiveFamilyPictures();
}

TEST_F(DlgFightTest, ATowerFightLostTellsTheTowerAndClosingRestoresTheSpeedSavedAtLoading) {
    // Both kinds report a defeat through the same notification, hence the two failures counted
    // after the loop.
    for (const FightKind kind : {FightKind::TowerBoss, FightKind::SpecialBoss}) {
        record(kind, false);
        const Ref<DlgFight> opened = openFight();
        toTheEnd(*opened);
        // Set only after toTheEnd(), which measures its time with this very value. The dialog
        // opened at 0.5, and closing must bring that back rather than keep the 0.25.
        gActionSpeed = 0.25f; // changed meanwhile
        EXPECT_TRUE(member<Node>(*opened, "mFailedLayer").isVisible());
        EXPECT_FALSE(member<Node>(*opened, "mCompareLayer").isVisible());
        opened->onBtnClose();
        EXPECT_TRUE(opened->isClosed());
        EXPECT_FLOAT_EQ(gActionSpeed, 0.5f);
    }
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(successes, 0);
    forgiveFamilyPictures();
}

TEST_F(DlgFightTest, ARecordWithoutRoundsShowsItsResultAsSoonAsTheReplayStarts) {
    record(FightKind::ArenaReplay, true, "[]");
    const Ref<DlgFight> opened = openFight();
    // With no steps to play, the replay is only the pause before the first step, so the result is
    // due once kFirstStep has passed.
    seconds(team_fight::kFirstStep * gActionSpeed + 0.05f);
    EXPECT_TRUE(opened->isFinished());
    EXPECT_TRUE(member<Button>(*opened, "mBtnClose").isVisible());
    // The fight was won, yet a replay from the arena pays nothing out, so the reward layer stays
    // hidden.
    EXPECT_FALSE(member<Node>(*opened, "mRewardLayer").isVisible());
    forgiveFamilyPictures();
}

// A boss lunges with its one picture: its fight reads none of the figures' frames drawn from the front, which only
// an opponent that is a figure strikes with.
TEST_F(DlgFightTest, OnlyAFigureAsksForTheFramesItStrikesWith) {
    for (const int enemyType : {team_fight::kBossType, team_fight::kFigureType}) {
        // The cache is shared, so a picture loaded by an earlier test or by the previous pass
        // would hide what this fight asks for; the assertion below makes sure the purge removed
        // it.
        TextureCache::shared().purge();
        ASSERT_FALSE(TextureCache::shared().has("man_f.png"));
        record(FightKind::Arena, true, kRounds, enemyType);
        const Ref<DlgFight> opened = openFight();
        EXPECT_EQ(TextureCache::shared().has("man_f.png"), enemyType == team_fight::kFigureType) << enemyType;
        // The hero is a figure in either case, so the frames from behind are needed even against a
        // boss.
        EXPECT_TRUE(TextureCache::shared().has("man_b.png"));
        opened->close();
        frames(1);
    }
    forgiveFamilyPictures();
}

// What the fighters and their effects draw as they strike is readied as the fight is asked of the server, before its
// record: the hero's figure of either gender, and the foe as its kind of fight draws it (a boss doubled, an arena
// opponent's figure of the other gender, a goblin's or a world boss's picture).
TEST_F(DlgFightTest, WhatAFightDrawsAsItsFightersStrikeIsReadiedWhenItIsAskedFor) {
    // Each row pairs a kind of fight with the foe that the list is asked for. The last row must
    // stay the world boss, since it is also compared by its index, 5.
    const struct {
        FightKind kind;
        DlgFight::Foe foe;
    } cases[] = {
        {FightKind::TowerBoss, DlgFight::boss(FightKind::TowerBoss, 2001)},
        {FightKind::Arena, {.figure = true, .sex = Sex::Female}},
        {FightKind::FreeArena, {.figure = true, .sex = Sex::Male}},
        {FightKind::ArenaReplay, {.figure = true, .sex = Sex::Female}},
        {FightKind::RaidFromList, {.picture = "jingying_goblin_big_adv.png"}},
        {FightKind::WorldBoss, {.picture = "worldboss01.png", .background = "worldboss01_bg.jpg"}},
    };
    FightProxy::shared().bossId = 2001;
    // DlgFight::worldBoss() takes no argument and finds its pictures through this type: 1 gives
    // worldboss01.png and its background.
    GlobalProxy::shared().boss.type = 1;
    EXPECT_EQ(DlgFight::worldBoss().picture, cases[5].foe.picture);
    EXPECT_EQ(DlgFight::worldBoss().background, cases[5].foe.background);
    for (const auto& [kind, foe] : cases)
        for (const Sex sex : {Sex::Male, Sex::Female}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << static_cast<int>(sex));
            // picturesAhead() is given the foe alone, so the hero's gender has to be in place
            // before the list is made.
            UserProxy::shared().user.sex = sex;
            const PicturesDrawn listed = readied(DlgFight::picturesAhead(foe));
            record(kind, true, kRounds, foe.figure ? team_fight::kFigureType : team_fight::kBossType);
            FightTarget& other = FightProxy::shared().battle.getTarget(false);
            other.sex = foe.sex;
            // Replaces the picture that record() chose from bossId, so it has to come after
            // record() and before the dialog opens.
            if (!foe.figure) other.bigPic = foe.picture;
            const Ref<DlgFight> opened = openFight();
            frames(1);
            // What the very first frame draws is the baseline: a picture missing from the list is
            // accepted later only if it was already drawn here.
            const PicturesDrawn first = drawnUnder(*opened);
            EXPECT_TRUE(
                first.contains(foe.figure ? (foe.sex == Sex::Female ? "women_f.png" : "man_f.png") : foe.picture));
            if (!foe.background.empty()) {
                EXPECT_TRUE(first.contains(foe.background));
                EXPECT_TRUE(listed.contains(foe.background));
            }
            // At most 3600 frames, a minute of play, so a replay that never finishes fails the
            // check below instead of hanging the test.
            for (int frame = 0; frame < 60 * 60 && !opened->isFinished(); ++frame) {
                // Run on every frame, since an effect may show for a few frames only. A picture
                // listed at scale 2 may be drawn at up to 2.01.
                expectReadied(listed, first, drawnUnder(*opened));
                frames(1);
            }
            EXPECT_TRUE(opened->isFinished());
            opened->close();
        }
    forgiveFamilyPictures();
}

TEST_F(DlgFightTest, AMonsterServingAsBossIsDrawnTwiceAsLargeAndAWorldBossHidesItsNumbers) {
    // Doubling takes both a tower boss fight and an id above 2000: 2001 is doubled, while 2000
    // itself, or 2001 in an elite fight, keeps its natural size.
    const struct {
        FightKind kind;
        int bossId;
        float scale;
        bool numbers;
    } cases[] = {{FightKind::TowerBoss, 2001, 2.0f, true},
                 {FightKind::TowerBoss, 2000, 1.0f, true},
                 {FightKind::EliteBoss, 2001, 1.0f, true},
                 {FightKind::WorldBoss, 1, 1.0f, false}};
    for (const auto& c : cases) {
        FightProxy::shared().bossId = c.bossId;
        GlobalProxy::shared().boss.type = 1;
        record(c.kind, true);
        const Ref<DlgFight> opened = openFight();
        FightItemInfo& boss = opened->getEnemy(1);
        EXPECT_FLOAT_EQ(boss.getPicture()->getScaleX(), c.scale) << c.bossId;
        EXPECT_EQ(boss.getBar()->label->isVisible(), c.numbers) << c.bossId;
        // Only the opponent's numbers are hidden in a world boss fight; the hero's stay.
        EXPECT_TRUE(opened->getHero().getBar()->label->isVisible());
        opened->close();
    }
    log::takeContentErrors(); // boss 2000 has no pictures
}

TEST_F(DlgFightTest, ARaidFightOpensItsCardOrTheHelperInvitationOnceWhateverTheClosesNumber) {
    const struct {
        FightKind kind;
        bool win;
        const char* opened;
    } cases[] = {{FightKind::RaidOnMap, true, "RaidBossInfoDialog"},
                 {FightKind::RaidOnMap, false, "RaidHelperDialog"},
                 {FightKind::RaidFromList, false, "RaidHelperDialog"},
                 {FightKind::RaidFromList, true, nullptr}};
    RaidFighter& raid = DungeonsProxy::shared().tower.raid;
    for (const auto& c : cases) {
        // Filled anew for each case, because closing a won fight on the map changes both values.
        raid = {.time = 300, .hurtCount = 4};
        RaidBossInfoDialog::msRaidBossPos = 0;
        record(c.kind, c.win);
        const Ref<DlgFight> opened = openFight();
        toTheEnd(*opened);
        std::vector<std::string>& asked = recordScreens();
        // Emptied just before closing, so that the list holds only what the close button asks for.
        // The second press must add nothing to it.
        asked.clear();
        opened->onBtnClose();
        opened->onBtnClose();
        EXPECT_TRUE(opened->isClosed());
        if (c.opened) {
            EXPECT_EQ(asked, std::vector<std::string>{c.opened});
        } else {
            EXPECT_TRUE(asked.empty());
        }
        const bool card = c.opened && std::string(c.opened) == "RaidBossInfoDialog";
        // Only the won fight on the map marks the position, and with it sets the hurt count to 1
        // and the remaining time to 0; the other three cases leave the count at 4.
        EXPECT_EQ(RaidBossInfoDialog::msRaidBossPos, card ? 1 : 0);
        EXPECT_EQ(raid.hurtCount, card ? 1 : 4);
        // Otherwise it runs away in its own time, which the once-a-second countdown lowers.
        if (card) {
            EXPECT_EQ(raid.time, 0);
        } else {
            EXPECT_GT(raid.time, 0);
        }
    }
    forgiveFamilyPictures();
}

TEST_F(DlgFightTest, AWonEliteFightShowsItsRewardsAndTheExtraItemNoticeShortlyAfter) {
    TowerCurAward& award = DungeonsProxy::shared().curAward;
    for (const bool win : {true, false}) {
        // Filled for the lost fight too, so that the missing notice there is due to the defeat and
        // not to an empty award.
        award.campaignPropId = 7000;
        award.campaignPropCount = 2;
        record(FightKind::EliteBoss, win);
        // The record built here carries no coins or experience, so they are written into the
        // battle after record() has read it.
        FightProxy::shared().battle.result.coin = 12345;
        FightProxy::shared().battle.result.exp = 80;
        const Ref<DlgFight> opened = openFight();
        seconds(replayTime(opened->getRounds(), opened->getLineup()) * gActionSpeed + 0.1f);
        ASSERT_TRUE(opened->isFinished());
        EXPECT_EQ(member<Label>(*opened, "mSucceedCoin").getString(), win ? "12,345" : "");
        EXPECT_EQ(member<Node>(*opened, "mRewardLayer").isVisible(), win);
        // The notice has a delay of its own: about 0.1 seconds after the replay the fight is still
        // on top, and 0.45 seconds later the notice lies over it, but only after a win.
        EXPECT_EQ(Framework::shared().getTopDialog(), opened.get());
        seconds(0.45f);
        const auto* top = Framework::shared().getTopDialog();
        EXPECT_EQ(top != opened.get(), win);
        if (top != opened.get()) const_cast<Dialog*>(top)->close();
        opened->close();
    }
    forgiveFamilyPictures();
}

} // namespace
} // namespace velmora
