/*
 * Opens the dialogs that belong to a tower tile and presses their buttons by calling the handlers
 * directly. The fixture puts the shared player and dungeon data into a known state, opens a dialog
 * for a made-up tile, and listens for the "kVCTowerMoveTo" notification through which a dialog
 * asks the hero to walk. The tests then compare what was posted, with or without a choice, with
 * what the buttons show and with whether the dialog has closed. The data lives in shared objects,
 * so a test has to set it before it opens a dialog.
 */
#include "game/view/tower/dialogs/TileDialogs.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "game/core/NotificationCenter.h"
#include "game/core/text/LocalString.h"
#include "game/data/player/dungeon/DungeonsProxy.h"
#include "game/data/player/user/UserProxy.h"
#include "game/widgets/CheckBox.h"
#include "tests/game/view/ViewTest.h"

namespace velmora {
namespace {

// Counts the walks that dialogs ask for. A post with an empty object raises moves alone, while one
// that carries an int also lands in choices.
struct TileDialogsTest : ViewTest, Lifetime {
    int moves = 0;
    bool withChoice = false;
    std::vector<int> choices;

    TileDialogsTest() {
        observe(this, {"kVCTowerMoveTo"}, [this](const NotificationObserver& n) {
            ++moves;
            // The object has to be tested first, because a plain walk carries no int that
            // as<int>() could read.
            withChoice = !n.getObject().isEmpty();
            if (withChoice) choices.push_back(n.getObject().as<int>());
        });
        // Starts outside any lesson, since a lesson makes the gold box free and would spoil the
        // price checks.
        UserProxy::shared().lessonPart = UserProxy::shared().lessonStep = LessonId::kNone;
        DungeonsProxy::shared().tower.stageId = 304;
    }
    // The tile always lies at x 2, y 3; tests vary its type, its number and whether the hero can
    // reach it. They keep using the returned Ref after a button has closed the dialog, for
    // instance to ask isClosed().
    template <class T>
    static Ref<T> openOn(const char* name, TowerObjectType type, int param, bool reachable = true) {
        return &open<T>(name, TowerTileParam{TowerTileInfo{.x = 2, .y = 3, .type = type, .param = param}, reachable});
    }
};

TEST_F(TileDialogsTest, AKeyCardShowsItsDoorAndADoorCardItsKeyWithoutAUseButton) {
    // Each card pictures its counterpart with the same number: a key with param 2 shows
    // tower_door_2.png, and a door with param 2 shows tower_key_2.png.
    const struct {
        TowerObjectType type;
        const char *tip, *picture;
    } cases[] = {{TowerObjectType::Key, "KeyClickTip", "tower_door_2.png"},
                 {TowerObjectType::Door, "DoorClickTip", "tower_key_2.png"}};
    for (const auto& c : cases) {
        // Set to true on purpose: the button must stay hidden for keys and doors even when the
        // opener allows it.
        DlgDungeonItem::msShowUse = true;
        const auto card = openOn<DlgDungeonItem>("DlgDungeonItem", c.type, 2);
        EXPECT_FALSE(member<Button>(*card, "mBtnUse").isVisible());
        EXPECT_FALSE(member<Label>(*card, "mName").isVisible());
        EXPECT_EQ(member<Label>(*card, "mDetail").getString(), tr(c.tip));
        EXPECT_EQ(member<Button>(*card, "mBtnClose").getPosition().x, 320);
        const auto& other = member<Sprite>(*card, "mIcon2");
        EXPECT_TRUE(other.isVisible());
        // Comparing the frame's rectangle tells a wrong number or a wrong kind of picture apart
        // from the expected one.
        EXPECT_EQ(other.getFrame().rect, SpriteFrameCache::shared().get(c.picture).rect) << c.picture;
        card->onBtnClose();
    }
    EXPECT_EQ(moves, 0);
}

TEST_F(TileDialogsTest, AnItemCardTakesItsUseButtonFromTheOpenerAndUsingItWalksThere) {
    DlgDungeonItem::msShowUse = false;
    const auto gem = openOn<DlgDungeonItem>("DlgDungeonItem", TowerObjectType::Gem, 1);
    EXPECT_FALSE(member<Button>(*gem, "mBtnUse").isEnabled());
    EXPECT_EQ(member<Label>(*gem, "mName").getString(), tr("PVEDefGem"));
    EXPECT_FALSE(member<Sprite>(*gem, "mIcon2").isVisible());
    gem->onBtnClose();

    // The flag is static and keeps its value from one card to the next, so it is set before the
    // card opens.
    DlgDungeonItem::msShowUse = true;
    const auto box = openOn<DlgDungeonItem>("DlgDungeonItem", TowerObjectType::Box, 2);
    EXPECT_TRUE(member<Button>(*box, "mBtnUse").isEnabled());
    box->onBtnUse();
    EXPECT_TRUE(box->isClosed());
    EXPECT_EQ(moves, 1);
    EXPECT_FALSE(withChoice);
}

TEST_F(TileDialogsTest, TickingNeverAgainStoresThePotionTipAsOffWhicheverButtonCloses) {
    // The tick alone decides what is stored; use only decides which button closes the dialog.
    const struct {
        bool tick, use, tipAfter;
    } cases[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, true, true}};
    for (const auto& c : cases) {
        // Stores the opposite of the expected result first, so the check passes only if the dialog
        // really writes. The row {false, false, true} starts from false and must end as true,
        // which shows that an unticked box is stored too.
        DungeonsProxy::saveEatHPTip(!c.tipAfter);
        const auto warning = openOn<DlgDungeonHP>("DlgDungeonHP", TowerObjectType::Potion, 1);
        warning->getCheckBox().select(c.tick);
        if (c.use)
            warning->onBtnUse();
        else
            warning->onBtnClose();
        EXPECT_TRUE(warning->isClosed());
        EXPECT_EQ(DungeonsProxy::isEatHPTip(), c.tipAfter) << c.tick << c.use;
    }
    // Two of the four rows press use, so a total of 2 also proves that plain closing posts no
    // walk.
    EXPECT_EQ(moves, 2);
}

TEST_F(TileDialogsTest, EachBoxWayPostsItsChoiceOnceAndAShortageOnlyCloses) {
    UserVO& player = UserProxy::shared().user;
    // Copper posts 0, silver 1 and gold 2. An empty posted list is a purse that cannot pay.
    const struct {
        void (OpenDialog::*button)();
        int coin, money;
        std::vector<int> posted;
    } cases[] = {
        {&OpenDialog::onBtnCopper, 0, 0, {0}}, {&OpenDialog::onBtnSilver, 1'000'000, 0, {1}},
        {&OpenDialog::onBtnSilver, 0, 0, {}},  {&OpenDialog::onBtnGold, 0, 100'000, {2}},
        {&OpenDialog::onBtnGold, 0, 0, {}},
    };
    // With a price of 0 an empty purse could pay, and the shortage rows would test nothing.
    ASSERT_GT(OpenDialog::silverPrice(), 0);
    ASSERT_GT(OpenDialog::goldPrice(), 0);
    for (const auto& c : cases) {
        // The fixture gathers choices for the whole test, so each row starts from an empty list.
        choices.clear();
        player.coin = c.coin;
        player.money = c.money;
        const auto dialog = openOn<OpenDialog>("OpenDialog", TowerObjectType::Box, 1);
        ((*dialog).*c.button)();
        ((*dialog).*c.button)(); // a second tap while it closes
        EXPECT_TRUE(dialog->isClosed());
        // The handler ran twice, so this also catches a double post: gold must give {2}, not {2,
        // 2}.
        EXPECT_EQ(choices, c.posted);
        while (Framework::shared().getTopDialog()) Framework::shared().getTopDialog()->close(); // a shortage's offer
        frames(1);
    }
}

TEST_F(TileDialogsTest, InALessonTheGoldBoxIsFreeAndOpensWithoutACheck) {
    UserProxy& user = UserProxy::shared();
    user.lessonPart = LessonId::kFirstTower;
    user.lessonStep = 3;
    // With no money the gold way would normally be a shortage; here choice 2 must still be posted.
    user.user.money = 0;
    const auto dialog = openOn<OpenDialog>("OpenDialog", TowerObjectType::Box, 2);
    EXPECT_EQ(member<Label>(*dialog, "mMoney").getString(), "0");
    dialog->onBtnGold();
    EXPECT_EQ(choices, std::vector<int>{2});
    // The proxy is shared, so the lesson is ended here instead of staying on after the test.
    user.lessonPart = user.lessonStep = LessonId::kNone;
}

TEST_F(TileDialogsTest, AnUnreachableShrineHasBothOfferingsDisabled) {
    for (const bool reach : {false, true}) {
        const auto shrine = openOn<GodDialog>("GodDialog", TowerObjectType::Chance, 0, reach);
        EXPECT_EQ(member<Button>(*shrine, "mBtnCopper").isEnabled(), reach);
        EXPECT_EQ(member<Button>(*shrine, "mBtnGold").isEnabled(), reach);
        if (!reach) continue;
        shrine->onBtnCopper();
        shrine->onBtnCopper(); // while it closes
    }
    // Copper at the shrine posts 1, unlike the copper box, which posts 0. One entry after two
    // presses shows that the closing dialog ignores the second.
    EXPECT_EQ(choices, std::vector<int>{1});
}

} // namespace
} // namespace velmora
