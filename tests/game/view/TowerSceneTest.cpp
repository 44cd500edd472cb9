/*
 * Drives the real tower screen through taps, messages and counted frames, then reads the result
 * from the run record, the grid and the hero's role. The user and the run live in shared proxies
 * and must be filled before the state changes to TowerScene, which is built from them. From there
 * a tap starts a walk, and what happens to a tile follows on arrival, so the tests advance frames
 * before they look. Later tests swap the HTTP transport or the state manager to watch refused
 * requests and the ways out of the screen.
 */
#include "game/view/tower/TowerScene.h"

#include <gmock/gmock.h>

#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/http/HttpClient.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/app/Application.h"
#include "game/app/SceneManager.h"
#include "game/core/screen/Framework.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/data/tables/StaticDungeon.h"
#include "game/net/NetController.h"
#include "game/view/battle/DlgMonsterInfo.h"
#include "game/view/guide/QNPlayerGuide.h"
#include "game/view/tower/TowerMap.h"
#include "game/view/tower/TowerPath.h"
#include "game/view/tower/TowerRole.h"
#include "tests/game/net/Wire.h"

namespace velmora {
namespace {

// The first node of that name in the tree.
Node* namedIn(Node& node, const std::string& name) {
    // Depth first, with the node itself ahead of its children; null when nothing bears the name.
    if (node.getName() == name) return &node;
    for (const auto& child : node.getChildren())
        if (Node* found = namedIn(*child, name)) return found;
    return nullptr;
}

// Stage 106 of the first map on road 6: the hero starts at (5, 3); a potion lies at (10, 4), the gold key at (10, 2)
// and its door at (3, 3); a monster waits at (5, 5), and the exit is at (1, 14).
constexpr int kMaxLife = 320, kPotion = 51;

class TowerSceneTest : public testing::Test {
protected:
    TowerSceneTest() { Application::shared().launch(); }

    // Starts an ordinary run with a fresh TowerInfo, so gains and positions from an earlier call
    // are gone. The sixty frames give the screen one second to begin taking input, without which a
    // tap would do nothing.
    TowerScene& open(int life) {
        UserVO& hero = UserProxy::shared().user;
        hero.sex = Sex::Male;
        hero.life = kMaxLife;
        hero.atk = 46;
        hero.def = 21;
        TowerInfo& run = DungeonsProxy::shared().tower;
        run = {.node = 1, .stageId = 106, .road = 6, .life = life};
        DungeonsProxy::saveEatHPTip(false);
        Framework::shared().changeState("TowerScene");
        frames(60);
        auto* scene = dynamic_cast<TowerScene*>(Framework::shared().getCurState());
        EXPECT_TRUE(scene && scene->inputOn());
        return *scene;
    }
    // Game time moves only by these steps: 180 frames are three seconds, enough for the walks
    // below to end.
    static void frames(int count) {
        while (count-- > 0) Director::shared().update(1.0f / 60);
    }
    // Takes x before y, unlike the grid. Press and release fall on the same point with no frame
    // between them, so the touch counts as a tap and not as a drag.
    static void tapTile(TowerScene& scene, int x, int y) {
        const Vec2 at = scene.mapBase()->convertToWorldSpace(tileCentre(x, y));
        TouchDispatcher::shared().began(at);
        TouchDispatcher::shared().ended(at);
    }
    static TowerInfo& run() { return DungeonsProxy::shared().tower; }
};

TEST_F(TowerSceneTest, APotionHealsUpToTheMaximumAndIsToldWithTheNextFight) {
    // From 200 the potion's 51 gives 251; from 300 it would give 351 and is cut to 320. The gain
    // is recorded as 51 in both runs.
    for (const int life : {200, 300}) {
        TowerScene& scene = open(life);
        tapTile(scene, 10, 4);
        frames(180);
        const TowerTileInfo& potion = scene.grid()[4][10];
        EXPECT_EQ(scene.role()->getTile(), (TilePos{10, 4}));
        EXPECT_EQ(run().life, std::min(life + kPotion, kMaxLife)) << life;
        EXPECT_EQ(run().lifeGained, kPotion) << "the whole potion counts, also when life is full";
        EXPECT_EQ(run().lifePositions, (TilePositions{{10, 4}}));
        EXPECT_TRUE(potion.done);
        EXPECT_FALSE(potion.node->isVisible()) << "it has flown to the header";
    }
}

TEST_F(TowerSceneTest, AWalkGoesOnToItsOwnTargetWhateverIsAskedMeanwhile) {
    TowerScene& scene = open(200);
    tapTile(scene, 10, 4);
    // Long enough for the walk to start, far too short for it to end.
    frames(2);
    TowerRole& hero = *scene.role();
    ASSERT_TRUE(hero.isMoving());
    // Asks the role directly, past the scene, while the tap below goes through the scene. Neither
    // may replace the target of the walk under way.
    hero.moveTo({{5, 4}}, &scene.grid()[4][5], 2);
    tapTile(scene, 5, 4); // refused while he walks
    frames(180);
    EXPECT_EQ(hero.getTile(), (TilePos{10, 4}));
    EXPECT_EQ(hero.getPosition(), tileCentre(10, 4));
    EXPECT_EQ(hero.getChoice(), 0);
    EXPECT_TRUE(scene.grid()[4][10].done);
}

TEST_F(TowerSceneTest, AFoeShowsTheTowerCardAfterAnEliteStageAndItsFightWalksThere) {
    TowerScene& scene = open(kMaxLife);
    // The card type is static and outlives the dialog that set it. An elite stage leaves its own
    // value behind, so the tower has to set the type again before it opens the card.
    DlgMonsterInfo::msBossType = DlgMonsterInfo::kEliteCard;
    tapTile(scene, 5, 5);
    frames(2);
    auto* card = dynamic_cast<DlgMonsterInfo*>(Framework::shared().getTopDialog());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(DlgMonsterInfo::msBossType, DlgMonsterInfo::kTowerCard);
    card->onBtnFight();
    frames(2);
    EXPECT_TRUE(scene.role()->isMoving());
}

TEST_F(TowerSceneTest, AKeyOpensTheDoorOfItsColourOnly) {
    TowerScene& scene = open(kMaxLife);
    tapTile(scene, 10, 2);
    frames(180);
    // The hero only walked to the key at (10, 2). The gold door at (3, 3) opens from there,
    // without a visit to it.
    TowerGrid& grid = scene.grid();
    EXPECT_TRUE(grid[2][10].done);
    EXPECT_TRUE(grid[3][3].done);
    EXPECT_FALSE(grid[3][3].node->isVisible());
    EXPECT_FALSE(grid[8][5].done) << "the silver door";
    EXPECT_FALSE(grid[14][6].done) << "the red door";
    // An opened door counts as floor for the path search, so a way now leads through it to (2, 3).
    EXPECT_FALSE(gFindPath(grid, scene.role()->getTile(), 2, 3).empty()) << "the room behind the door";
}

TEST_F(TowerSceneTest, ARefusedFightOrFinishStepsTheHeroBackAndLeavesTheTileToTryAgain) {
    // The server refuses every request, with a code that the global observer answers by a toast alone.
    std::vector<std::string> sent;
    // Requests may be answered off the test's thread, so the list is filled under a lock. It is
    // read only after settle has waited for the answers.
    std::mutex mutex;
    HttpClient::shared().setTransport([&](const HttpRequest& request, auto, auto) {
        const std::string cmd = envelopeOfBody(request.body)["data"][0]["cmd"].asString();
        const std::lock_guard lock(mutex);
        sent.push_back(cmd);
        // The refusal travels in an ordinary HTTP 200 answer and names the command it refuses, so
        // the game's own error handling is exercised and not that for a failed connection.
        const Json refusal{{"time", 1},
                           {"result", Json::array({Json{{"cmd", cmd}, {"status", 1}, {"__code", 0x20000008}}})}};
        return HttpResponse{.status = 200, .body = refusal.toString()};
    });
    // Waits for open requests after every frame, so that an answer is there for the next one.
    // Frames alone could all run before the transport has replied.
    const auto settle = [](int count) {
        while (count-- > 0) {
            frames(1);
            HttpClient::shared().waitForAnswers();
        }
    };

    TowerScene& scene = open(kMaxLife);
    tapTile(scene, 5, 5); // the monster's card, whose fight button walks the hero there
    if (Dialog* card = Framework::shared().getTopDialog()) card->close();
    // Stands in for the fight button, now that the card is closed: the message sends the hero to
    // the tile that was tapped.
    post("kVCTowerMoveTo", 0);
    settle(120);
    EXPECT_THAT(sent, testing::Contains("DungeonFightMonsterByPos"));
    // He starts at (5, 3), passes (5, 4) and reaches the monster at (5, 5); the refusal puts him
    // back on the tile he came from.
    EXPECT_EQ(scene.role()->getTile(), (TilePos{5, 4}));
    EXPECT_EQ(scene.role()->getPosition(), tileCentre(5, 4));
    EXPECT_FALSE(scene.grid()[5][5].done);
    // A path from a tile to itself is empty, so a hero left standing on the monster could not tap
    // it again. From (5, 4) the way is the single step to (5, 5).
    EXPECT_EQ(gFindPath(scene.grid(), scene.role()->getTile(), 5, 5), (TilePath{{5, 5}}));

    TowerRole& hero = *scene.role();
    // The role's tile and its drawn position are set separately and must agree. This puts him
    // right below the exit at (1, 14), which saves the walk through the tower.
    hero.setTile(1, 13);
    hero.setPosition(tileCentre(1, 13));
    tapTile(scene, 1, 14);
    settle(60);
    EXPECT_THAT(sent, testing::Contains("DungeonFinish"));
    EXPECT_FALSE(scene.grid()[14][1].done) << "so that the stage can still end";
    EXPECT_EQ(hero.getTile(), (TilePos{1, 13}));
}

TEST_F(TowerSceneTest, ASpecialRunHasNoBoxesChancesOrSpeedAndLeavesFromTheCorner) {
    UserProxy::shared().user.life = kMaxLife;
    // Set by hand because open() starts an ordinary run. Road 6 is the same as elsewhere and a
    // shrine event is set, so what is absent from the grid is absent because the run is special.
    run() = {
        .isSpecial = true, .node = 8, .stageId = 1001, .road = 6, .stageEvent = StageEvent::Shrine, .life = kMaxLife};
    Framework::shared().changeState("TowerScene");
    frames(30);
    auto& scene = dynamic_cast<TowerScene&>(*Framework::shared().getCurState());
    EXPECT_EQ(scene.grid()[4][0].type, TowerObjectType::Floor) << "the box";
    EXPECT_EQ(scene.grid()[6][10].type, TowerObjectType::Floor) << "the shrine";
    const auto named = [&](const std::string& name) { return namedIn(scene, name); };
    EXPECT_FALSE(named("mBtnSpeed")->isVisible());
    EXPECT_FALSE(named("mBtnShow")->isVisible());
    EXPECT_TRUE(named("mNodeQuit")->isShown());
    EXPECT_EQ(named("mNodeQuit")->getPosition(), named("mBtnShow")->getPosition());
}

TEST_F(TowerSceneTest, TheSpeedButtonSwitchesQuickBattleOnlyWhereItIsAllowed) {
    TowerScene& scene = open(kMaxLife);
    DungeonsProxy& dungeons = DungeonsProxy::shared();
    // While the feature is locked, a press leaves the saved setting alone; once anim is 1, each
    // press flips it.
    DungeonsProxy::saveAnimEnabled(false);
    scene.onBtnSpeed(); // locked: the offer opens instead
    EXPECT_FALSE(DungeonsProxy::getAnimEnabled());
    dungeons.anim = 1;
    scene.onBtnSpeed();
    EXPECT_TRUE(DungeonsProxy::getAnimEnabled());
    scene.onBtnSpeed();
    EXPECT_FALSE(DungeonsProxy::getAnimEnabled());

    // The quick-battle lesson turns it on for this run, from its step that points at the button; another step's
    // lesson stays where it is.
    dungeons.anim = 0;
    // With both permissions at 0 the button is locked again, so only the lesson can unlock it.
    dungeons.animStage = 0;
    DungeonsProxy::saveAnimEnabled(false);
    UserProxy& user = UserProxy::shared();
    QNPlayerGuide& guide = QNPlayerGuide::shared();
    // This step does not point at the button: the press opens the offer, and neither the lesson
    // nor the permission moves.
    guide.changeStep(LessonId::kFirstTower, 5);
    ASSERT_EQ(user.lessonStep, 5);
    scene.onBtnSpeed();
    EXPECT_EQ(user.lessonStep, 5);
    EXPECT_EQ(dungeons.animStage, 0);
    while (Framework::shared().getTopDialog()) Framework::shared().getTopDialog()->close(); // the offer
    // Here the guide does point at the button. The press grants the run its permission, turns
    // quick battle on and moves the lesson from step 2 to step 3.
    guide.changeStep(9, 2);
    ASSERT_TRUE(guide.pointsAt(*namedIn(scene, "mBtnSpeed")));
    scene.onBtnSpeed();
    EXPECT_EQ(dungeons.animStage, 1) << "for this run";
    EXPECT_TRUE(DungeonsProxy::getAnimEnabled());
    EXPECT_EQ(user.lessonStep, 3);
    // The lesson is kept in shared objects and would otherwise still be running after this test.
    user.lessonPart = user.lessonStep = LessonId::kNone;
    guide.exit();
}

// The stage list as a plain state: these tests look only at how the tower screen is left.
struct WithStageList : SceneManager {
    // Other names go to the real registry, so TowerScene itself is still built in full.
    Ref<Node> getState(const std::string& name) override {
        return name == "StateSelectScene" ? Node::create() : SceneManager::getState(name);
    }
};

TEST_F(TowerSceneTest, TheAvatarOpensTheOwnPageAheadOfTheMap) {
    TowerScene& scene = open(kMaxLife);
    // A std::function, because the lambda has to call itself by name.
    std::function<Node*(Node&)> avatar = [&](Node& node) -> Node* {
        if (node.getName() == "mAvatar") return &node;
        for (const auto& child : node.getChildren())
            if (Node* found = avatar(*child)) return found;
        return nullptr;
    };
    const Node& image = *avatar(scene);
    const Vec2 at = image.convertToWorldSpace(image.getContentSize().center());
    TouchDispatcher::shared().began(at);
    TouchDispatcher::shared().ended(at);
    frames(2);
    ASSERT_NE(Framework::shared().getTopDialog(), nullptr);
    EXPECT_EQ(Framework::shared().getTopDialog()->getName(), "PlayerDetailScene");
    // The avatar lies over the map. Had the map received the touch as well, the hero would have
    // set off.
    EXPECT_FALSE(scene.role()->isMoving());
}

TEST_F(TowerSceneTest, ARetryKeepsTheTowerMusicAndLeavingBringsBackTheMainTune) {
    Framework::shared().setStateManager(std::make_unique<WithStageList>());
    open(kMaxLife);
    EXPECT_EQ(Audio::shared().getBackgroundMusic(), "sound/music_pve.mp3");
    // Since the old screen leaves after the new one has started its music, its leaving must not
    // switch to the main tune.
    open(kMaxLife); // the next tower screen is built before the old one goes
    frames(2);
    EXPECT_EQ(Audio::shared().getBackgroundMusic(), "sound/music_pve.mp3");
    Framework::shared().changeState("StateSelectScene");
    frames(2);
    EXPECT_EQ(Audio::shared().getBackgroundMusic(), "sound/music_main.mp3");
}

TEST_F(TowerSceneTest, AMissingRoadLeavesTheScreenOnTheNextFrame) {
    Framework::shared().setStateManager(std::make_unique<WithStageList>());
    UserProxy::shared().user.life = kMaxLife;
    // No road has the number 999, so the screen has nothing to build a grid from and must give way
    // to the stage list by itself.
    run() = {.node = 1, .stageId = 106, .road = 999};
    Framework::shared().changeState("TowerScene");
    frames(3);
    EXPECT_EQ(Framework::shared().getCurStateName(), "StateSelectScene");
}

TEST_F(TowerSceneTest, ARoadWithAnUnknownFacingStartsTheHeroFacingUp) {
    // A copy of road 6 under a number of its own, so that changing the facing leaves the real road
    // as it was.
    xmlStageRoad& road = StaticDungeon::shared().roads[997];
    road = *StaticDungeon::shared().getStageRoad(6);
    road.dir2 = static_cast<TowerRoleDirection>(7);
    UserProxy::shared().user.life = kMaxLife;
    run() = {.node = 1, .stageId = 106, .road = 997, .life = kMaxLife};
    Framework::shared().changeState("TowerScene");
    frames(30);
    auto& scene = dynamic_cast<TowerScene&>(*Framework::shared().getCurState());
    EXPECT_TRUE(scene.inputOn());
    EXPECT_EQ(scene.role()->getDirection(), TowerRoleDirection::Up);
}

TEST_F(TowerSceneTest, AMissingStageStartOrMapAlsoLeavesTheScreen) {
    Framework::shared().setStateManager(std::make_unique<WithStageList>());
    UserProxy::shared().user.life = kMaxLife;
    xmlStageRoad& noStart = StaticDungeon::shared().roads[998];
    noStart = *StaticDungeon::shared().getStageRoad(6);
    // Without its start block the road is otherwise complete, so the missing start is the only
    // reason to leave.
    std::erase_if(noStart.blocks, [](const xmlTowerBlock& block) { return block.kind == xmlTowerBlock::kStart; });
    const struct {
        const char* what;
        TowerInfo run;
    } cases[] = {
        {"no stage record", {.node = 1, .stageId = 199, .road = 6}},
        {"no start on the road", {.node = 1, .stageId = 106, .road = 998}},
        {"map 0", {.node = 0, .stageId = 106, .road = 6}},
        {"map 25", {.node = 25, .stageId = 106, .road = 6}},
    };
    // The cases with map 0 and map 25 use a stage and a road that work elsewhere, so the map
    // number alone decides them.
    for (const auto& [what, given] : cases) {
        run() = given;
        Framework::shared().changeState("TowerScene");
        frames(3);
        EXPECT_EQ(Framework::shared().getCurStateName(), "StateSelectScene") << what;
    }
}

} // namespace
} // namespace velmora
